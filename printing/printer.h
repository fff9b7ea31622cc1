#pragma once

#include "platform/printer/printer_driver.h"
#include "printing/print_abort.h"
#include "printing/printer_system.h"
#include "printing/printer_text.h"

#include <cstdint>
#include <memory>
#include <optional>

class QWidget;

namespace printing {

class Printout;
class PrintAbortDialog;
class PrinterSetupDialog;

/// What a Printer can do now.
enum PrinterStatus : std::int16_t {
    /// It holds a device whose driver loaded: it can print.
    PrinterReady = 0,
    /// Its driver does not load: it prints nothing.
    PrinterInvalid = -1,
    /// It holds no device.
    PrinterNoDevice = -2,
};

/// The printer that jobs go to: a device, the driver that serves it and the
/// port it is connected to, as the profile names them, with the printer's
/// own copy of the driver's settings. Nothing it holds is written back to
/// the profile: a new Printer always starts on the profile's default.
class Printer {
public:
    /// A printer on the profile's default device.
    explicit Printer(PrinterSystem& system = PlatformPrinterSystem());
    /// Drops the device, its driver and settings.
    virtual ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    /// A printer device context for the device with the held settings, or
    /// null unless the printer is ready. The caller owns it.
    virtual std::unique_ptr<platform::DeviceContext> CreatePrinterDC();

    /// The "Print" dialog of a job on this printer, with parent, showing
    /// title, the device and the port; null when none can be made.
    virtual std::unique_ptr<PrintAbortDialog> MakeAbortDialog(QWidget* parent, const Text& title);

    /// A "Select Printer" dialog for this printer, with parent.
    virtual std::unique_ptr<PrinterSetupDialog> MakeSetupDialog(QWidget* parent);

    /// Shows the failure message for the last job's Error, when it is one of
    /// the spooler's five failures; shows nothing for any other value.
    virtual void ReportError(const Printout& printout);

    /// Switches to device, driver and port. An absent device means the
    /// profile's default printer (driver and port are then not used). When
    /// all three equal the held ones (absent never equals anything), nothing
    /// changes: the loaded driver and the settings, with any edits, stay.
    /// Otherwise the driver loads anew and the settings are the driver's
    /// current ones; a driver that does not load leaves PrinterInvalid.
    void SetDevice(const Text& device, const Text& driver, const Text& port);

    /// Drops device, driver and settings: PrinterNoDevice.
    void ClearDevice();

    /// Lets the user edit the held settings in the driver's own dialog,
    /// owned by window. Does nothing unless the printer is ready.
    void ConfigureDevice(QWidget* window);

    /// Runs "Select Printer" modally with parent; the user picks a printer
    /// and may edit its settings.
    void SelectPrinter(QWidget* parent);

    /// Prints printout as one job, with parent disabled and the "Print"
    /// dialog up while it runs; a failure is reported in a message box.
    /// True when the job went through and the user did not cancel it.
    bool Print(QWidget* parent, Printout* printout);

    /// The device name, its driver's name and the port, as the profile
    /// writes them (absent when not known).
    const Text& Device() const { return device_; }
    const Text& Driver() const { return driver_; }
    const Text& Port() const { return port_; }
    /// Whether the printer can print now.
    PrinterStatus Status() const { return status_; }
    /// The result of the last document call of the last job: above 0 for
    /// success, else a spooler code.
    std::int16_t Error() const { return error_; }
    /// The held settings block, or null when the driver gave none.
    const platform::DriverSettings* DevSettings() const {
        return devSettings_ ? &*devSettings_ : nullptr;
    }
    /// The size of the settings block as the driver reports it.
    std::uint16_t DevSettingsSize() const { return devSettingsSize_; }
    /// Whether a driver module is loaded.
    bool HasDriverModule() const { return driverModule_ != nullptr; }
    /// Whether the user has asked to stop the running job; false between
    /// jobs.
    bool UserAbort() const { return abort_.UserAbort(); }
    /// Where the printer reads its profile and loads its drivers.
    PrinterSystem& System() const { return system_; }

private:
    void LoadDriverModule();
    void SetError(int result);

    PrinterSystem& system_;
    Text device_;
    Text driver_;
    Text port_;
    PrinterStatus status_ = PrinterNoDevice;
    std::int16_t error_ = 0;
    std::unique_ptr<platform::PrinterDriver> driverModule_;
    std::optional<platform::DriverSettings> devSettings_;
    std::uint16_t devSettingsSize_ = 0;
    PrintAbort abort_;
};

} // namespace printing
