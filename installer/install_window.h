#pragma once

#include "installer/install_copy.h"
#include "installer/program_manager_link.h"

#include <QWidget>

#include <filesystem>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace installer {

/// The installer's one window: the Directory and Group Name fields, the
/// progress text, Install and Cancel. It opens the conversation with the
/// Program Manager as it is made; if nobody answers, it says so and the
/// installer ends at once (Ended() is then true before the window is shown).
class InstallWindow : public QWidget {
public:
    /// sourceFolder holds the four files to install; the Program Manager is
    /// looked for on layer.
    InstallWindow(platform::MessageLayer& layer, std::filesystem::path sourceFolder,
                  QWidget* parent = nullptr);
    ~InstallWindow() override;

    /// The Install command: copies the files into the Directory field's
    /// folder with progress, then asks the Program Manager for the group.
    /// Any error of the copy is shown in a box and ends the installer; a
    /// group command that cannot be sent for a refused character is shown
    /// too, and the window stays open to be corrected.
    void Install();

    /// True once the installer has been asked to end; the end itself comes
    /// when the event loop runs next.
    bool Ended() const { return ended_; }
    /// What the last Install did with the group command.
    CommandOutcome LastCommand() const { return lastCommand_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetUp();
    void ShowError(InstallError error, const QString& directory);
    void ShowRefusedCharacter(const std::string& group, const std::string& programPath);
    void OnCommandAcknowledged(bool accepted);
    void EndInstaller();

    std::filesystem::path sourceFolder_;
    // The installed program, for the message that ends the install.
    QString programPath_;
    ProgramManagerLink link_;
    QPushButton* installButton_ = nullptr;
    QLineEdit* directoryField_ = nullptr;
    QLineEdit* groupField_ = nullptr;
    QLabel* progressText_ = nullptr;
    bool ended_ = false;
    CommandOutcome lastCommand_ = CommandOutcome::NoPartner;
};

} // namespace installer
