#pragma once

// A printer profile and drivers of the tests' own, in place of CUPS and the
// program's drivers: the drivers record every call of the printing code in
// one log, and their device contexts answer what a test scripts.

#include "platform/printer/printer_driver.h"
#include "printing/printer_system.h"

#include <QPainter>
#include <QPicture>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace printingtest {

/// What the device contexts answer.
struct DocScript {
    int HorzRes = 2400;
    int VertRes = 3200;
    int StartDoc = 1;
    int NewFrame = 1;
    int EndDoc = 1;
    /// Ending a page asks the abort procedure, as a spooler does; a false
    /// answer abandons the job with SpoolerAppAbort.
    bool NewFrameAsksAbort = true;
    /// Ending the document asks the abort procedure while it spools.
    bool EndDocAsksAbort = false;
    /// Called inside EndDoc before it answers (a test clicks Cancel here).
    std::function<void()> WhileSpooling;
};

class FakePrinterSystem;

/// A device context that writes each call into the system's log.
class RecordingDC final : public platform::DeviceContext {
public:
    RecordingDC(FakePrinterSystem& system, std::string device, std::string port);
    ~RecordingDC() override;

    int DeviceCaps(int index) const override;
    QPainter& Painter() override;
    void SetAbortProc(std::function<bool()> proc) override;
    int StartDoc(std::string_view title) override;
    int NewFrame() override;
    int EndDoc() override;

private:
    bool AskAbortProc();

    FakePrinterSystem& system_;
    std::string name_;
    std::function<bool()> abortProc_;
    QPicture picture_;
    QPainter painter_;
};

/// A driver that loads under any name the system lists.
class FakeDriver final : public platform::PrinterDriver {
public:
    FakeDriver(FakePrinterSystem& system, std::string name);

    std::uint16_t SettingsSize() const override;
    void FillSettings(const std::string& device, const std::string& port,
                      platform::DriverSettings& out) override;
    void EditSettings(QWidget* owner, const std::string& device, const std::string& port,
                      platform::DriverSettings& settings) override;
    std::unique_ptr<platform::DeviceContext>
    CreateDC(const std::string& device, const std::string& port,
             const platform::DriverSettings* settings) override;

private:
    FakePrinterSystem& system_;
    std::string name_;
};

class FakePrinterSystem final : public printing::PrinterSystem {
public:
    platform::PrinterProfile ReadProfile() const override { return Profile; }
    std::unique_ptr<platform::PrinterDriver> LoadDriver(std::string_view name) override;

    /// The profile that every read answers.
    platform::PrinterProfile Profile;
    /// Names of the drivers that load.
    std::set<std::string> Drivers;
    /// Settings size the drivers report (0: they have no settings block).
    std::uint16_t SettingsSize = 64;
    /// What the driver's own dialog does to the settings (none by default).
    std::function<void(platform::DriverSettings&)> Edit;
    /// CreateDC fails (answers null) while set.
    bool FailCreateDC = false;
    DocScript Script;

    /// Every call, in order: "load HPPCL", "fill Device|Port",
    /// "edit Device|Port", "create Device|Port copies=N", "SETABORTPROC",
    /// "STARTDOC title", "NEWFRAME", "ENDDOC", "DeleteDC Device|Port".
    std::vector<std::string> Log;
    /// How many drivers were loaded.
    int Loads = 0;
    /// For each device context that was drawn on, the rectangle that its
    /// drawing covered, in device pixels.
    std::vector<QRect> DrawnExtents;
};

/// The calls of log that begin with prefix, in order.
std::vector<std::string> CallsStartingWith(const std::vector<std::string>& log,
                                           const std::string& prefix);

} // namespace printingtest
