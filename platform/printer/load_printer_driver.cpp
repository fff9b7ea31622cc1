#include "platform/printer/load_printer_driver.h"

#include "platform/printer/cups_driver.h"
#include "platform/printer/cups_library.h"
#include "platform/printer/pdf_file_driver.h"

namespace platform {

std::unique_ptr<PrinterDriver> LoadPrinterDriver(std::string_view name) {
    if (name == "CUPS") {
        // The CUPS module loads with the system's libcups, or not at all.
        return CupsLoaded() ? std::make_unique<CupsDriver>() : nullptr;
    }
    if (name == "PDF") {
        return std::make_unique<PdfFileDriver>();
    }
    return nullptr;
}

} // namespace platform
