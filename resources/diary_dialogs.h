#pragma once

#include "resources/dialog_template.h"

namespace resources {

/// Control ids of the Diary window.
inline constexpr int IdDiaryClose = 2;
inline constexpr int IdDiaryDate = 461;
inline constexpr int IdDiaryWeekday = 462;
inline constexpr int IdDiaryPrevious = 463;
inline constexpr int IdDiaryNext = 464;
inline constexpr int IdDiaryToday = 465;
inline constexpr int IdDiaryEntries = 466;
inline constexpr int IdDiaryLog = 467;
inline constexpr int IdDiaryChange = 468;
inline constexpr int IdDiaryRemove = 469;
inline constexpr int IdDiaryUndo = 470;
inline constexpr int IdDiaryGroup = 471;
inline constexpr int IdDiaryPercentFat = 472;
inline constexpr int IdDiaryTotals = 473;
inline constexpr int IdDiaryState = 474;

/// Control ids of the amount dialog (Log Food... and Change Amount...).
inline constexpr int IdAmountOk = 1;
inline constexpr int IdAmountCancel = 2;
inline constexpr int IdAmountFood = 481;
inline constexpr int IdAmountDate = 482;
inline constexpr int IdAmountValue = 483;
inline constexpr int IdAmountUnit = 484;
inline constexpr int IdAmountServing = 485;

/// Control ids of Log Planned Day... and Copy From Date...
inline constexpr int IdDayOk = 1;
inline constexpr int IdDayCancel = 2;
inline constexpr int IdDayFrom = 491;
inline constexpr int IdDayDate = 492;

/// Characters a date field takes: "2027-01-05".
inline constexpr int DateLimit = 10;
/// Characters an amount field takes: "100000.000" and a blank or two.
inline constexpr int AmountLimit = 12;

/// "Diary": the date shown with its weekday, buttons to the day before,
/// the day after and today, the day's entries in the order logged with
/// buttons to log, change, remove and undo, and the day's totals against
/// the daily goals, a page of nutrients at a time; Close.
const DialogTemplate& DiaryWindowDialog();
/// "LogAmount": the food, the date it is logged on, the amount and whether
/// it counts servings or grams, what a serving weighs; OK and Cancel.
const DialogTemplate& AmountDialog();
/// "LogPlannedDay": a day of the planner's week and the date it is logged
/// on; OK and Cancel.
const DialogTemplate& PlannedDayDialog();
/// "CopyFromDate": the date whose entries are copied and the date they
/// are copied to; OK and Cancel.
const DialogTemplate& CopyFromDateDialog();

} // namespace resources
