#pragma once

#include "platform/printer/printer_driver.h"

#include <memory>
#include <string_view>

namespace platform {

/// The driver called name ("CUPS", "PDF"); null for any other name, as a
/// driver module that does not load.
std::unique_ptr<PrinterDriver> LoadPrinterDriver(std::string_view name);

} // namespace platform
