#include "installer/install_window.h"

#include "installer/group_command.h"
#include "installer/leftover_cleanup.h"

#include "platform/window/control_id.h"
#include "platform/window/message_box.h"
#include "platform/window/outer_size.h"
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

#include <optional>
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
      link_(layer, [this](bool accepted) { OnCommandAcknowledged(accepted); }) {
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

    move(InstallWindowX, InstallWindowY);
    platform::KeepOuterSize(*this, {InstallWindowWidth, InstallWindowHeight});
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

    // What a killed install left in the folder goes before this one writes.
    ClearLeftoversOfKilledInstalls(directory);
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
    programPath_ = QFile::decodeName(copy.ProgramPath.c_str());
    lastCommand_ = link_.SendGroupCommand(group, copy.ProgramPath);
    if (lastCommand_ == CommandOutcome::RefusedCharacter) {
        ShowRefusedCharacter(group, copy.ProgramPath);
    }
}

void InstallWindow::ShowRefusedCharacter(const std::string& group, const std::string& programPath) {
    // The group is asked to be corrected first: it is what the user typed
    // last and the likelier culprit.
    const std::optional<char> inGroup = FirstRefusedCharacter(group);
    const char refused = inGroup ? *inGroup : FirstRefusedCharacter(programPath).value_or('?');
    const char* text = inGroup ? MsgGroupNameRefused : MsgDirectoryRefused;
    platform::ShowMessage({this, QString::fromLatin1(text).arg(QLatin1Char(refused)),
                           QString::fromLatin1(MenuEntryErrorCaption),
                           platform::MessageIcon::Exclamation});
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

void InstallWindow::OnCommandAcknowledged(bool accepted) {
    QString text = QString::fromLatin1(MsgInstallationComplete);
    if (!accepted) {
        // The files are in place, so the install is complete all the same;
        // without its menu entry the user must know where the program is.
        text += QStringLiteral("\n\n") + QString::fromLatin1(MsgMenuEntryNotMade) + programPath_;
    }
    platform::ShowMessage({this, text, QString::fromLatin1(InstallationCompleteCaption),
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

} // namespace installer
