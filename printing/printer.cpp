// Printer (printing/printer.h): its device, driver and settings. Its "Select
// Printer" is in select_printer.cpp, its print job in print_job.cpp, its
// failure message in report_error.cpp.
#include "printing/printer.h"

#include "printing/profile_fields.h"

namespace printing {
namespace {

// Only two held texts can be the same: an absent one matches nothing.
bool Same(const Text& a, const Text& b) {
    return a && b && *a == *b;
}

} // namespace

Printer::Printer(PrinterSystem& system) : system_(system) {
    SetDevice(std::nullopt, std::nullopt, std::nullopt);
}

Printer::~Printer() {
    ClearDevice();
}

void Printer::SetDevice(const Text& device, const Text& driver, const Text& port) {
    if (Same(device, device_) && Same(driver, driver_) && Same(port, port_)) {
        return;
    }
    ClearDevice();
    if (!device) {
        DeviceTriple triple = ReadDefaultDevice(system_.ReadProfile().DefaultDevice);
        device_ = std::move(triple.Device);
        driver_ = std::move(triple.Driver);
        port_ = std::move(triple.Port);
    } else {
        device_ = CopyText(TextOrEmpty(device));
        driver_ = CopyText(TextOrEmpty(driver));
        port_ = CopyText(TextOrEmpty(port));
    }
    status_ = PrinterReady;
    LoadDriverModule();
}

void Printer::LoadDriverModule() {
    // Without a driver name there is no module to load: the printer stays
    // invalid and prints nothing.
    if (driver_) {
        driverModule_ = system_.LoadDriver(*driver_);
    }
    if (!driverModule_) {
        status_ = PrinterInvalid;
        return;
    }
    devSettingsSize_ = driverModule_->SettingsSize();
    // A driver that cannot say how big its settings are gives none; its
    // device contexts then print with its own current settings.
    if (devSettingsSize_ == 0) {
        return;
    }
    devSettings_.emplace();
    driverModule_->FillSettings(std::string(TextOrEmpty(device_)), std::string(TextOrEmpty(port_)),
                                *devSettings_);
}

void Printer::ClearDevice() {
    device_.reset();
    driver_.reset();
    port_.reset();
    driverModule_.reset();
    devSettings_.reset();
    devSettingsSize_ = 0;
    status_ = PrinterNoDevice;
}

std::unique_ptr<platform::DeviceContext> Printer::CreatePrinterDC() {
    if (status_ != PrinterReady) {
        return nullptr;
    }
    return driverModule_->CreateDC(std::string(TextOrEmpty(device_)),
                                   std::string(TextOrEmpty(port_)), DevSettings());
}

void Printer::ConfigureDevice(QWidget* window) {
    // Our drivers keep no settings of their own: without a held block there
    // is nothing that an edit could go into.
    if (status_ != PrinterReady || !devSettings_) {
        return;
    }
    driverModule_->EditSettings(window, std::string(TextOrEmpty(device_)),
                                std::string(TextOrEmpty(port_)), *devSettings_);
}

} // namespace printing
