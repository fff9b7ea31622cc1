#pragma once

#include "resources/dialog_template.h"

namespace resources {

/// Control ids of "Select Printer".
inline constexpr int IdPrinterList = 100;
inline constexpr int IdPrinterOk = 1;
inline constexpr int IdPrinterSetup = 101;
inline constexpr int IdPrinterCancel = 2;

/// Control ids of the "Print" dialog shown while a job runs: its Cancel
/// button and the three lines filled in from the job.
inline constexpr int IdAbortCancel = 2;
inline constexpr int IdAbortTitle = 101;
inline constexpr int IdAbortDevice = 102;
inline constexpr int IdAbortPort = 103;

/// "PrinterSetup": the "Select Printer" dialog, a drop-down list of every
/// printer and port with OK, "&Setup" and Cancel.
const DialogTemplate& PrinterSetupDialog();

/// "AbortDialog": the "Print" dialog, "Printing", the document's title, the
/// printer and its port, and a Cancel button.
const DialogTemplate& AbortDialog();

} // namespace resources
