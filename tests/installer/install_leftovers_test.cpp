// What an install killed halfway leaves behind is cleared by the next one:
// only the temporary files of its own copies, regular files of this user,
// never through a link, and never while a running grws holds the data file.
#include "installer/install_copy.h"
#include "installer/leftover_cleanup.h"

#include "installer_test_support.h"
#include "platform/window/single_instance.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace installer {
namespace {

using installertest::EntriesOf;
using installertest::InstallSources;
using nutrition::testing::ReadFileBytes;
using nutrition::testing::WriteFileBytes;
namespace fs = std::filesystem;

/// An install folder after a copy that the file-size limit's signal killed
/// in the middle of the program's copy, with things beside it that only
/// look like leftovers.
class KilledInstall : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(to);
        const pid_t child = ::fork();
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{10000, 10000};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            CopyInstallFiles(sources.Folder(), to.string(), [](const std::string&) {});
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
        const std::vector<std::string> left = EntriesOf(to);
        ASSERT_EQ(left.size(), 1u);
        ASSERT_EQ(left[0].substr(0, 6), ".grws.");

        // A leftover of the data file's copy, too.
        WriteFileBytes(to / ".calorie.dbt.Zz09aB", {1, 2});
        // What is not ours to remove: a link named like a leftover (and the
        // file it points at), a folder, names that only look alike, and the
        // user's own files.
        WriteFileBytes(sources.Destination("elsewhere"), {3});
        fs::create_symlink(sources.Destination("elsewhere"), to / ".sample.mnu.AAAAAA");
        fs::create_directory(to / ".gramwise.hlp.abcdef");
        for (const char* name : {".grws.old", ".grws.ABCDEFG", ".notes.txt.ABCDEF", "notes.txt"}) {
            WriteFileBytes(to / name, {4});
        }
    }

    std::vector<std::string> Kept() const {
        return {".gramwise.hlp.abcdef", ".grws.ABCDEFG",      ".grws.old",
                ".notes.txt.ABCDEF",    ".sample.mnu.AAAAAA", "notes.txt"};
    }

    InstallSources sources{{20000, 3000, 13106, 12908, 4000}};
    fs::path to = sources.Destination("gramwise");
};

TEST_F(KilledInstall, TheNextInstallRemovesOnlyItsOwnTemporaryFiles) {
    EXPECT_EQ(ClearLeftoversOfKilledInstalls(to.string()), 2);
    EXPECT_EQ(EntriesOf(to), Kept());
    EXPECT_EQ(ReadFileBytes(sources.Destination("elsewhere")), std::vector<std::uint8_t>{3});
    EXPECT_EQ(ClearLeftoversOfKilledInstalls(to.string()), 0);
}

TEST_F(KilledInstall, NothingIsRemovedWhileAGrwsHoldsTheDataFile) {
    {
        // grws's own claim on the data file of this folder.
        const platform::SingleInstance running(QFile::decodeName((to / "calorie.dbt").c_str()));
        ASSERT_TRUE(running.IsFirst());
        EXPECT_EQ(ClearLeftoversOfKilledInstalls(to.string()), 0);
        EXPECT_EQ(EntriesOf(to).size(), Kept().size() + 3) << "its lock and both leftovers";
    }
    // Once it has ended, they go, and the lock taken meanwhile goes too.
    EXPECT_EQ(ClearLeftoversOfKilledInstalls(to.string()), 2);
    EXPECT_EQ(EntriesOf(to), Kept());
}

} // namespace
} // namespace installer
