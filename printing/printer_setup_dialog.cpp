/*
 * Lets the user pick one of the profile's printers and applies the choice to the Printer itself,
 * on Setup as well as on OK. The constructor therefore keeps the held device, driver and port,
 * which reject uses to switch back. The combo box is filled in the order of the list, so an index
 * in one is an index in the other, and it must not be sorted on its own.
 */
#include "printing/printer_setup_dialog.h"

#include "platform/printer/printer_profile.h"
#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"
#include "printing/entry_text.h"
#include "printing/printer.h"
#include "resources/printing_dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace printing {

PrinterSetupDialog::PrinterSetupDialog(QWidget* parent, Printer& printer)
    : QDialog(parent), printer_(printer), oldDevice_(CopyText(TextOrEmpty(printer.Device()))),
      oldDriver_(CopyText(TextOrEmpty(printer.Driver()))),
      oldPort_(CopyText(TextOrEmpty(printer.Port()))),
      list_(ListPrinters(printer.System().ReadProfile())),
      selection_(MakeEntryText(EntryTextLength, TextOrEmpty(printer.Device()),
                               TextOrEmpty(printer.Port()))) {
    platform::BuildDialog(resources::PrinterSetupDialog(), *this);
    combo_ = platform::FindControlAs<QComboBox>(this, resources::IdPrinterList);
    // Names and ports keep their commas escaped in the profile; the user
    // sees them as CUPS shows them.
    for (const std::string& text : list_.EntryTexts()) {
        // Only the shown text is decoded; the list keeps the profile's form, which SetDevice
        // needs.
        combo_->addItem(QString::fromUtf8(platform::DecodeProfileField(text)));
    }
    const auto initial = list_.FirstBeginningWith(selection_);
    // With -1 the box shows no selection, and TransferOut and Setup then do nothing.
    combo_->setCurrentIndex(initial ? static_cast<int>(*initial) : -1);

    // "&Printer and port" takes the focus to the list with Alt+P.
    if (auto* label = findChild<QLabel*>()) {
        label->setBuddy(combo_);
    }
    connect(platform::FindControlAs<QPushButton>(this, resources::IdPrinterOk),
            &QPushButton::clicked, this, &PrinterSetupDialog::accept);
    connect(platform::FindControlAs<QPushButton>(this, resources::IdPrinterSetup),
            &QPushButton::clicked, this, &PrinterSetupDialog::Setup);
    connect(platform::FindControlAs<QPushButton>(this, resources::IdPrinterCancel),
            &QPushButton::clicked, this, &PrinterSetupDialog::reject);
}

void PrinterSetupDialog::TransferOut() {
    const int row = combo_->currentIndex();
    // No row selected: there is nothing to switch to, and the printer held
    // stays as it is.
    if (row < 0 || static_cast<std::size_t>(row) >= list_.EntryTexts().size()) {
        return;
    }
    // Taken from the list and not from the box, whose decoded text might not match a row in Find.
    selection_ = list_.EntryTexts()[static_cast<std::size_t>(row)];
    const auto found = list_.Find(selection_);
    if (!found) {
        return;
    }
    const PrinterEntry& entry = list_.Entries()[*found];
    // If the printer already holds these three texts, SetDevice changes nothing, so settings
    // edited through Setup survive the OK that follows.
    printer_.SetDevice(entry.Device, entry.Driver, entry.Port);
}

void PrinterSetupDialog::accept() {
    TransferOut();
    // The dialog's result is the control id of the button.
    done(resources::IdPrinterOk);
}

void PrinterSetupDialog::Setup() {
    if (combo_->currentIndex() < 0) {
        return;
    }
    // The switch comes first, so that the settings edited are those of the selected printer.
    TransferOut();
    printer_.ConfigureDevice(this);
}

void PrinterSetupDialog::reject() {
    done(resources::IdPrinterCancel);
    if (oldDriver_) {
        printer_.SetDevice(oldDevice_, oldDriver_, oldPort_);
    } else {
        // SetDevice would not do for a printer that held none: it takes an absent device to mean
        // the profile's default.
        printer_.ClearDevice();
    }
}

} // namespace printing
