#pragma once

namespace resources {

/// String resources of printing, by number.
enum PrintingString : int {
    /// Joins a printer's name and its port in "Select Printer".
    StrPrinterOn = 32512,
    /// The failure message: the document's title, then the reason.
    StrNotPrinted = 32513,
    StrOutOfMemory = 32514,
    StrOutOfDisk = 32515,
    StrPrintCanceled = 32516,
    StrPrintAborted = 32517,
    StrPrintError = 32518,
    /// Caption of the failure message box.
    StrPrintErrorCaption = 32519,
};

/// The text of a printing string resource, or null for an unknown number.
const char* PrintingText(int id);

} // namespace resources
