#pragma once

#include "planner/menu_printout.h"
#include "printing/printer.h"

#include <QObject>

#include <memory>
#include <string>

namespace mainwin {
class MainWindowFace;
}

namespace planner {

/// Print Menu and Printer Setup of one main window: the menu title kept for
/// the run, and the printer and printout that the next Print Menu uses.
class MenuPrinting : public QObject {
    Q_OBJECT
public:
    /// The commands of window (which owns this object), printing on the
    /// printers that system offers.
    MenuPrinting(mainwin::MainWindowFace& window, printing::PrinterSystem& system);

    /// Print Menu: asks for the title (Cancel stops here and keeps a printer
    /// chosen with Printer Setup); prints the week on the printer chosen
    /// with Printer Setup, or else on the profile's default printer; then
    /// drops printer and printout, so the next print starts on the default.
    void PrintMenu();

    /// Printer Setup: a new printer on the profile's default, then "Select
    /// Printer" to choose another and its settings for the next Print Menu.
    void PrinterSetup();

    /// The title of the last Print Menu confirmed with Ok.
    const std::string& MenuTitle() const { return menuTitle_; }
    /// The printer that the next Print Menu uses, or null for the default.
    printing::Printer* CurrentPrinter() const { return printer_.get(); }

private:
    void MakePrinterAndPrintout();

    mainwin::MainWindowFace& window_;
    printing::PrinterSystem& system_;
    std::string menuTitle_;
    std::unique_ptr<printing::Printer> printer_;
    std::unique_ptr<MenuPrintout> printout_;
};

/// Routes Print Menu (191) and Printer Setup (195) of window to a
/// MenuPrinting on system's printers, replacing any earlier one.
void AttachMenuPrinting(mainwin::MainWindowFace& window,
                        printing::PrinterSystem& system = printing::PlatformPrinterSystem());

} // namespace planner
