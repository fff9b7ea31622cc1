#include "planner/goals_dialog.h"

#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"
#include "platform/window/message_box.h"
#include "resources/goals_dialog.h"
#include "resources/main_window_strings.h"
#include "resources/week_summary_strings.h"

#include <QLineEdit>
#include <QPushButton>

namespace planner {
namespace {

using namespace resources;

constexpr std::array<int, goals::GoalFields.size()> FieldIds{IdGoalCalories, IdGoalPercentFat,
                                                             IdGoalCholesterol};

} // namespace

GoalsDialog::GoalsDialog(QWidget* parent, const goals::DailyGoals& goals)
    : QDialog(parent), goals_(goals) {
    platform::BuildDialog(resources::GoalsDialog(), *this);
    for (std::size_t i = 0; i < goals::GoalFields.size(); ++i) {
        fields_[i] = platform::FindControlAs<QLineEdit>(this, FieldIds[i]);
        fields_[i]->setText(QString::number(goals.*goals::GoalFields[i].Value));
    }
    fields_[0]->selectAll();
    fields_[0]->setFocus();
    connect(platform::FindControlAs<QPushButton>(this, IdGoalsOk), &QPushButton::clicked, this,
            &GoalsDialog::Ok);
    connect(platform::FindControlAs<QPushButton>(this, IdGoalsCancel), &QPushButton::clicked, this,
            &QDialog::reject);
}

void GoalsDialog::Ok() {
    // The goals this dialog does not show are kept as they were.
    goals::DailyGoals read = goals_;
    for (std::size_t i = 0; i < goals::GoalFields.size(); ++i) {
        const std::optional<int> value =
            goals::ReadGoal(goals::GoalFields[i], fields_[i]->text().toLatin1().toStdString());
        if (!value) {
            platform::ShowMessage({this, QString::fromLatin1(MsgGoalOutOfRange),
                                   QString::fromLatin1(ErrorCaption), platform::MessageIcon::Stop});
            // The keyboard goes to the field to mend, ready to type over.
            fields_[i]->setFocus();
            fields_[i]->selectAll();
            return;
        }
        read.*goals::GoalFields[i].Value = *value;
    }
    goals_ = read;
    accept();
}

bool AskGoals(QWidget* parent, goals::DailyGoals& goals) {
    GoalsDialog dialog(parent, goals);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    goals = dialog.Goals();
    return true;
}

} // namespace planner
