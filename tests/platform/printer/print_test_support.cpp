#include "print_test_support.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QProcess>

namespace testsupport {
namespace {

QString Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QString PdfText(const QString& pdf, int first, int last) {
    QStringList arguments = {QStringLiteral("-f"), QString::number(first)};
    if (last > 0) {
        arguments << QStringLiteral("-l") << QString::number(last);
    }
    arguments << pdf << QStringLiteral("-");
    return Output(QStringLiteral("pdftotext"), arguments);
}

QString PdfInfo(const QString& pdf, const QString& field) {
    const QString report = Output(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : report.split(QLatin1Char('\n'))) {
        if (line.startsWith(field + QLatin1Char(':'))) {
            return line.mid(field.size() + 1).trimmed();
        }
    }
    return {};
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

void DrawLine(platform::DeviceContext& dc, const QString& text) {
    QPainter& painter = dc.Painter();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(60);
    painter.setFont(font);
    painter.drawText(100, 200, text);
}

int PrintOnePage(platform::DeviceContext& dc, const std::string& title, const QString& text) {
    int result = dc.StartDoc(title);
    if (result <= 0) {
        return result;
    }
    DrawLine(dc, text);
    result = dc.NewFrame();
    if (result <= 0) {
        return result;
    }
    return dc.EndDoc();
}

} // namespace testsupport
