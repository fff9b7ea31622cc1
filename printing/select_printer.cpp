// Printer's "Select Printer" (declared in printing/printer.h): the dialog it
// makes for itself and runs. The dialog switches the printer, so the rest of
// the printer does not depend on it.
#include "printing/printer.h"
#include "printing/printer_setup_dialog.h"

namespace printing {

std::unique_ptr<PrinterSetupDialog> Printer::MakeSetupDialog(QWidget* parent) {
    return std::make_unique<PrinterSetupDialog>(parent, *this);
}

void Printer::SelectPrinter(QWidget* parent) {
    const std::unique_ptr<PrinterSetupDialog> dialog = MakeSetupDialog(parent);
    dialog->exec();
}

} // namespace printing
