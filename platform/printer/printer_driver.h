#pragma once

#include <QPageLayout>
#include <QPageSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QPainter;
class QWidget;

namespace platform {

/// Results of the document calls of a device context. Above 0: success.
/// The failures are 16-bit values; while bit SpoolerNotReported is set
/// nobody has told the user about the failure yet (all five codes below
/// have it set).
enum SpoolerCode : int {
    SpoolerError = -1,       ///< anything else went wrong
    SpoolerAppAbort = -2,    ///< the program (its user's Cancel) abandoned the job
    SpoolerUserAbort = -3,   ///< the job was cancelled or stopped in the spooler
    SpoolerOutOfDisk = -4,   ///< no room on the disk
    SpoolerOutOfMemory = -5, ///< no memory
    SpoolerNotReported = 0x4000,
};

/// code with bit SpoolerNotReported cleared: the failure has already been
/// shown to the user (or needs no showing).
constexpr int Reported(int code) {
    return code & ~static_cast<int>(SpoolerNotReported);
}

/// The settings block of a printer driver: what a device context prints
/// with. Plain value; copy it freely.
struct DriverSettings {
    QPageSize PaperSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    int Copies = 1;
    /// The sheet's unprintable edges, in millimetres.
    QMarginsF Margins;

    bool operator==(const DriverSettings&) const = default;
};

/// A printer device context: a document of whole pages drawn at a fixed
/// 300 dpi. Document calls answer > 0 on success, else a SpoolerCode.
class DeviceContext {
public:
    virtual ~DeviceContext();

    /// Device capability by its index: HorzRes (8) and VertRes (10) give the
    /// printable area in device pixels; any other index answers 0.
    virtual int DeviceCaps(int index) const = 0;
    static constexpr int HorzRes = 8;
    static constexpr int VertRes = 10;

    /// The painter of the current page, in device pixels with (0, 0) at the
    /// printable area's top left. Valid between StartDoc and EndDoc; fetch
    /// it anew for each page (the first use after NewFrame starts the page).
    virtual QPainter& Painter() = 0;

    /// Installs the abort procedure: called before each page ends and while
    /// the finished document is sent to the spooler; it dispatches waiting
    /// events and answers false to abandon the job.
    virtual void SetAbortProc(std::function<bool()> proc) = 0;

    /// Begins the document; title names the job.
    virtual int StartDoc(std::string_view title) = 0;
    /// Ends the current page.
    virtual int NewFrame() = 0;
    /// Ends the document and delivers it (file written, or job spooled: what
    /// the spooler does with the job afterwards is its own business).
    virtual int EndDoc() = 0;
};

/// A printer driver, found by name with LoadPrinterDriver
/// (platform/printer/load_printer_driver.h).
class PrinterDriver {
public:
    virtual ~PrinterDriver();

    /// Size in bytes of this driver's settings block.
    virtual std::uint16_t SettingsSize() const = 0;
    /// Fills out with the current settings of device on port.
    virtual void FillSettings(const std::string& device, const std::string& port,
                              DriverSettings& out) = 0;
    /// Shows the driver's own settings dialog, owned by owner, starting
    /// from settings; the values the user accepts are written back.
    virtual void EditSettings(QWidget* owner, const std::string& device, const std::string& port,
                              DriverSettings& settings) = 0;
    /// A device context for device on port printing with settings (the
    /// driver's current settings when null); null when none can be made.
    virtual std::unique_ptr<DeviceContext> CreateDC(const std::string& device,
                                                    const std::string& port,
                                                    const DriverSettings* settings) = 0;
};

} // namespace platform
