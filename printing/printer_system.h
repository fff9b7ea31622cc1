#pragma once

#include "platform/printer/printer_driver.h"
#include "platform/printer/printer_profile.h"

#include <memory>
#include <string_view>

namespace printing {

/// What a Printer reads and loads from the machine: the printer profile
/// and the driver modules. The program uses the machine's own; tests give
/// their own profile and drivers.
class PrinterSystem {
public:
    virtual ~PrinterSystem() = default;

    /// The profile as it is now (read anew on every call; nothing of it is
    /// ever written back).
    virtual platform::PrinterProfile ReadProfile() const = 0;

    /// The driver module called name, or null when no such module loads.
    virtual std::unique_ptr<platform::PrinterDriver> LoadDriver(std::string_view name) = 0;
};

/// The machine's printers: the profile from CUPS and the program's drivers.
PrinterSystem& PlatformPrinterSystem();

} // namespace printing
