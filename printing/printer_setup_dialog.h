#pragma once

#include "printing/printer_list.h"
#include "printing/printer_text.h"

#include <QDialog>

#include <string>

class QComboBox;

namespace printing {

class Printer;

/// "Select Printer": a drop-down list of every printer and port that the
/// profile names, the held printer's row selected. OK switches the printer
/// to the selected row; "&Setup" does too and then opens the driver's own
/// settings dialog, staying open; Cancel (and Esc) switches back to the
/// printer held when the dialog opened. With no row selected, OK and
/// "&Setup" leave the printer as it is.
class PrinterSetupDialog : public QDialog {
    Q_OBJECT
public:
    /// The dialog for printer (not owned), listing the profile's printers.
    PrinterSetupDialog(QWidget* parent, Printer& printer);

    /// OK: the printer takes the selected row; the dialog ends with 1.
    void accept() override;
    /// Cancel: the dialog ends with 2; the printer goes back to the one held
    /// when the dialog was made, or holds none when that one had no driver.
    void reject() override;

    /// The rows, in the list's order.
    const PrinterList& List() const { return list_; }
    /// The held printer's text when the dialog was made; after OK or
    /// "&Setup", the selected row's text.
    const std::string& Selection() const { return selection_; }
    QComboBox* PrinterBox() const { return combo_; }

private:
    void TransferOut();
    void Setup();

    Printer& printer_;
    Text oldDevice_;
    Text oldDriver_;
    Text oldPort_;
    PrinterList list_;
    std::string selection_;
    QComboBox* combo_ = nullptr;
};

} // namespace printing
