/*
 * Lays out the diary's window and its three small dialogs as constant tables, in dialog units.
 * Each template ties a name, a caption and a client size to one table of controls, whose row order
 * is also the Tab order. The accessors at the end hand out references to these constants, which
 * stay good for the whole run. Rows and ids belong together: code finds a control by its id, and
 * captions that nobody looks up carry NoControlId.
 */
#include "resources/diary_dialogs.h"

#include "resources/diary_window_strings.h"

namespace resources {
namespace {

using enum DialogControlKind;

// Shared by the edit fields of all four tables; the drop-down lists take only the tab stop.
constexpr DialogControlStyle FieldStyle = StyleBorder | StyleTabStop;

// The date and its buttons first, so the date has the focus when the window
// opens; then the entries with what can be done to them, then the totals.
// The page chooser stands above the totals it fills in.
constexpr DialogControl DiaryControls[] = {
    {NoControlId, Static, "&Date", 8, 8, 24, 9},
    {IdDiaryDate, Edit, "", 34, 6, 54, 12, FieldStyle, DateLimit},
    {IdDiaryWeekday, Static, "", 92, 8, 50, 9},
    {IdDiaryPrevious, PushButton, "< &Previous day", 146, 5, 62, 14, StyleTabStop},
    {IdDiaryNext, PushButton, "&Next day >", 212, 5, 56, 14, StyleTabStop},
    {IdDiaryToday, PushButton, "&Today", 272, 5, 50, 14, StyleTabStop},
    {NoControlId, Static, "&Entries, in the order logged", 8, 26, 200, 9},
    {IdDiaryEntries, ListBox, "", 8, 36, 314, 92, StyleBorder | StyleTabStop},
    {IdDiaryLog, PushButton, "&Log Food...", 8, 132, 70, 14, StyleTabStop},
    {IdDiaryChange, PushButton, "Change &Amount...", 82, 132, 80, 14, StyleTabStop},
    {IdDiaryRemove, PushButton, "&Remove", 166, 132, 50, 14, StyleTabStop},
    {IdDiaryUndo, PushButton, "&Undo", 220, 132, 50, 14, StyleTabStop},
    {NoControlId, Static, "Day's totals &of", 8, 154, 64, 9},
    {IdDiaryGroup, ComboBox, "", 74, 152, 130, 120, StyleTabStop},
    {IdDiaryPercentFat, Static, "", 208, 154, 114, 9},
    {IdDiaryTotals, ScrollGroup, "", 8, 168, 314, 104},
    {IdDiaryState, Static, "", 8, 279, 246, 9},
    {IdDiaryClose, PushButton, "Close", 272, 276, 50, 14, StyleTabStop},
};

// The food stands in a framed label, not a field, so it cannot be typed over and Tab starts at the
// date. The unit list's height of 40 counts its dropped-down rows: from 38 it reaches 78, past the
// buttons' top at 70, but only while open.
constexpr DialogControl AmountControls[] = {
    {NoControlId, Static, "Food", 8, 8, 40, 9},
    {IdAmountFood, Static, "", 50, 7, 160, 11, StyleBorder},
    {NoControlId, Static, "&Date", 8, 24, 40, 9},
    {IdAmountDate, Edit, "", 50, 22, 54, 12, FieldStyle, DateLimit},
    {NoControlId, Static, "&Amount", 8, 40, 40, 9},
    {IdAmountValue, Edit, "1", 50, 38, 54, 12, FieldStyle, AmountLimit},
    {NoControlId, Static, "&Unit", 110, 40, 22, 9},
    {IdAmountUnit, ComboBox, "", 134, 38, 72, 40, StyleTabStop},
    {IdAmountServing, Static, "", 50, 54, 160, 9},
    {IdAmountOk, PushButton, "OK", 62, 70, 44, 14, StyleDefaultButton | StyleTabStop},
    {IdAmountCancel, PushButton, "Cancel", 114, 70, 44, 14, StyleTabStop},
};

constexpr DialogControl PlannedDayControls[] = {
    {NoControlId, Static, "&Planned day", 8, 8, 50, 9},
    {IdDayFrom, ComboBox, "", 60, 6, 70, 80, StyleTabStop},
    {NoControlId, Static, "&Date", 8, 24, 50, 9},
    {IdDayDate, Edit, "", 60, 22, 54, 12, FieldStyle, DateLimit},
    {IdDayOk, PushButton, "OK", 24, 42, 44, 14, StyleDefaultButton | StyleTabStop},
    {IdDayCancel, PushButton, "Cancel", 76, 42, 44, 14, StyleTabStop},
};

// Uses the ids of the planned day table, but here IdDayFrom is an edit field for a date where that
// table has a list of days, so code reading it must know which dialog is open.
constexpr DialogControl CopyFromDateControls[] = {
    {NoControlId, Static, "&From date", 8, 8, 50, 9},
    {IdDayFrom, Edit, "", 60, 6, 54, 12, FieldStyle, DateLimit},
    {NoControlId, Static, "&To date", 8, 24, 50, 9},
    {IdDayDate, Edit, "", 60, 22, 54, 12, FieldStyle, DateLimit},
    {IdDayOk, PushButton, "OK", 24, 42, 44, 14, StyleDefaultButton | StyleTabStop},
    {IdDayCancel, PushButton, "Cancel", 76, 42, 44, 14, StyleTabStop},
};

// No button is the default, so Enter away from a push button gives command 1, an id no control
// here has, while Esc gives 2, the id of Close. The controls keep 8 units free at the right: the
// entries start at 8, are 314 wide and end at 322 of 330.
constexpr DialogTemplate Diary{"Diary", DiaryCaption, 30, 10, 330, 296, DiaryControls};
constexpr DialogTemplate Amount{"LogAmount", LogFoodCaption, 60, 40, 218, 92, AmountControls};
constexpr DialogTemplate PlannedDay{"LogPlannedDay",   PlannedDayCaption, 60, 40, 144, 64,
                                    PlannedDayControls};
// Same size as the planned day dialog, since the buttons sit alike: they end at 42 + 14 = 56 of 64
// down.
constexpr DialogTemplate CopyFromDate{"CopyFromDate",      CopyFromDateCaption, 60, 40, 144, 64,
                                      CopyFromDateControls};

} // namespace

const DialogTemplate& DiaryWindowDialog() {
    return Diary;
}

const DialogTemplate& AmountDialog() {
    return Amount;
}

const DialogTemplate& PlannedDayDialog() {
    return PlannedDay;
}

const DialogTemplate& CopyFromDateDialog() {
    return CopyFromDate;
}

} // namespace resources
