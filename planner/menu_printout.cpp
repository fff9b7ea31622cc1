/*
 * Prints the week as one drawing: each page request asks the device for its printable width and
 * height and hands them, with the title and week held by reference, to DrawMenuPage.
 */
#include "planner/menu_printout.h"

#include "planner/menu_page.h"
#include "platform/printer/printer_driver.h"
#include "resources/menu_printout.h"

namespace planner {

MenuPrintout::MenuPrintout(const std::string& menuTitle, nutrition::WeeklyMenu& week)
    : Printout(resources::MenuPrintoutTitle), menuTitle_(menuTitle), week_(week) {}

void MenuPrintout::PrintPage(platform::DeviceContext& dc, std::uint16_t, printing::PageSize,
                             printing::BandRect&, std::uint16_t) {
    DrawMenuPage(dc.Painter(), dc.DeviceCaps(platform::DeviceContext::HorzRes),
                 dc.DeviceCaps(platform::DeviceContext::VertRes), menuTitle_, week_);
}

} // namespace planner
