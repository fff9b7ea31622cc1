#pragma once

#include "goals/daily_goals.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace planner {

/// The "Daily Goals" dialog: calories, percent fat and cholesterol, each a
/// whole number from 0 (no goal) to its largest. Ok refuses a field that is
/// not one, with a message, and puts the keyboard on it, its text selected;
/// Esc, Cancel and the close box cancel.
class GoalsDialog : public QDialog {
    Q_OBJECT
public:
    /// Opens showing goals.
    GoalsDialog(QWidget* parent, const goals::DailyGoals& goals);

    /// The goals Ok accepted (the ones shown at first before that).
    const goals::DailyGoals& Goals() const { return goals_; }
    /// The field of the goal at index (0 calories, 1 percent fat, 2
    /// cholesterol).
    QLineEdit& Field(int index) const { return *fields_[static_cast<std::size_t>(index)]; }

private:
    void Ok();

    goals::DailyGoals goals_;
    std::array<QLineEdit*, goals::GoalFields.size()> fields_{};
};

/// Shows the dialog on goals; Ok changes goals and gives true.
bool AskGoals(QWidget* parent, goals::DailyGoals& goals);

} // namespace planner
