#pragma once

#include "diarywin/diary_keeper.h"
#include "mainwin/food_table.h"

#include "diary/diary_entry.h"
#include "goals/daily_goals.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace mainwin {
class MainWindowFace;
}

namespace nutrientswin {
class FoodNutrients;
}

namespace diarywin {

/// The Diary window, built from its template and left open beside the main
/// window: one date at a time, its entries in the order logged with their
/// values and what became of their foods, and the day's totals of every
/// nutrient against the daily goals, a page at a time. Alt+Left and
/// Alt+Right go to the day before and after, Ctrl+Z undoes the last
/// change. What it shows is read from the diary after each change has been
/// kept; a change the diary refuses is told, naming the file. While shown
/// it follows the food table, so the marks stay true to the list. A child
/// of the main window, hidden before the window goes.
class DiaryWindow : public QDialog, public mainwin::FoodTableFollower {
    Q_OBJECT
public:
    /// What the window does through its owner: log a food of the list on a
    /// date (Log Food...), and tell a problem of the diary.
    struct Owner {
        std::function<void(diary::Date)> LogFood;
        std::function<void(QWidget*, const char*, const userdb::Problem&)> Tell;
    };

    DiaryWindow(mainwin::MainWindowFace& window, DiaryKeeper& keeper,
                nutrientswin::FoodNutrients& values, std::function<goals::DailyGoals()> goals,
                Owner owner);

    /// Shows the window (again) on today, the date field chosen.
    void Open();
    /// Shows day's entries and totals, as the diary holds them now.
    void ShowDay(diary::Date day);
    /// Reads the shown day again.
    void Refresh();
    /// The date shown.
    diary::Date Day() const { return day_; }
    /// Shows the totals' page, an index of the nutrient pages.
    void ShowPage(int page);

    /// The entries shown, in the order logged.
    const std::vector<diary::Entry>& Entries() const { return entries_; }

    /// Change Amount... of the chosen entry, Remove, and Undo.
    void ChangeAmount();
    void Remove();
    void Undo();

    QLineEdit* DateField() const;
    QListWidget* EntryList() const;

    // The food table's changes: the marks are worked out again.
    void FoodStored(const nutrition::FoodItem&) override { Refresh(); }
    void FoodReplaced(const nutrition::FoodItem&, const nutrition::FoodItem&) override {
        Refresh();
    }
    void FoodRenamed(const nutrition::FoodItem&, const nutrition::FoodItem&) override { Refresh(); }
    void FoodDeleted(std::string_view) override { Refresh(); }
    void FoodTableEnding() override { following_ = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void DateTyped();
    /// The shown day's entries and totals read again; a problem reading them
    /// is told in a box when tell is set, else only in the state line.
    void ReadDay(bool tell);
    void ShowTotals();
    const diary::Entry* ChosenEntry();
    void Kept(const userdb::Status& problem, const char* what);

    mainwin::MainWindowFace& window_;
    DiaryKeeper& keeper_;
    nutrientswin::FoodNutrients& values_;
    std::function<goals::DailyGoals()> goals_;
    Owner owner_;
    diary::Date day_;
    std::vector<diary::Entry> entries_;
    int page_ = 0;
    bool following_ = false;
};

} // namespace diarywin
