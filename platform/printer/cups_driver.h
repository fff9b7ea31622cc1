#pragma once

#include "platform/printer/printer_driver.h"

namespace platform {

/// The "CUPS" driver: prints on the CUPS destination named by the device
/// (the port, its device URI, only tells where that is). Pages are drawn
/// into a PDF that goes to the queue as one job when the document ends.
class CupsDriver : public PrinterDriver {
public:
    std::uint16_t SettingsSize() const override;
    /// The destination's own defaults: media with its unprintable edges,
    /// orientation-requested and copies (the locale's paper, portrait and
    /// one copy where it has none, or CUPS does not answer).
    void FillSettings(const std::string& device, const std::string& port,
                      DriverSettings& out) override;
    /// Offers the media the destination supports.
    void EditSettings(QWidget* owner, const std::string& device, const std::string& port,
                      DriverSettings& settings) override;
    std::unique_ptr<DeviceContext> CreateDC(const std::string& device, const std::string& port,
                                            const DriverSettings* settings) override;
};

} // namespace platform
