#pragma once

#include "diary/diary_entry.h"
#include "findfood/food_finder.h"
#include "mainwin/food_table.h"
#include "userdb/food_extras.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace mainwin {
class MainWindowFace;
}

namespace findfood {

/// Logs proposed (a reference food's portion, its date left to the logger)
/// into the diary, its boxes owned by owner.
using LogToDiary = std::function<void(QWidget* owner, const diary::Entry& proposed)>;

/// The Find Food window, built from its template and left open beside the
/// main window: the foods found change with every key; the user's own food
/// chosen is selected in the food list, a reference food chosen shows its
/// measures and nutrients, Add to Food List stores it through the food
/// table and Log to Diary hands its portion to the diary. While shown it follows the food table, so
/// its results stay true to the list. A child of the main window that lives as long as it: the main
/// window's table may be gone when it is deleted, so it is hidden (or never shown) before anyone
/// else deletes it.
class FindFoodWindow : public QDialog, public mainwin::FoodTableFollower {
    Q_OBJECT
public:
    FindFoodWindow(mainwin::MainWindowFace& window, std::filesystem::path referenceFile,
                   LogToDiary log = {});

    /// Shows the window (again) with the search text selected, and tells
    /// the user once per opening when the reference file cannot be used.
    void Open();

    /// Add to Food List: checks, asks where needed, stores.
    void AddToFoodList();
    /// Log to Diary: checks, then hands the chosen portion to the diary.
    void LogChosenToDiary();
    /// Keeps every other value of the chosen portion for the food just stored.
    void KeepOtherValues(const nutrition::FoodItem& stored, const userdb::FoodExtras& extras);

    const FoodFinder& Finder() const { return finder_; }

    // The food table's changes: the results are searched again.
    void FoodStored(const nutrition::FoodItem& food) override;
    void FoodReplaced(const nutrition::FoodItem& before, const nutrition::FoodItem& food) override;
    void FoodRenamed(const nutrition::FoodItem& before, const nutrition::FoodItem& food) override;
    void FoodDeleted(std::string_view name) override;
    /// The table and its window go first: no Unfollow when this window hides.
    void FoodTableEnding() override { following_ = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SearchNow();
    void ShowResults();
    void ChooseRow(int row);
    void Activate(int row);
    void ShowMeasures();
    void PortionChanged();
    void ShowAmounts();
    void Refuse(const QString& text, QWidget* focus = nullptr);
    /// The reference food chosen; else the refusal (userFoodText, %1 the
    /// name, for a food of the list) and null.
    const reference::ReferenceFood* ChosenReferenceFood(const char* userFoodText);

    QLineEdit* Field(int id) const;

    mainwin::MainWindowFace& window_;
    FoodFinder finder_;
    LogToDiary log_;
    /// The name last proposed: a name the user typed over is kept when the
    /// portion changes.
    QString proposed_;
    bool following_ = false;
    /// The reference's failure last told: a search that fails the same way
    /// at the next key is not told again.
    std::string toldError_;
};

} // namespace findfood
