#include "resources/import_summary_dialog.h"

namespace resources {
namespace {

using enum DialogControlKind;

// Each count, the new and the changed foods listed under theirs (five and a
// line for how many more), the blank cells read as 0, up to ten refused rows
// with a line for more and one for a quote never closed, and a line for a
// table that has no room; the texts come when the dialog is set up. The box
// and the buttons are the tab stops, Import first, so Enter imports.
constexpr DialogControl SummaryControls[] = {
    {IdImportNewCount, Static, "", 10, 8, 420, 9},
    {IdImportNewList, Static, "", 18, 18, 412, 54},
    {IdImportChangedCount, Static, "", 10, 74, 420, 9},
    {IdImportChangedList, Static, "", 18, 84, 412, 54},
    {IdImportUnchangedCount, Static, "", 10, 140, 420, 9},
    {IdImportBlankCells, Static, "", 10, 150, 420, 9},
    {IdImportRefusedCount, Static, "", 10, 160, 420, 9},
    {IdImportRefusals, Static, "", 18, 170, 412, 108},
    {IdImportNoRoom, Static, "", 10, 280, 420, 18},
    {IdImportTakeValues, CheckBox, "Foods already in the food &list take the file's values", 10,
     300, 420, 12, StyleTabStop},
    {IdImportOk, PushButton, "&Import", 160, 318, 50, 14, StyleDefaultButton | StyleTabStop},
    {IdImportCancel, PushButton, "Cancel", 230, 318, 50, 14, StyleTabStop},
};

constexpr DialogTemplate ImportSummary{"ImportSummary", "Import Foods", 20, 20, 440, 340,
                                       SummaryControls};

// Ten dates and a line for more under the two counts.
constexpr DialogControl DiarySummaryControls[] = {
    {IdImportNewCount, Static, "", 10, 8, 300, 9},
    {IdImportUnchangedCount, Static, "", 10, 18, 300, 9},
    {IdImportNewList, Static, "", 18, 30, 292, 100},
    {IdImportOk, PushButton, "&Import", 100, 136, 50, 14, StyleDefaultButton | StyleTabStop},
    {IdImportCancel, PushButton, "Cancel", 170, 136, 50, 14, StyleTabStop},
};

constexpr DialogTemplate DiaryImportSummary{"DiaryImportSummary", "Import Diary", 20, 20, 320, 158,
                                            DiarySummaryControls};

} // namespace

const DialogTemplate& ImportSummaryDialog() {
    return ImportSummary;
}

const DialogTemplate& DiaryImportSummaryDialog() {
    return DiaryImportSummary;
}

} // namespace resources
