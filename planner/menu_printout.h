#pragma once

#include "nutrition/meal_record.h"
#include "printing/printout.h"

#include <string>

namespace planner {

/// The printed week: a printout titled "Menu" of one page, drawn with the
/// menu title as it stands when the page is printed.
class MenuPrintout : public printing::Printout {
public:
    /// A printout of week under menuTitle; both are read at print time and
    /// must outlive the printout.
    MenuPrintout(const std::string& menuTitle, nutrition::WeeklyMenu& week);

    /// Draws the week on the whole printable area of dc, which it asks for
    /// itself; the other arguments are not needed.
    void PrintPage(platform::DeviceContext& dc, std::uint16_t page, printing::PageSize size,
                   printing::BandRect& band, std::uint16_t flags) override;

private:
    const std::string& menuTitle_;
    nutrition::WeeklyMenu& week_;
};

} // namespace planner
