#include "installer/install_window.h"

#include "platform/window/control_id.h"
#include "platform/window/message_box.h"
#include "platform/window/window_builder.h"
#include "resources/install_window_layout.h"
#include "resources/installer_strings.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace installer {

using namespace resources;

namespace {

QString DefaultDirectory() {
    QString home = QDir::homePath();
    if (home.endsWith(QLatin1Char('/'))) {
        home.chop(1);
    }
    return home + QLatin1String(DefaultInstallFolder);
}

platform::Message StopBox(QWidget* owner, const QString& text, const char* caption) {
    return {owner, text, QString::fromLatin1(caption), platform::MessageIcon::Stop};
}

} // namespace

InstallWindow::InstallWindow(platform::MessageLayer& layer, std::filesystem::path sourceFolder,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), sourceFolder_(std::move(sourceFolder)),
      link_(layer, [this] { OnCommandAcknowledged(); }) {
    setWindowTitle(QString::fromLatin1(InstallWindowTitle));
    platform::BuildWindowControls(InstallWindowControls(), *this, [this](int id) {
        if (id == IdInstallButton) {
            Install();
        } else if (id == IdCancelButton) {
            EndInstaller();
        }
    });
    installButton_ = platform::FindControlAs<QPushButton>(this, IdInstallButton);
    directoryField_ = platform::FindControlAs<QLineEdit>(this, IdDirectoryField);
    groupField_ = platform::FindControlAs<QLineEdit>(this, IdGroupNameField);
    progressText_ = platform::FindControlAs<QLabel>(this, IdProgressText);
    directoryField_->setText(DefaultDirectory());
    // Show the path from its start, as a long home folder would otherwise
    // hide it.
    directoryField_->setCursorPosition(0);

    // Until the window manager tells the frame's size, the client area takes
    // the whole size; FitFrame corrects it once the frame is known.
    move(InstallWindowX, InstallWindowY);
    resize(InstallWindowWidth, InstallWindowHeight);
    SetUp();
}

InstallWindow::~InstallWindow() = default;

void InstallWindow::SetUp() {
    installButton_->setFocus();
    if (!link_.Initiate()) {
        platform::ShowMessage({this, QString::fromLatin1(MsgNoProgramManager),
                               QString::fromLatin1(NoProgramManagerCaption),
                               platform::MessageIcon::Exclamation});
        EndInstaller();
    }
}

void InstallWindow::Install() {
    const QString directoryText = directoryField_->text();
    const std::string directory =
        InstallDirectoryOf(QFile::encodeName(directoryText).toStdString());
    const std::string group = groupField_->text().toStdString();

    const InstallCopyResult copy =
        CopyInstallFiles(sourceFolder_, directory, [this](const std::string& text) {
            progressText_->setText(QString::fromStdString(text));
            // The copy holds the event loop; the text must show now.
            progressText_->repaint();
        });
    if (copy.Error != InstallError::None) {
        ShowError(copy.Error, QFile::decodeName(directory.c_str()));
        EndInstaller();
        return;
    }
    lastCommand_ = link_.SendGroupCommand(group, copy.ProgramPath);
}

void InstallWindow::ShowError(InstallError error, const QString& directory) {
    switch (error) {
    case InstallError::SourceFile:
        platform::ShowMessage(
            StopBox(this, QString::fromLatin1(MsgSourceFileError), FileErrorCaption));
        return;
    case InstallError::CreateDirectory:
        platform::ShowMessage(StopBox(this,
                                      QString::fromLatin1(MsgCannotCreateDirectory) + directory,
                                      DirectoryErrorCaption));
        return;
    case InstallError::DestinationFile:
        platform::ShowMessage(
            StopBox(this, QString::fromLatin1(MsgDestinationFileError), FileErrorCaption));
        return;
    case InstallError::None:
        return;
    }
}

void InstallWindow::OnCommandAcknowledged() {
    platform::ShowMessage({this, QString::fromLatin1(MsgInstallationComplete),
                           QString::fromLatin1(InstallationCompleteCaption),
                           platform::MessageIcon::None});
    EndInstaller();
}

void InstallWindow::EndInstaller() {
    ended_ = true;
    // Queued, so that it ends the event loop that runs, also when asked
    // before the loop has started.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void InstallWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A focused button takes Enter as its own; from anywhere else Enter
        // presses Install, the default button.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        (focused != nullptr ? focused : installButton_)->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void InstallWindow::closeEvent(QCloseEvent* event) {
    EndInstaller();
    event->accept();
}

bool InstallWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::Move) {
        FitFrame();
    }
    return handled;
}

void InstallWindow::FitFrame() {
    // The window's size counts its frame, which only the window manager
    // knows, and only after the window is shown.
    const QSize frame = frameGeometry().size() - size();
    if (frameFitted_ || (frame.width() <= 0 && frame.height() <= 0)) {
        return;
    }
    frameFitted_ = true;
    resize(InstallWindowWidth - frame.width(), InstallWindowHeight - frame.height());
}

} // namespace installer
