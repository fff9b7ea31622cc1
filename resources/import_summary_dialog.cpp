#include "resources/import_summary_dialog.h"

namespace resources {
namespace {

using enum DialogControlKind;

// The four counts, then up to ten refused rows and a line for a table that
// has no room; the texts come when the dialog is set up. The box and the
// buttons are the tab stops, Import first, so Enter imports.
constexpr DialogControl SummaryControls[] = {
    {IdImportNewCount, Static, "", 10, 8, 280, 9},
    {IdImportChangedCount, Static, "", 10, 18, 280, 9},
    {IdImportUnchangedCount, Static, "", 10, 28, 280, 9},
    {IdImportRefusedCount, Static, "", 10, 38, 280, 9},
    {IdImportRefusals, Static, "", 18, 49, 272, 92},
    {IdImportNoRoom, Static, "", 10, 144, 280, 18},
    {IdImportTakeValues, CheckBox, "Foods already in the food &list take the file's values", 10,
     166, 280, 12, StyleTabStop},
    {IdImportOk, PushButton, "&Import", 85, 186, 50, 14, StyleDefaultButton | StyleTabStop},
    {IdImportCancel, PushButton, "Cancel", 165, 186, 50, 14, StyleTabStop},
};

constexpr DialogTemplate ImportSummary{"ImportSummary", "Import Foods", 20, 20, 300, 208,
                                       SummaryControls};

} // namespace

const DialogTemplate& ImportSummaryDialog() {
    return ImportSummary;
}

} // namespace resources
