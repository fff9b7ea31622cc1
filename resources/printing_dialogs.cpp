/*
 * Defines the printer selection dialog and the dialog shown during a print job as constant
 * templates, each pointing to its own control table. The accessors return references to these
 * static objects, so callers share them and the text for a particular job has to be filled in
 * elsewhere. Control ids hold only within one dialog: 101 is the Setup button in the first and the
 * title line in the second.
 */
#include "resources/printing_dialogs.h"

namespace resources {
namespace {

using enum DialogControlKind;

// The three buttons are 32 wide and start 40 apart, at 18, 58 and 98, which leaves gaps of 8.
constexpr DialogControl PrinterSetupControls[] = {
    {IdPrinterList, ComboBox, "", 4, 16, 140, 40, StyleTabStop},
    {IdPrinterOk, PushButton, "OK", 18, 36, 32, 16, StyleTabStop | StyleDefaultButton},
    {IdPrinterSetup, PushButton, "&Setup", 58, 36, 32, 16, StyleTabStop},
    {IdPrinterCancel, PushButton, "Cancel", 98, 36, 32, 16, StyleTabStop},
    {NoControlId, Static, "&Printer and port", 4, 4, 140, 12, StyleGroup},
};

// The three lines with %s are templates: the job fills in its title, the
// printer and the port when the dialog opens.
constexpr DialogControl AbortControls[] = {
    {IdAbortCancel, PushButton, "Cancel", 52, 44, 35, 17, StyleTabStop},
    {NoControlId, Static, "Printing", 0, 4, 144, 8, StyleCentered | StyleGroup},
    {IdAbortTitle, Static, "%s", 0, 12, 144, 8, StyleCentered | StyleGroup},
    {IdAbortDevice, Static, "on the %s Printer", 0, 20, 144, 8, StyleCentered | StyleGroup},
    {IdAbortPort, Static, "connected to %s", 0, 28, 144, 8, StyleCentered | StyleGroup},
};

constexpr DialogTemplate PrinterSetup{"PrinterSetup",      "Select Printer", 18, 18, 148, 58,
                                      PrinterSetupControls};
// "AbortDialog" is the template's name, while "Print" is the caption the user sees.
constexpr DialogTemplate Abort{"AbortDialog", "Print", 84, 51, 143, 64, AbortControls};

} // namespace

const DialogTemplate& PrinterSetupDialog() {
    return PrinterSetup;
}
const DialogTemplate& AbortDialog() {
    return Abort;
}

} // namespace resources
