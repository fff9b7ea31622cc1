/*
 * Shows the daily goals for editing and gives them back once Ok has accepted them all. Three goals
 * have fixed fields; the other nutrients share one scrolling group that is refilled for each page,
 * so edit_ holds their texts while their page is away. TakeFields copies the visible fields into
 * edit_ and must run before the group is refilled or edit_ is read. Ok works on a copy, so goals_
 * changes only when every field is accepted.
 */
#include "planner/goals_dialog.h"

#include "nutrition/nutrient_pages.h"
#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"
#include "platform/window/message_box.h"
#include "platform/window/scroll_group.h"
#include "resources/goals_dialog.h"
#include "resources/main_window_strings.h"
#include "resources/week_summary_strings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace planner {
namespace {

using namespace resources;
using goals::BoundSide;

// In the order of goals::GoalFields, since the dialog pairs the two lists by index.
constexpr std::array<int, goals::GoalFields.size()> FieldIds{IdGoalCalories, IdGoalPercentFat,
                                                             IdGoalCholesterol};

// TakeFields undoes this sum, so GoalLeastBase plus the largest nutrient number must stay below
// GoalMostBase, or a least would be read as a most.
int FieldIdOf(int nutrient, BoundSide side) {
    return (side == BoundSide::Least ? GoalLeastBase : GoalMostBase) + nutrient;
}

void ShowError(QWidget* owner, const char* text) {
    platform::ShowMessage({owner, QString::fromLatin1(text), QString::fromLatin1(ErrorCaption),
                           platform::MessageIcon::Stop});
}

// The keyboard goes to the field to mend, ready to type over.
void FocusToMend(QLineEdit& field) {
    field.setFocus();
    field.selectAll();
}

} // namespace

GoalsDialog::GoalsDialog(QWidget* parent, const goals::DailyGoals& goals)
    : QDialog(parent), goals_(goals), edit_(goals.Nutrients) {
    platform::BuildDialog(resources::GoalsDialog(), *this);
    for (std::size_t i = 0; i < goals::GoalFields.size(); ++i) {
        fields_[i] = platform::FindControlAs<QLineEdit>(this, FieldIds[i]);
        fields_[i]->setText(QString::number(goals.*goals::GoalFields[i].Value));
    }
    for (const nutrition::NutrientPage& page : nutrition::NutrientPages()) {
        Chooser()->addItem(QString::fromUtf8(page.Title));
    }
    ShowPage(0);
    // Connected after the first page is shown, so filling the chooser does not call ShowPage. An
    // index of -1 means no entry is chosen, and a page equal to page_ is one ShowPage is already
    // showing.
    connect(Chooser(), &QComboBox::currentIndexChanged, this, [this](int page) {
        if (page >= 0 && page != page_) {
            ShowPage(page);
        }
    });
    fields_[0]->selectAll();
    fields_[0]->setFocus();
    connect(platform::FindControlAs<QPushButton>(this, IdGoalsOk), &QPushButton::clicked, this,
            &GoalsDialog::Ok);
    connect(platform::FindControlAs<QPushButton>(this, IdGoalsCancel), &QPushButton::clicked, this,
            &QDialog::reject);
}

void GoalsDialog::ShowPage(int page) {
    TakeFields();
    // Set before the chooser moves, so that the signal it sends finds page_ already equal and does
    // not start ShowPage again.
    page_ = page;
    Chooser()->setCurrentIndex(page);
    std::vector<platform::ScrollGroupRow> rows;
    for (const nutrition::NutrientDefinition* nutrient :
         nutrition::NutrientPages()[static_cast<std::size_t>(page)].Nutrients) {
        // Calories and cholesterol have their fields above.
        if (!goals::TakesBounds(nutrient->Number)) {
            continue;
        }
        const QString name = QString::fromUtf8(nutrient->Name);
        const QString unit = QString::fromUtf8(nutrient->Unit);
        // The first field of a row is the least and the second the most, both filled from edit_ so
        // that text typed earlier comes back with its page.
        platform::ScrollGroupRow row{
            name, FieldIdOf(nutrient->Number, BoundSide::Least),
            QString::fromUtf8(edit_.Text(nutrient->Number, BoundSide::Least)), unit};
        row.Name = name + QString::fromLatin1(GoalLeastName).arg(unit);
        row.SecondId = FieldIdOf(nutrient->Number, BoundSide::Most);
        row.SecondText = QString::fromUtf8(edit_.Text(nutrient->Number, BoundSide::Most));
        row.SecondName = name + QString::fromLatin1(GoalMostName).arg(unit);
        rows.push_back(std::move(row));
    }
    platform::SetScrollGroupRows(*Group(), rows);
}

void GoalsDialog::TakeFields() {
    for (QLineEdit* field : platform::ScrollGroupFields(*Group())) {
        const int id = platform::ControlId(field);
        // The id alone tells the side and the nutrient. The text is stored here without a check;
        // Ok has it read later.
        const BoundSide side = id >= GoalMostBase ? BoundSide::Most : BoundSide::Least;
        const int nutrient = id - (side == BoundSide::Most ? GoalMostBase : GoalLeastBase);
        edit_.SetText(nutrient, side, field->text().toStdString());
    }
}

QLineEdit* GoalsDialog::BoundField(int nutrient, BoundSide side) const {
    return platform::FindControlAs<QLineEdit>(Group(), FieldIdOf(nutrient, side));
}

void GoalsDialog::Ok() {
    // The goals this dialog does not show are kept as they were.
    goals::DailyGoals read = goals_;
    for (std::size_t i = 0; i < goals::GoalFields.size(); ++i) {
        const std::optional<int> value =
            goals::ReadGoal(goals::GoalFields[i], fields_[i]->text().toLatin1().toStdString());
        // The first field refused ends Ok with the dialog open and goals_ untouched.
        if (!value) {
            ShowError(this, MsgGoalOutOfRange);
            FocusToMend(*fields_[i]);
            return;
        }
        read.*goals::GoalFields[i].Value = *value;
    }
    // Typing on the page in view is not in edit_ yet; without this call Read would miss it.
    TakeFields();
    const auto bounds = edit_.Read();
    if (const auto* bad = std::get_if<goals::BadBound>(&bounds)) {
        ShowError(this, bad->Kind == goals::BadBoundKind::LeastAboveMost ? MsgGoalLeastAboveMost
                                                                         : MsgGoalBoundError);
        // The page shown keeps the focus when it holds the field.
        if (BoundField(bad->Nutrient, bad->Side) == nullptr) {
            // Refilling the group creates the field, so PageOf must name the page that holds it
            // for the lookup below to succeed.
            ShowPage(nutrition::PageOf(bad->Nutrient));
        }
        FocusToMend(*BoundField(bad->Nutrient, bad->Side));
        return;
    }
    read.Nutrients = std::get<goals::NutrientGoals>(bounds);
    goals_ = read;
    accept();
}

QComboBox* GoalsDialog::Chooser() const {
    return platform::FindControlAs<QComboBox>(this, IdGoalsGroup);
}

QWidget* GoalsDialog::Group() const {
    return platform::FindControlAs<QWidget>(this, IdGoalsValues);
}

bool AskGoals(QWidget* parent, goals::DailyGoals& goals) {
    GoalsDialog dialog(parent, goals);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // Reached only after Ok, so cancelling leaves the caller's goals as they were.
    goals = dialog.Goals();
    return true;
}

} // namespace planner
