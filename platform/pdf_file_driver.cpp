/*
 * Keeps a printed document as a PDF file: CreateDC builds a context whose PrepareDelivery settles
 * the target path, from the port or by asking the user, and whose Deliver copies the finished PDF
 * there. The path is held in the context, so Deliver depends on PrepareDelivery having succeeded
 * first. The copy is written to a temporary file beside the target and then renamed, so a failure
 * before the rename leaves an older file at that path as it was. Default settings come from the
 * locale and a fixed margin, as there is no printer to ask.
 */
#include "platform/pdf_file_driver.h"

#include "platform/file_dialog.h"
#include "platform/printer_device_context.h"
#include "platform/printer_profile.h"
#include "platform/printer_settings_dialog.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// A quarter inch all round, the unprintable edge of most office printers,
// so a page looks the same printed or kept as a file.
constexpr double FileMargin = 6.35;

class PdfFileContext : public PrinterDeviceContext {
public:
    PdfFileContext(const DriverSettings& settings, QString port)
        : PrinterDeviceContext(settings), port_(std::move(port)) {}

protected:
    // A port such as "/tmp/a.pdf" is taken as the path itself; an empty port, "FILE:" or "file:"
    // opens the dialog instead.
    int PrepareDelivery() override {
        // Without a port there is no file to name either: ask, as for FILE:.
        if (!port_.isEmpty() && port_.compare(QStringLiteral("FILE:"), Qt::CaseInsensitive) != 0) {
            target_ = port_;
            return 1;
        }
        const std::optional<QString> chosen =
            AskFileName(nullptr, QStringLiteral("Print to File"), QStringLiteral("*.pdf"),
                        QStringLiteral(".pdf"));
        if (!chosen) {
            // The user chose not to print: nothing more to say.
            return Reported(SpoolerAppAbort);
        }
        target_ = *chosen;
        return 1;
    }

    int Deliver(const QString& pdf, const std::string&) override {
        return CopyFileSafely(pdf, target_);
    }

private:
    QString port_;
    QString target_;
};

// Closes a descriptor once.
struct Descriptor {
    int Fd = -1;
    explicit Descriptor(int fd) : Fd(fd) {}
    ~Descriptor() {
        if (Fd >= 0) {
            ::close(Fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    // Lets the caller see an error from close, which the destructor would drop. Fd becomes -1 so
    // that the destructor does not close the same number again, which may by then belong to
    // another file.
    int Close() {
        const int result = ::close(Fd);
        Fd = -1;
        return result;
    }
};

// Answers 0 at the end of the input, or the errno value of the read or write that failed. A call
// interrupted by a signal is simply repeated.
int CopyBytes(int from, int to) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (got == 0) {
            return 0;
        }
        for (ssize_t done = 0; done < got;) {
            // A write may take fewer bytes than offered: if 40000 of 65536 are taken, the next
            // turn offers the other 25536 from offset 40000.
            const ssize_t put = ::write(to, buffer + done, static_cast<std::size_t>(got - done));
            if (put < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return errno;
            }
            done += put;
        }
    }
}

// mkstemp creates a file only its owner can use, so the copy needs its mode set. An existing
// target passes on its own permission bits; a new one gets 0666 less the umask, which is 0644
// under a umask of 022.
mode_t NewFileMode(const QByteArray& target) {
    struct stat old {};
    if (::stat(target.constData(), &old) == 0) {
        return old.st_mode & 07777;
    }
    // The umask can only be read by setting it, so it is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

int CopyFileSafely(const QString& source, const QString& target) {
    const QByteArray targetName = QFile::encodeName(QFileInfo(target).absoluteFilePath());
    // A rename needs write permission on the folder, not on the file, so without this test a
    // read-only target would be replaced.
    if (::access(targetName.constData(), F_OK) == 0 &&
        ::access(targetName.constData(), W_OK) != 0) {
        return SpoolerError;
    }
    const QFileInfo info(target);
    // The temporary file shares the target's folder because rename cannot cross file systems. For
    // "report.pdf" the template is ".report.pdf.XXXXXX", and mkstemp writes the name it chose back
    // into this buffer for the later unlink or rename.
    QByteArray temporary = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") +
                                             info.fileName() + QStringLiteral(".XXXXXX"));
    Descriptor out(::mkstemp(temporary.data()));
    if (out.Fd < 0) {
        return SpoolerCodeOfErrno(errno);
    }
    // The error arrives by value, so errno has been read before unlink can change it.
    const auto fail = [&](int error) {
        ::unlink(temporary.constData());
        return SpoolerCodeOfErrno(error);
    };
    Descriptor in(::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC));
    if (in.Fd < 0) {
        return fail(errno);
    }
    if (const int error = CopyBytes(in.Fd, out.Fd); error != 0) {
        return fail(error);
    }
    // The bytes must be on disk before the rename, or a crash could leave the target's name on an
    // incomplete file.
    if (::fchmod(out.Fd, NewFileMode(targetName)) != 0 || ::fsync(out.Fd) != 0 ||
        out.Close() != 0) {
        return fail(errno);
    }
    if (::rename(temporary.constData(), targetName.constData()) != 0) {
        return fail(errno);
    }
    // The rename itself reaches the disk with the folder.
    Descriptor folder(::open(QFile::encodeName(info.absolutePath()).constData(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A failure here is not reported, since the copy already stands under its final name.
    if (folder.Fd >= 0) {
        ::fsync(folder.Fd);
    }
    return 1;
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
    DriverSettings current;
    if (settings != nullptr) {
        current = *settings;
    } else {
        FillSettings(device, port, current);
    }
    return std::make_unique<PdfFileContext>(current,
                                            QString::fromStdString(DecodeProfileField(port)));
}

} // namespace platform
