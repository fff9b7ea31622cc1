/*
 * Shows the file dialog and the error box for the exchange commands, turning the Latin-1 resource
 * strings into QString for them. A path stays a QString while the user sees it and goes through
 * FilePath just before a file is read or written.
 */
#include "exchangewin/exchange_files.h"

#include "platform/window/message_box.h"
#include "resources/exchange_strings.h"
#include "resources/main_window_strings.h"

#include <QFile>

namespace exchangewin {

std::filesystem::path FilePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

std::optional<QString> AskCsvFile(QWidget& owner, const char* caption,
                                  platform::FileDialogPurpose purpose) {
    return platform::AskFileName(&owner, QString::fromLatin1(caption),
                                 QString::fromLatin1(resources::FoodFileFilter),
                                 QString::fromLatin1(resources::FoodFileExtension), purpose);
}

void ReportFile(QWidget& owner, const QString& text, const QString& path, const QString& reason) {
    QString message = text + QLatin1Char('\n') + path;
    // An empty reason adds no line, so the message does not end in a blank one.
    if (!reason.isEmpty()) {
        message += QLatin1Char('\n') + reason;
    }
    platform::ShowMessage({&owner, message, QString::fromLatin1(resources::ErrorCaption),
                           platform::MessageIcon::Stop});
}

} // namespace exchangewin
