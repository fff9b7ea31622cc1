// The installed files' modes are the installer's choice, not the medium's:
// the program can be started and the other files written, whatever modes the
// installation files came with, less what the user's umask takes away.
#include "installer/install_copy.h"

#include "installer_test_support.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

namespace installer {
namespace {

using installertest::InstallSources;
using nutrition::testing::InChild;
using nutrition::testing::ModeOf;
namespace fs = std::filesystem;

TEST(InstallModes, AreTheProgramsAndTheFilesLessTheUmaskWhateverTheSources) {
    struct Case {
        mode_t Sources;
        mode_t Umask;
        mode_t Program;
        mode_t Others;
    };
    const Case cases[] = {
        // A CD or a read-only share.
        {0444, 022, 0755, 0644},
        {0444, 077, 0700, 0600},
        // A FAT stick without execute bits, and one with all of them.
        {0666, 022, 0755, 0644},
        {0666, 077, 0700, 0600},
        {0777, 022, 0755, 0644},
        {0777, 077, 0700, 0600},
        // Group-writable by choice of the user.
        {0644, 002, 0775, 0664},
    };
    for (const Case& c : cases) {
        const InstallSources sources;
        for (const char* name :
             {"grws", "gramwise.hlp", "calorie.dbt", "sample.mnu", "reference.db"}) {
            ASSERT_EQ(::chmod((sources.Folder() / name).c_str(), c.Sources), 0);
        }
        const fs::path to = sources.Destination();
        // The umask is the child's own, so this process keeps its mask.
        const int error = InChild([&] {
            ::umask(c.Umask);
            return static_cast<int>(
                CopyInstallFiles(sources.Folder(), to.string(), [](const std::string&) {}).Error);
        });
        SCOPED_TRACE(::testing::Message()
                     << std::oct << "sources " << c.Sources << ", umask " << c.Umask);
        ASSERT_EQ(error, static_cast<int>(InstallError::None));
        EXPECT_EQ(ModeOf(to / "grws"), c.Program);
        EXPECT_EQ(ModeOf(to / "gramwise.hlp"), c.Others);
        EXPECT_EQ(ModeOf(to / "calorie.dbt"), c.Others);
        EXPECT_EQ(ModeOf(to / "sample.mnu"), c.Others);
        EXPECT_EQ(ModeOf(to / "reference.db"), c.Others);
    }
}

TEST(InstallModes, AReplacedProgramTakesTheInstallersModeNotTheOldOnes) {
    const InstallSources sources;
    const fs::path to = sources.Destination();
    fs::create_directory(to);
    nutrition::testing::WriteFileBytes(to / "grws", {1});
    nutrition::testing::WriteFileBytes(to / "gramwise.hlp", {2});
    ASSERT_EQ(::chmod((to / "grws").c_str(), 0600), 0);
    ASSERT_EQ(::chmod((to / "gramwise.hlp").c_str(), 0777), 0);
    const int error = InChild([&] {
        ::umask(022);
        return static_cast<int>(
            CopyInstallFiles(sources.Folder(), to.string(), [](const std::string&) {}).Error);
    });
    ASSERT_EQ(error, static_cast<int>(InstallError::None));
    EXPECT_EQ(ModeOf(to / "grws"), 0755u);
    EXPECT_EQ(ModeOf(to / "gramwise.hlp"), 0644u);
}

} // namespace
} // namespace installer
