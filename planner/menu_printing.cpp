#include "planner/menu_printing.h"

#include "mainwin/main_window_face.h"
#include "planner/menu_title_dialog.h"
#include "resources/command_ids.h"

namespace planner {

MenuPrinting::MenuPrinting(mainwin::MainWindowFace& window, printing::PrinterSystem& system)
    : QObject(&window.Widget()), window_(window), system_(system) {}

void MenuPrinting::MakePrinterAndPrintout() {
    printer_ = std::make_unique<printing::Printer>(system_);
    printout_ = std::make_unique<MenuPrintout>(menuTitle_, window_.Menu());
}

void MenuPrinting::PrintMenu() {
    if (!AskMenuTitle(&window_.Widget(), menuTitle_)) {
        return;
    }
    if (!printer_) {
        MakePrinterAndPrintout();
    }
    // The job is this printer's last: taken out first, it is gone whatever
    // happens while the job lets events through.
    const std::unique_ptr<printing::Printer> printer = std::move(printer_);
    const std::unique_ptr<MenuPrintout> printout = std::move(printout_);
    printer->Print(&window_.Widget(), printout.get());
}

void MenuPrinting::PrinterSetup() {
    MakePrinterAndPrintout();
    printer_->SelectPrinter(&window_.Widget());
}

void AttachMenuPrinting(mainwin::MainWindowFace& window, printing::PrinterSystem& system) {
    for (MenuPrinting* earlier :
         window.Widget().findChildren<MenuPrinting*>(Qt::FindDirectChildrenOnly)) {
        delete earlier;
    }
    // Owned by the window; the handlers below die with it.
    auto* commands = new MenuPrinting(window, system);
    window.SetCommand(resources::CmPrintMenu, [commands] { commands->PrintMenu(); });
    window.SetCommand(resources::CmPrinterSetup, [commands] { commands->PrinterSetup(); });
}

} // namespace planner
