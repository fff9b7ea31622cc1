#pragma once

#include "mainwin/value_labels.h"
#include "nutrition/meal_record.h"
#include "planner/meal_ops.h"

#include <QWidget>

#include <functional>

class QListWidget;

namespace planner {

/// The window of one meal: its names in a sorted list (313), a Delete button
/// (314) and its four values. It holds nothing but what it shows; the
/// planner decides what that is and hears of Delete and of the close.
class MealWindow : public QWidget {
    Q_OBJECT
public:
    /// A top-level window owned by owner (the main window), captioned title,
    /// at its fixed place and size, with its ten controls.
    MealWindow(QWidget* owner, const QString& title);

    /// Called when Delete is pressed.
    void SetOnDelete(std::function<void()> onDelete);
    /// Called when the window closes (by the user or by close()), before it
    /// goes away.
    void SetOnClose(std::function<void()> onClose);

    /// The list's entries, top to bottom.
    MealEntries Entries() const;
    /// Replaces the list's entries (kept in the order given).
    void SetEntries(const MealEntries& entries);
    /// Puts text into the list at index.
    void InsertEntry(int index, const std::string& text);
    /// Removes the entry at index.
    void RemoveEntryAt(int index);
    /// The selected entry's index, or -1 when none is selected.
    int SelectedEntry() const;

    /// Shows a meal's calories, fat, cholesterol and percent fat.
    void ShowValues(const nutrition::MealRecord& meal);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QListWidget* list_ = nullptr;
    mainwin::ValueLabels values_;
    std::function<void()> onDelete_;
    std::function<void()> onClose_;
};

} // namespace planner
