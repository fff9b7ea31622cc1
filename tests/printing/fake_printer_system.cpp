/*
 * Records what printing code asks of a driver and answers from values a test sets beforehand. The
 * system hands out drivers, drivers hand out device contexts, and all of them write to the
 * system's one log, so the order of calls across objects can be checked. Drivers and contexts keep
 * a reference to the system, which must outlive them.
 */
#include "fake_printer_system.h"

namespace printingtest {

RecordingDC::RecordingDC(FakePrinterSystem& system, std::string device, std::string port)
    : system_(system), name_(device + "|" + port) {}

// The painter has to end before the picture's bounds are read, as the picture is complete only
// then. A context that was never drawn on adds no extent but still logs its deletion.
RecordingDC::~RecordingDC() {
    if (painter_.isActive()) {
        painter_.end();
        system_.DrawnExtents.push_back(picture_.boundingRect());
    }
    system_.Log.push_back("DeleteDC " + name_);
}

int RecordingDC::DeviceCaps(int index) const {
    switch (index) {
    case HorzRes:
        return system_.Script.HorzRes;
    case VertRes:
        return system_.Script.VertRes;
    default:
        return 0;
    }
}

QPainter& RecordingDC::Painter() {
    // Painting starts at the first request, so an active painter marks a context that was drawn
    // on.
    if (!painter_.isActive()) {
        painter_.begin(&picture_);
    }
    return painter_;
}

void RecordingDC::SetAbortProc(std::function<bool()> proc) {
    abortProc_ = std::move(proc);
    system_.Log.push_back("SETABORTPROC");
}

int RecordingDC::StartDoc(std::string_view title) {
    system_.Log.push_back("STARTDOC " + std::string(title));
    return system_.Script.StartDoc;
}

bool RecordingDC::AskAbortProc() {
    // Without a procedure the job goes on; otherwise false means abandon it.
    return !abortProc_ || abortProc_();
}

int RecordingDC::NewFrame() {
    system_.Log.push_back("NEWFRAME");
    // A refusal wins over the scripted answer.
    if (system_.Script.NewFrameAsksAbort && !AskAbortProc()) {
        return platform::SpoolerAppAbort;
    }
    return system_.Script.NewFrame;
}

int RecordingDC::EndDoc() {
    system_.Log.push_back("ENDDOC");
    // Runs before the abort procedure is asked, so a Cancel clicked in here can already change its
    // answer.
    if (system_.Script.WhileSpooling) {
        system_.Script.WhileSpooling();
    }
    if (system_.Script.EndDocAsksAbort && !AskAbortProc()) {
        return platform::SpoolerAppAbort;
    }
    return system_.Script.EndDoc;
}

FakeDriver::FakeDriver(FakePrinterSystem& system, std::string name)
    : system_(system), name_(std::move(name)) {}

std::uint16_t FakeDriver::SettingsSize() const {
    return system_.SettingsSize;
}

void FakeDriver::FillSettings(const std::string& device, const std::string& port,
                              platform::DriverSettings& out) {
    system_.Log.push_back("fill " + device + "|" + port);
    out = platform::DriverSettings{};
}

void FakeDriver::EditSettings(QWidget*, const std::string& device, const std::string& port,
                              platform::DriverSettings& settings) {
    system_.Log.push_back("edit " + device + "|" + port);
    if (system_.Edit) {
        system_.Edit(settings);
    }
}

std::unique_ptr<platform::DeviceContext>
FakeDriver::CreateDC(const std::string& device, const std::string& port,
                     const platform::DriverSettings* settings) {
    // Logged before the failure check: a refused context leaves a create line with no DeleteDC to
    // match.
    system_.Log.push_back("create " + device + "|" + port + " copies=" +
                          (settings ? std::to_string(settings->Copies) : std::string("none")));
    if (system_.FailCreateDC) {
        return nullptr;
    }
    return std::make_unique<RecordingDC>(system_, device, port);
}

std::unique_ptr<platform::PrinterDriver> FakePrinterSystem::LoadDriver(std::string_view name) {
    Log.push_back("load " + std::string(name));
    // An unknown name is logged as a load but does not raise Loads.
    if (!Drivers.contains(std::string(name))) {
        return nullptr;
    }
    ++Loads;
    return std::make_unique<FakeDriver>(*this, std::string(name));
}

std::vector<std::string> CallsStartingWith(const std::vector<std::string>& log,
                                           const std::string& prefix) {
    std::vector<std::string> calls;
    for (const std::string& call : log) {
        if (call.starts_with(prefix)) {
            calls.push_back(call);
        }
    }
    return calls;
}

} // namespace printingtest
