#pragma once

#include "goals/daily_goals.h"
#include "goals/goal_edit.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;
class QWidget;

namespace planner {

/// The "Daily Goals" dialog: calories, percent fat and cholesterol, each a
/// whole number from 0 (no goal) to its largest; below them, one page of
/// nutrients at a time, a least and a most a day for each, blank for none.
/// Ok refuses a field that is not one, with a message, and puts the
/// keyboard on it, its text selected, showing its page first when it is on
/// another; Esc, Cancel and the close box cancel.
class GoalsDialog : public QDialog {
    Q_OBJECT
public:
    /// Opens showing goals, the food label's page of nutrients first.
    GoalsDialog(QWidget* parent, const goals::DailyGoals& goals);

    /// The goals Ok accepted (the ones shown at first before that).
    const goals::DailyGoals& Goals() const { return goals_; }
    /// The field of the goal at index (0 calories, 1 percent fat, 2
    /// cholesterol).
    QLineEdit& Field(int index) const { return *fields_[static_cast<std::size_t>(index)]; }
    /// The page of nutrients shown, an index of nutrition::NutrientPages().
    int Page() const { return page_; }
    /// Shows page, the fields of the page before kept as typed.
    void ShowPage(int page);

private:
    void Ok();
    void TakeFields();
    /// The nutrient's field on the page shown, or null when it is not there.
    QLineEdit* BoundField(int nutrient, goals::BoundSide side) const;
    QComboBox* Chooser() const;
    QWidget* Group() const;

    goals::DailyGoals goals_;
    goals::GoalEdit edit_;
    int page_ = -1;
    std::array<QLineEdit*, goals::GoalFields.size()> fields_{};
};

/// Shows the dialog on goals; Ok changes goals and gives true.
bool AskGoals(QWidget* parent, goals::DailyGoals& goals);

} // namespace planner
