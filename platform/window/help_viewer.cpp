#include "platform/window/help_viewer.h"

#include "platform/window/message_box.h"
#include "resources/main_window_strings.h"

#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace platform {
namespace {

QPointer<QTextBrowser>& Window() {
    static QPointer<QTextBrowser> window;
    return window;
}

} // namespace

bool ShowHelpIndex(QWidget* owner, const QString& fileName) {
    const QFileInfo file(fileName);
    if (!file.isFile() || !file.isReadable()) {
        ShowMessage({owner, QString::fromLatin1(resources::MsgHelpFileNotFound),
                     QString::fromLatin1(resources::HelpCaption), MessageIcon::Information});
        return false;
    }
    QPointer<QTextBrowser>& window = Window();
    if (!window) {
        // A window of its own beside the owner, closed with it, so help never
        // keeps the program running after its main window is gone.
        window = new QTextBrowser(owner);
        window->setWindowFlag(Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(QString::fromLatin1(resources::HelpCaption));
        window->setOpenLinks(true);
        window->resize(560, 480);
    }
    // The file's name ends in .hlp, so its type is given rather than guessed.
    window->setSource(QUrl::fromLocalFile(file.absoluteFilePath()), QTextDocument::HtmlResource);
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

QWidget* HelpWindow() {
    return Window();
}

} // namespace platform
