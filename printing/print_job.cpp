// Printer's print job (declared in printing/printer.h): the "Print" dialog
// and the document calls in their order.
#include "printing/print_abort_dialog.h"
#include "printing/printer.h"
#include "printing/printout.h"

#include <QWidget>

#include <limits>

namespace printing {

std::unique_ptr<PrintAbortDialog> Printer::MakeAbortDialog(QWidget* parent, const Text& title) {
    return std::make_unique<PrintAbortDialog>(parent, title, device_, port_);
}

void Printer::SetError(int result) {
    // Spooler failures are small negative numbers; a success may be any
    // positive number (a job id) and must stay positive in 16 bits.
    if (result > std::numeric_limits<std::int16_t>::max()) {
        result = std::numeric_limits<std::int16_t>::max();
    }
    error_ = static_cast<std::int16_t>(result);
}

bool Printer::Print(QWidget* parent, Printout* printout) {
    error_ = 0;
    if (printout == nullptr || parent == nullptr) {
        return false;
    }
    std::unique_ptr<platform::DeviceContext> dc = CreatePrinterDC();
    if (!dc) {
        return false;
    }
    std::unique_ptr<PrintAbortDialog> dialog = MakeAbortDialog(parent, printout->Title());
    if (!dialog) {
        return false;
    }
    QObject::connect(dialog.get(), &PrintAbortDialog::AbortRequested, dialog.get(),
                     [this] { abort_.Request(); });
    dialog->show();

    parent->setEnabled(false);
    // The dialog is a window of its own: it takes input while its parent
    // does not.
    dialog->setEnabled(true);
    dc->SetAbortProc([this] { return abort_.Proc(); });

    const PageSize pageSize{dc->DeviceCaps(platform::DeviceContext::HorzRes),
                            dc->DeviceCaps(platform::DeviceContext::VertRes)};
    BandRect bandRect{0, 0, pageSize.X, pageSize.Y};
    const std::uint16_t bandFlags = BandGraphics | BandText;

    SetError(dc->StartDoc(TextOrEmpty(printout->Title())));
    std::uint16_t page = 1;
    if (error_ > 0) {
        do {
            // Lets a click on Cancel through before every page.
            abort_.Proc();
            printout->PrintPage(*dc, page, pageSize, bandRect, bandFlags);
            SetError(dc->NewFrame());
            ++page;
        } while (error_ > 0 && printout->HasNextPage());
        if (error_ > 0) {
            // Ending the document delivers it: a file that cannot be renamed
            // into place or a job that the spooler refuses fails here, and
            // must not be taken for a success.
            const int ended = dc->EndDoc();
            if (ended <= 0) {
                SetError(ended);
            }
        }
    }

    parent->setEnabled(true);
    dialog.reset();
    dc.reset();
    if ((static_cast<std::uint16_t>(error_) & platform::SpoolerNotReported) != 0) {
        ReportError(*printout);
    }
    const bool printed = error_ > 0 && !abort_.UserAbort();
    abort_.Clear();
    return printed;
}

} // namespace printing
