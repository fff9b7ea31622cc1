#include "platform/printer/pdf_file_driver.h"

#include "nutrition/file_io.h"
#include "platform/printer/printer_device_context.h"
#include "platform/printer/printer_profile.h"
#include "platform/printer/printer_settings_dialog.h"
#include "platform/window/file_dialog.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <optional>
#include <vector>

namespace platform {
namespace {

// A quarter inch all round, the unprintable edge of most office printers,
// so a page looks the same printed or kept as a file.
constexpr double FileMargin = 6.35;

// The folder of the last PDF saved in this run, where the next Print to
// File starts; empty until one is saved. Nothing is kept between runs.
QString& LastPdfFolder() {
    static QString folder;
    return folder;
}

// "Menu.pdf" for the job "Menu": the document's name as a file name.
QString SuggestedFileName(const std::string& title) {
    if (title.empty()) {
        return QString();
    }
    QString name = QString::fromStdString(title).replace(QLatin1Char('/'), QLatin1Char('_'));
    name += QStringLiteral(".pdf");
    return LastPdfFolder().isEmpty() ? name : LastPdfFolder() + QLatin1Char('/') + name;
}

class PdfFileContext : public PrinterDeviceContext {
public:
    PdfFileContext(const DriverSettings& settings, QString port)
        : PrinterDeviceContext(settings), port_(std::move(port)) {}

protected:
    int PrepareDelivery(const std::string& title) override {
        // Without a port there is no file to name either: ask, as for FILE:.
        if (!port_.isEmpty() && port_.compare(QStringLiteral("FILE:"), Qt::CaseInsensitive) != 0) {
            target_ = port_;
            return 1;
        }
        const std::optional<QString> chosen =
            AskFileName(nullptr, QStringLiteral("Print to File"), QStringLiteral("*.pdf"),
                        QStringLiteral(".pdf"), FileDialogPurpose::Save, SuggestedFileName(title));
        if (!chosen) {
            // The user chose not to print: nothing more to say.
            return Reported(SpoolerAppAbort);
        }
        target_ = *chosen;
        return 1;
    }

    int Deliver(const QString& pdf, const std::string&) override {
        const int copied = CopyFileSafely(pdf, target_);
        if (copied > 0) {
            LastPdfFolder() = QFileInfo(target_).absolutePath();
        }
        return copied;
    }

private:
    QString port_;
    QString target_;
};

} // namespace

int CopyFileSafely(const QString& source, const QString& target) {
    const std::optional<std::vector<std::uint8_t>> bytes =
        nutrition::ReadWholeFile(QFile::encodeName(source).toStdString());
    if (!bytes) {
        return SpoolerError;
    }
    const std::filesystem::path path = QFile::encodeName(target).toStdString();
    switch (nutrition::SaveFileSafely(path, *bytes)) {
    case nutrition::SaveError::None:
        return 1;
    case nutrition::SaveError::WriteFailed:
        return FolderIsFull(QFileInfo(target).absolutePath()) ? SpoolerOutOfDisk : SpoolerError;
    default:
        return SpoolerError;
    }
}

std::uint16_t PdfFileDriver::SettingsSize() const {
    return sizeof(DriverSettings);
}

void PdfFileDriver::FillSettings(const std::string&, const std::string&, DriverSettings& out) {
    out = DriverSettings{};
    out.PaperSize = LocaleDefaultPaper();
    out.Margins = QMarginsF(FileMargin, FileMargin, FileMargin, FileMargin);
}

void PdfFileDriver::EditSettings(QWidget* owner, const std::string& device, const std::string&,
                                 DriverSettings& settings) {
    const std::vector<QPageSize> papers = {
        QPageSize(QPageSize::A4),     QPageSize(QPageSize::A5),    QPageSize(QPageSize::A3),
        QPageSize(QPageSize::Letter), QPageSize(QPageSize::Legal),
    };
    EditDriverSettings(owner, QString::fromStdString(DecodeProfileField(device)), papers, settings);
}

std::unique_ptr<DeviceContext> PdfFileDriver::CreateDC(const std::string& device,
                                                       const std::string& port,
                                                       const DriverSettings* settings) {
    const DriverSettings current = SettingsOrCurrent(*this, device, port, settings);
    return std::make_unique<PdfFileContext>(current,
                                            QString::fromStdString(DecodeProfileField(port)));
}

} // namespace platform
