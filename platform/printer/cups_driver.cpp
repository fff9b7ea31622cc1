/*
 * Connects the printer driver interface to CUPS. Settings and papers are read from a
 * CupsDestination made afresh for each request, so they follow changes to the queue. CreateDC
 * makes a context that keeps its own copy of the settings and device name, and its Deliver hands
 * the finished PDF to SubmitPdfJob.
 */
#include "platform/printer/cups_driver.h"

#include "platform/printer/cups_destination.h"
#include "platform/printer/cups_job.h"
#include "platform/printer/printer_device_context.h"
#include "platform/printer/printer_profile.h"
#include "platform/printer/printer_settings_dialog.h"

#include <algorithm>

namespace platform {
namespace {

class CupsContext : public PrinterDeviceContext {
public:
    CupsContext(const DriverSettings& settings, std::string device)
        : PrinterDeviceContext(settings), settings_(settings), device_(std::move(device)) {}

protected:
    int PrepareDelivery(const std::string&) override {
        // A queue removed since it was chosen fails before anything is drawn.
        return CupsDestination(device_).Found() ? 1 : SpoolerError;
    }

    int Deliver(const QString& pdf, const std::string& title) override {
        // The job takes its copies and media from settings_. GoOn is asked between chunks, so
        // printing can still be stopped while the PDF is being sent.
        return SubmitPdfJob(device_, pdf, title, settings_, [this] { return GoOn(); });
    }

private:
    DriverSettings settings_;
    std::string device_;
};

} // namespace

std::uint16_t CupsDriver::SettingsSize() const {
    return sizeof(DriverSettings);
}

void CupsDriver::FillSettings(const std::string& device, const std::string&, DriverSettings& out) {
    out = CupsDestination(device).Defaults();
}

void CupsDriver::EditSettings(QWidget* owner, const std::string& device, const std::string&,
                              DriverSettings& settings) {
    const std::vector<CupsPaper> offered = CupsDestination(device).Papers();
    std::vector<QPageSize> papers;
    for (const CupsPaper& paper : offered) {
        papers.push_back(paper.Size);
    }
    // The dialog edits settings in place, so the earlier paper is kept to tell whether it changed.
    const QPageSize before = settings.PaperSize;
    if (!EditDriverSettings(owner, QString::fromStdString(DecodeProfileField(device)), papers,
                            settings) ||
        settings.PaperSize == before) {
        return;
    }
    // Another paper brings its own unprintable edges.
    const auto chosen = std::find_if(offered.begin(), offered.end(), [&](const CupsPaper& paper) {
        return paper.Size == settings.PaperSize;
    });
    // A paper that is not among those offered leaves the margins as they were.
    if (chosen != offered.end()) {
        settings.Margins = chosen->Margins;
    }
}

std::unique_ptr<DeviceContext> CupsDriver::CreateDC(const std::string& device,
                                                    const std::string& port,
                                                    const DriverSettings* settings) {
    const DriverSettings current = SettingsOrCurrent(*this, device, port, settings);
    // The device name is passed on still encoded, because CupsDestination decodes it; decoding it
    // here too would alter a name that contains a percent sign.
    return std::make_unique<CupsContext>(current, device);
}

} // namespace platform
