/*
 * Runs one print document per context as a small state machine: StartDoc moves Idle to Drawing,
 * NewFrame to PageEnded, the next Painter call back to Drawing, and EndDoc or Abandon to Ended.
 * Pages are drawn into a temporary PDF, and only EndDoc passes it to the subclass's Deliver, after
 * checking that it is complete. The free functions supply default settings and paper, and turn
 * disk and memory failures into spooler codes.
 */
#include "platform/printer/printer_device_context.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <cerrno>
#include <new>
#include <sys/statvfs.h>

namespace platform {
namespace {

// Qt's PDF engine does not report failed writes; a document cut short
// (a full temporary folder) is known by its missing end-of-file marker.
bool IsWholePdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16) {
        return false;
    }
    // Only the last 64 bytes are searched: a 1000-byte file is read from offset 936, a 40-byte one
    // from its start.
    file.seek(std::max<qint64>(0, file.size() - 64));
    return file.readAll().contains("%%EOF");
}

} // namespace

bool FolderIsFull(const QString& path) {
    struct statvfs fs {};
    // f_bavail counts the blocks open to unprivileged users, so space reserved for root counts as
    // full. When statvfs itself fails the answer is false, and callers fall back to SpoolerError.
    return statvfs(QFile::encodeName(path).constData(), &fs) == 0 && fs.f_bavail == 0;
}

DriverSettings SettingsOrCurrent(PrinterDriver& driver, const std::string& device,
                                 const std::string& port, const DriverSettings* settings) {
    if (settings != nullptr) {
        return *settings;
    }
    DriverSettings current;
    driver.FillSettings(device, port, current);
    return current;
}

QPageSize LocaleDefaultPaper() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

int SpoolerCodeOfErrno(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return SpoolerOutOfDisk;
    case ENOMEM:
        return SpoolerOutOfMemory;
    default:
        return SpoolerError;
    }
}

PrinterDeviceContext::PrinterDeviceContext(const DriverSettings& settings)
    : layout_(settings.PaperSize, settings.Orientation, settings.Margins, QPageLayout::Millimeter) {
}

PrinterDeviceContext::~PrinterDeviceContext() {
    if (stage_ == Stage::Drawing || stage_ == Stage::PageEnded) {
        Abandon();
    }
}

int PrinterDeviceContext::DeviceCaps(int index) const {
    // Margins are already taken off: 6.35 mm is 75 pixels at 300 dpi, so portrait Letter, 2550
    // pixels wide, leaves 2400.
    const QRect area = layout_.paintRectPixels(Resolution);
    switch (index) {
    case HorzRes:
        return area.width();
    case VertRes:
        return area.height();
    default:
        return 0;
    }
}

QPainter& PrinterDeviceContext::Painter() {
    if (stage_ == Stage::PageEnded) {
        // The new page is begun only when someone draws again, so a NewFrame right before EndDoc
        // leaves no blank page at the end.
        writer_->newPage();
        stage_ = Stage::Drawing;
    }
    return painter_;
}

void PrinterDeviceContext::SetAbortProc(std::function<bool()> proc) {
    abortProc_ = std::move(proc);
}

bool PrinterDeviceContext::GoOn() const {
    return !abortProc_ || abortProc_();
}

int PrinterDeviceContext::StartDoc(std::string_view title) {
    if (stage_ != Stage::Idle) {
        return SpoolerError;
    }
    try {
        return BeginDocument(std::string(title));
    } catch (const std::bad_alloc&) {
        return SpoolerOutOfMemory;
    }
}

int PrinterDeviceContext::BeginDocument(const std::string& title) {
    // Runs before any file is made; a refusal leaves the stage Idle, so StartDoc may be called
    // again.
    const int ready = PrepareDelivery(title);
    if (ready <= 0) {
        return ready;
    }
    pdf_.setFileTemplate(QDir::tempPath() + QStringLiteral("/gramwise-print-XXXXXX.pdf"));
    if (!pdf_.open()) {
        return SpoolerCodeOfErrno(errno);
    }
    // Opening was needed only to create the file and fix its name; the writer opens it by that
    // name, and pdf_ still removes it on destruction.
    pdf_.close();
    title_ = title;
    writer_.emplace(pdf_.fileName());
    writer_->setResolution(Resolution);
    writer_->setCreator(QStringLiteral("Gramwise"));
    writer_->setTitle(QString::fromStdString(title));
    if (!writer_->setPageLayout(layout_) || !painter_.begin(&*writer_)) {
        return SpoolerError;
    }
    stage_ = Stage::Drawing;
    return 1;
}

int PrinterDeviceContext::NewFrame() {
    if (stage_ != Stage::Drawing && stage_ != Stage::PageEnded) {
        return SpoolerError;
    }
    if (stage_ == Stage::PageEnded && !writer_->newPage()) {
        // Two page ends in a row: the page between them is blank.
        Abandon();
        return SpoolerError;
    }
    stage_ = Stage::PageEnded;
    if (!GoOn()) {
        Abandon();
        return SpoolerAppAbort;
    }
    return 1;
}

int PrinterDeviceContext::EndDoc() {
    if (stage_ != Stage::Drawing && stage_ != Stage::PageEnded) {
        return SpoolerError;
    }
    // Ending the painter makes Qt write the PDF's closing part, which IsWholePdf looks for, so it
    // must come first.
    painter_.end();
    // Set before the checks, so a failed delivery cannot be repeated on this context.
    stage_ = Stage::Ended;
    if (!IsWholePdf(pdf_.fileName())) {
        return FolderIsFull(pdf_.fileName()) ? SpoolerOutOfDisk : SpoolerError;
    }
    try {
        return Deliver(pdf_.fileName(), title_);
    } catch (const std::bad_alloc&) {
        return SpoolerOutOfMemory;
    }
}

// The unfinished PDF is never delivered, and goes with the temporary file.
void PrinterDeviceContext::Abandon() {
    if (painter_.isActive()) {
        painter_.end();
    }
    stage_ = Stage::Ended;
}

} // namespace platform
