// The installer with the desktop's own Program Manager and menu folders, as
// the installed program meets them.
#include "installer/install_window.h"

#include "gui_test_support.h"
#include "installer_test_support.h"
#include "platform/desktop/desktop_menu.h"
#include "platform/desktop/program_manager.h"
#include "platform/window/control_id.h"
#include "resources/icon.h"
#include "resources/install_window_layout.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace installer {
namespace {

using installertest::DeliverPosted;
using installertest::EntriesOf;
using installertest::InstallSources;
namespace fs = std::filesystem;

// Runs the window against the desktop's own Program Manager instead of a scripted partner, with
// HOME and the menu folders inside a temporary folder, so that the tests can look at the launcher
// files themselves.
class InstallOnTheDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(home);
        oldHome_ = qgetenv("HOME");
        // HOME must change before the window is made, because the window proposes a folder under
        // it. Otherwise Install would copy into the real home of whoever runs the tests.
        qputenv("HOME", QFile::encodeName(QString::fromStdString(home.string())));
        programManager = std::make_unique<platform::ProgramManager>(
            layer, platform::DesktopMenu(folders, QImage(resources::ProgramIcon), "GramWise"));
        // The window looks for the Program Manager while it is being constructed, so the Program
        // Manager has to be on the layer already.
        window = std::make_unique<InstallWindow>(layer, sources.Folder());
        ASSERT_FALSE(window->Ended()) << "the Program Manager answered";
    }
    void TearDown() override {
        window.reset();
        qputenv("HOME", oldHome_);
    }
    void Press(int id) { platform::FindControlAs<QPushButton>(window.get(), id)->click(); }
    QString Under(const char* path) const { return QString::fromStdString((home / path).string()); }

    InstallSources sources;
    // Declaration order matters here: home needs sources, and folders calls Under, which reads
    // home.
    fs::path home = sources.Destination("home");
    platform::MenuFolders folders{Under(".local/share"), Under(".config")};
    testsupport::MessageRecorder boxes;
    platform::MessageLayer layer;
    std::unique_ptr<platform::ProgramManager> programManager;
    std::unique_ptr<InstallWindow> window;

private:
    QByteArray oldHome_;
};

TEST_F(InstallOnTheDesktop, CancelLeavesNoMenuFolderBehind) {
    Press(resources::IdCancelButton);
    EXPECT_TRUE(window->Ended());
    // Starting up may only look at the menu folders; even an empty .local or .config would fail
    // here.
    EXPECT_TRUE(EntriesOf(home).empty()) << "the start-up check made folders";
    EXPECT_TRUE(boxes.Messages().empty());
}

TEST_F(InstallOnTheDesktop, TheMenuFoldersAreMadeWithTheEntry) {
    Press(resources::IdInstallButton);
    // The click only posts the request for the menu entry. Delivering it brings the answer that
    // shows the box.
    DeliverPosted();
    ASSERT_EQ(boxes.Texts(), std::vector<std::string>{"Installation Complete"});
    EXPECT_TRUE(
        QFileInfo(Under(".local/share/applications/progman.Gramwise.Gramwise.desktop")).isFile());
    EXPECT_TRUE(
        QFileInfo(Under(".config/menus/applications-merged/progman.Gramwise.menu")).isFile());
}

TEST_F(InstallOnTheDesktop, AMenuFolderLostAfterTheStartIsSaidInTheCompletionBox) {
    // After the start-up check: a file now stands where the launchers go.
    ASSERT_TRUE(QDir().mkpath(Under(".local/share")));
    QFile blocker(Under(".local/share/applications"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    Press(resources::IdInstallButton);
    DeliverPosted();
    const fs::path program = home / "gramwise" / "grws";
    // The copy is kept when the menu entry fails, which is why the box can point to the program.
    EXPECT_TRUE(fs::is_regular_file(program));
    ASSERT_EQ(boxes.Texts(), std::vector<std::string>{
                                 "Installation Complete\n\nThe menu entry for Gramwise could not "
                                 "be made. You can start the program from its folder:\n" +
                                 program.string()});
    EXPECT_EQ(boxes.Messages()[0].Caption.toStdString(), "Done");
    EXPECT_TRUE(window->Ended());
}

} // namespace
} // namespace installer
