#pragma once

// Texts of the Diary window, its dialogs and their message boxes; UTF-8,
// %1, %2 filled in as QString::arg fills them.

namespace resources {

inline constexpr const char* DiaryCaption = "Diary";
inline constexpr const char* LogFoodCaption = "Log Food";
inline constexpr const char* ChangeAmountCaption = "Change Amount";
inline constexpr const char* PlannedDayCaption = "Log Planned Day";
inline constexpr const char* CopyFromDateCaption = "Copy From Date";

/// The amount dialog's units, in the order of its list.
inline constexpr const char* UnitServings = "servings";
inline constexpr const char* UnitGrams = "grams";
inline constexpr const char* ServingWeighs = "1 serving weighs %1 g";
inline constexpr const char* ServingWeightNotKnown =
    "What a serving weighs is not known: servings only";

/// An entry's row: name, amount, calories, fat, cholesterol, and what has
/// become of its food since.
inline constexpr const char* EntryRow = "%1: %2, %3 kcal, %4 g fat, %5 mg cholesterol%6";
inline constexpr const char* EntryServingOne = "1 serving";
inline constexpr const char* EntryServings = "%1 servings";
inline constexpr const char* EntryGrams = "%1 g";
inline constexpr const char* EntryNotKnown = "not known";
inline constexpr const char* EntryFoodChanged = " [*: the food list now has other values]";
inline constexpr const char* EntryFoodGone = " [!: not in the food list]";
inline constexpr const char* NoEntries = "Nothing is logged on this day.";
inline constexpr const char* DiaryNotRead = "The diary cannot be read: see the message.";

inline constexpr const char* DiaryPercentFat = "Calories from fat: %1%";
/// The line under the totals: how many entries, and what the window waits
/// for.
inline constexpr const char* DiaryCountOne = "1 entry";
inline constexpr const char* DiaryCountMany = "%1 entries";
/// Beside the count while the day's backup of the diary could not be made:
/// the folder or copy, and why.
inline constexpr const char* DiaryBackupFailed = "The daily backup failed: %1";

inline constexpr const char* MsgDiaryNoFood = "Choose a food in the food list first.";
inline constexpr const char* MsgDiaryNoEntry = "Choose an entry of the day first.";
inline constexpr const char* MsgDiaryBadDate =
    "Type the date as year-month-day, such as 2027-01-05.";
inline constexpr const char* MsgDiaryNothingToUndo = "There is no change to undo.";
inline constexpr const char* MsgDiaryCannotRead = "Cannot read the diary:";
inline constexpr const char* MsgDiaryCannotKeep = "Cannot keep the change in the diary:";
inline constexpr const char* MsgDiaryNewestBackup = "The newest backup is %1.";
inline constexpr const char* MsgDiaryNoBackup = "There is no backup of it yet.";
inline constexpr const char* MsgPlannedDayMissing =
    "These foods of the planned day are not in the food list, so they were not logged:\n%1";
inline constexpr const char* MsgPlannedDayEmpty = "Nothing is planned on %1.";
inline constexpr const char* MsgCopyFromNothing = "Nothing is logged on %1.";
inline constexpr const char* MsgCopySameDate = "Choose another date to copy from.";

} // namespace resources
