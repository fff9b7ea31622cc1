#pragma once

#include "platform/printer/printer_driver.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QTemporaryFile>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The device context both drivers share: a PDF writer that draws whole
/// pages at 300 dpi into a temporary PDF, and a QPainter on it. What happens
/// to the finished PDF is the driver's part (Deliver). The temporary file is
/// gone when the context is.
///
/// Qt GUI's own PDF writer does the drawing, so printing needs no library
/// beyond the ones the windows already use: the CUPS driver hands the PDF to
/// the system's libcups, opened when printing is first used.
class PrinterDeviceContext : public DeviceContext {
public:
    static constexpr int Resolution = 300;

    explicit PrinterDeviceContext(const DriverSettings& settings);
    ~PrinterDeviceContext() override;

    int DeviceCaps(int index) const override;
    QPainter& Painter() override;
    void SetAbortProc(std::function<bool()> proc) override;
    int StartDoc(std::string_view title) override;
    /// Ends the page, then asks the abort procedure; when it says stop, the
    /// document is abandoned and the answer is SpoolerAppAbort.
    int NewFrame() override;
    int EndDoc() override;

protected:
    /// Asked by StartDoc before drawing begins, with the document's title:
    /// > 0 to go on, else the code that StartDoc answers.
    virtual int PrepareDelivery(const std::string& /*title*/) { return 1; }
    /// Hands on the finished document (a complete PDF at pdf) under title.
    /// Answers > 0 or a SpoolerCode.
    virtual int Deliver(const QString& pdf, const std::string& title) = 0;

    /// The abort procedure's answer: true to go on (also when none is set).
    bool GoOn() const;

private:
    enum class Stage { Idle, Drawing, PageEnded, Ended };

    int BeginDocument(const std::string& title);
    void Abandon();

    QPageLayout layout_;
    /// Made by StartDoc, when the temporary file has its name.
    std::optional<QPdfWriter> writer_;
    QPainter painter_;
    QTemporaryFile pdf_;
    std::function<bool()> abortProc_;
    Stage stage_ = Stage::Idle;
    std::string title_;
};

/// settings when given, else driver's current settings for device on port.
DriverSettings SettingsOrCurrent(PrinterDriver& driver, const std::string& device,
                                 const std::string& port, const DriverSettings* settings);

/// The paper a printer without its own default uses: Letter where the
/// locale measures in inches (United States), A4 elsewhere.
QPageSize LocaleDefaultPaper();

/// Whether the file system holding path has no room left.
bool FolderIsFull(const QString& path);

/// The code for a failed file operation by its errno: SpoolerOutOfDisk for
/// a full disk or quota, SpoolerOutOfMemory for lack of memory, else
/// SpoolerError.
int SpoolerCodeOfErrno(int error);

} // namespace platform
