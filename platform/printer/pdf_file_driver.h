#pragma once

#include "platform/printer/printer_driver.h"

#include <QString>

namespace platform {

/// The "PDF" driver: prints into a PDF file. Its port is the file's path;
/// port "FILE:" asks for the name in a save dialog when the document starts.
class PdfFileDriver : public PrinterDriver {
public:
    std::uint16_t SettingsSize() const override;
    /// The locale's paper, portrait, one copy, quarter-inch margins.
    void FillSettings(const std::string& device, const std::string& port,
                      DriverSettings& out) override;
    void EditSettings(QWidget* owner, const std::string& device, const std::string& port,
                      DriverSettings& settings) override;
    std::unique_ptr<DeviceContext> CreateDC(const std::string& device, const std::string& port,
                                            const DriverSettings* settings) override;
};

/// Writes a copy of the file at source to target with the program's safe
/// save (temporary file beside target, flushed, renamed over it). Any
/// failure leaves target as it was and no temporary file behind. Answers 1,
/// SpoolerOutOfDisk when the write failed on a full disk, else SpoolerError.
int CopyFileSafely(const QString& source, const QString& target);

} // namespace platform
