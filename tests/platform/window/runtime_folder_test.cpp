// Where the user's sockets go: the session's runtime folder, or a private
// folder of the user's own in the temporary folder, never one that someone
// else could have made or could enter.
#include "platform/window/runtime_folder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Lays out folders in a temporary directory, asks UserRuntimeFolder for a socket folder and checks
// which one it gives. Each case prepares its own state and returns the runtime path to pass; Check
// then makes the call and compares the answer with the expected outcome. A runtime folder that is
// refused leads to the fallback, while a fallback that is refused leads to an empty path. Two more
// tests reuse Check under a narrow umask and, when run as root, with folders owned by another
// user.
mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    // Drops the file type but keeps the setuid, setgid and sticky bits, so a comparison with 0700
    // also requires those to be clear.
    return status.st_mode & 07777;
}

void MakeFolder(const fs::path& path, mode_t mode) {
    fs::create_directories(path);
    // Set by chmod because the mode of a new folder is cut by the umask, and the cases depend on
    // exact modes such as 0755.
    ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
}

/// The folder the fallback uses in temporary, written out here.
fs::path Fallback(const fs::path& temporary) {
    return temporary / ("gramwise-" + std::to_string(::geteuid()));
}

// Nothing stands for an empty path, the answer when neither folder will do.
enum class Expect { Runtime, Fallback, Nothing };

struct Case {
    const char* what;
    // Prepares base/run and base/tmp; gives the runtime path to pass.
    std::function<fs::path(const fs::path& base)> prepare;
    Expect expect;
};

void Check(const Case& c) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path base = dir.path().toStdString();
    // Made before prepare runs, so a case can put something in it or take it away; base/run is
    // left to the cases that want it.
    fs::create_directory(base / "tmp");
    const fs::path runtime = c.prepare(base);
    const fs::path got = platform::UserRuntimeFolder(runtime, base / "tmp");
    switch (c.expect) {
    case Expect::Runtime:
        EXPECT_EQ(got, runtime) << c.what;
        break;
    case Expect::Fallback:
        EXPECT_EQ(got, Fallback(base / "tmp")) << c.what;
        // symlink_status looks at the entry itself, so a link to a folder would not pass as one.
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(Fallback(base / "tmp")))) << c.what;
        EXPECT_EQ(ModeOf(Fallback(base / "tmp")), 0700u) << c.what;
        break;
    case Expect::Nothing:
        EXPECT_EQ(got, fs::path()) << c.what;
        break;
    }
}

TEST(UserRuntimeFolder, TheSessionsFolderOrAPrivateOneInTheTemporaryFolder) {
    const Case cases[] = {
        {"a private runtime folder",
         [](const fs::path& base) {
             MakeFolder(base / "run", 0700);
             return base / "run";
         },
         Expect::Runtime},
        {"no runtime folder: made in the temporary folder",
         [](const fs::path&) { return fs::path(); }, Expect::Fallback},
        {"a relative runtime folder",
         [](const fs::path& base) {
             MakeFolder(base / "run", 0700);
             // The folder exists and is private, so only the relative form of the path can be the
             // reason to refuse it.
             return fs::path("run");
         },
         Expect::Fallback},
        {"a runtime folder that is missing", [](const fs::path& base) { return base / "missing"; },
         Expect::Fallback},
        {"a runtime folder others may enter",
         [](const fs::path& base) {
             MakeFolder(base / "run", 0755);
             return base / "run";
         },
         Expect::Fallback},
        {"the fallback made before, private",
         [](const fs::path& base) {
             MakeFolder(Fallback(base / "tmp"), 0700);
             return fs::path();
         },
         Expect::Fallback},
        {"the fallback open to others",
         [](const fs::path& base) {
             // The same mode that sends a runtime folder to the fallback gives nothing here, since
             // there is no further place to turn to.
             MakeFolder(Fallback(base / "tmp"), 0755);
             return fs::path();
         },
         Expect::Nothing},
        {"the fallback a link to a private folder",
         [](const fs::path& base) {
             MakeFolder(base / "elsewhere", 0700);
             // The target is the user's own and has mode 0700, so a check that followed the link
             // would accept it.
             fs::create_directory_symlink(base / "elsewhere", Fallback(base / "tmp"));
             return fs::path();
         },
         Expect::Nothing},
        {"the fallback a plain file",
         [](const fs::path& base) {
             std::FILE* file = std::fopen(Fallback(base / "tmp").c_str(), "w");
             EXPECT_NE(file, nullptr);
             std::fclose(file);
             return fs::path();
         },
         Expect::Nothing},
        {"a temporary folder that cannot hold the fallback",
         [](const fs::path& base) {
             // With its parent gone, the fallback cannot be created.
             fs::remove(base / "tmp");
             return fs::path();
         },
         Expect::Nothing},
    };
    for (const Case& c : cases) {
        Check(c);
    }
}

TEST(UserRuntimeFolder, AFallbackMadeUnderANarrowUmaskIsStillTheUsersOwn) {
    // A folder created with 0700 under this umask comes out as 0500, while Check expects exactly
    // 0700. The umask belongs to the whole process, so the old one is put back for later tests.
    const mode_t old = ::umask(0277);
    Check({"umask 0277", [](const fs::path&) { return fs::path(); }, Expect::Fallback});
    ::umask(old);
}

TEST(UserRuntimeFolder, RefusesAFolderOfAnotherUserAsRoot) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a folder to another user";
    }
    constexpr uid_t Nobody = 65534;
    Check({"the fallback owned by another user",
           [](const fs::path& base) {
               // Private in mode, so that the owner alone decides the outcome.
               MakeFolder(Fallback(base / "tmp"), 0700);
               EXPECT_EQ(::chown(Fallback(base / "tmp").c_str(), Nobody, Nobody), 0);
               return fs::path();
           },
           Expect::Nothing});
    Check({"a runtime folder owned by another user",
           [](const fs::path& base) {
               // The same change of owner on the runtime folder only moves the choice on to the
               // fallback, which can still be made in base/tmp.
               MakeFolder(base / "run", 0700);
               EXPECT_EQ(::chown((base / "run").c_str(), Nobody, Nobody), 0);
               return base / "run";
           },
           Expect::Fallback});
}

} // namespace
