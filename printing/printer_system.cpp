/*
 * Connects the PrinterSystem interface to the platform library; calls are passed straight on and
 * nothing is cached here.
 */
#include "printing/printer_system.h"

#include "platform/printer/load_printer_driver.h"

namespace printing {
namespace {

class PlatformSystem final : public PrinterSystem {
public:
    platform::PrinterProfile ReadProfile() const override { return platform::ReadPrinterProfile(); }

    std::unique_ptr<platform::PrinterDriver> LoadDriver(std::string_view name) override {
        return platform::LoadPrinterDriver(name);
    }
};

} // namespace

PrinterSystem& PlatformPrinterSystem() {
    // Made on the first call and shared by every later one.
    static PlatformSystem system;
    return system;
}

} // namespace printing
