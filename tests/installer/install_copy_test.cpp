/*
 * Installs five files from a temporary folder into a destination and checks the error code, the
 * bytes, the progress texts and what is left in the folder. Copy() runs CopyInstallFiles and
 * collects the texts; ExpectCopied() and EntriesOf() then look for wanted bytes and unwanted
 * entries. Together the cases fix an order: the sources are tested first, then the directory is
 * made, then the files go in one after another, starting with grws. Cases that depend on missing
 * permissions or a file-size limit run the copy in a child process, so the test process keeps its
 * own rights and limits.
 */
#include "installer/install_copy.h"

#include "full_folder.h"
#include "install_sources.h"
#include "resources/installer_strings.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace installer {
namespace {

using installertest::EntriesOf;
using installertest::InstallSources;
using nutrition::testing::InChild;
using nutrition::testing::ModeOf;
using nutrition::testing::ReadFileBytes;
using nutrition::testing::WriteFileBytes;
namespace fs = std::filesystem;

// In sorted order, because it is compared with EntriesOf(), which sorts. This is not the order of
// copying, where grws and gramwise.hlp come first.
const std::vector<std::string> AllFiles = {"calorie.dbt", "gramwise.hlp", "grws", "reference.db",
                                           "sample.mnu"};

/// Runs the copy and keeps every progress text it shows.
struct CopyRun {
    InstallCopyResult Result;
    std::vector<std::string> Progress;
};

// The callback writes into a local, so this relies on CopyInstallFiles showing its texts before it
// returns.
CopyRun Copy(const fs::path& from, const std::string& to) {
    CopyRun run;
    run.Result =
        CopyInstallFiles(from, to, [&](const std::string& text) { run.Progress.push_back(text); });
    return run;
}

// Looks at the given names and nothing else. An extra or leftover file goes unnoticed here, so
// tests that care also compare EntriesOf().
void ExpectCopied(const InstallSources& sources, const fs::path& to,
                  const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        EXPECT_EQ(ReadFileBytes(to / name), sources.Bytes(name)) << name;
    }
}

TEST(InstallCopy, CopiesTheFiveFilesAndNamesTheProgram) {
    // The figures below follow from the default sizes. 20000 + 3000 + 13106 + 12908 + 4000 is
    // 53014 bytes; the whole 128-byte records of the files make 19968 + 2944 + 13056 + 12800 +
    // 3968 = 52736. 5301400 / 52736 is 100.5, shown rounded as 101.
    const InstallSources sources;
    const fs::path to = sources.Destination();
    const CopyRun run = Copy(sources.Folder(), to.string());

    EXPECT_EQ(run.Result.Error, InstallError::None);
    EXPECT_EQ(run.Result.ProgramPath, (to / "grws").string());
    EXPECT_EQ(EntriesOf(to), AllFiles) << "no temporary file may stay behind";
    ExpectCopied(sources, to, AllFiles);
    // One text per 1024-byte block and one after each file's last, empty
    // read: 20 + 3 + 13 + 13 + 4 blocks.
    EXPECT_EQ(run.Progress.size(), 20u + 3u + 13u + 13u + 4u + 5u);
    // 53014 bytes copied of 52736 counted in whole records: a little over.
    EXPECT_EQ(run.Progress.back(), "101% Done");
}

TEST(InstallCopy, ShowsTheProgressAfterEveryBlock) {
    // 20480 bytes: each block is 5 percent.
    const InstallSources sources({20480, 0, 0, 0, 0});
    const CopyRun run = Copy(sources.Folder(), sources.Destination().string());

    std::vector<std::string> expected;
    // Twenty full blocks give 5, 10, ... 100. A number below ten gets a leading space, so the text
    // keeps its width up to 99.
    for (int percent = 5; percent <= 100; percent += 5) {
        expected.push_back((percent < 10 ? " " : "") + std::to_string(percent) + "% Done");
    }
    // The empty read at the end of each file shows the text again.
    expected.insert(expected.end(), 5, "100% Done");
    EXPECT_EQ(run.Progress, expected);
    EXPECT_EQ(run.Progress[0], " 5% Done");
    EXPECT_EQ(run.Progress[8], "45% Done");
}

// A record is 128 bytes, and each file is cut down to whole records on its own before the sum: 200
// bytes count as 128 and 127 bytes as 0. The bytes copied are counted in full, which is how the
// percentage passes 100.
TEST(InstallCopy, CountsOnlyWholeRecordsInTheTotal) {
    struct Case {
        std::vector<std::size_t> Sizes;
        std::vector<std::string> Progress;
    };
    const Case cases[] = {
        // 300 bytes count as 256: 300 / 256 is 117 percent.
        {{300, 0, 0, 0, 0},
         {"117% Done", "117% Done", "117% Done", "117% Done", "117% Done", "117% Done"}},
        // 512 + 128 + 0 + 128 + 0 = 768 counted; 600, 800, 900, 1100, 1100
        // copied.
        {{600, 200, 100, 200, 0},
         {"78% Done", "78% Done", "104% Done", "104% Done", "117% Done", "117% Done", "143% Done",
          "143% Done", "143% Done"}},
        // Nothing counted: no division by zero, 0 until the first byte.
        {{0, 0, 0, 0, 0}, {" 0% Done", " 0% Done", " 0% Done", " 0% Done", " 0% Done"}},
        {{0, 127, 0, 0, 0},
         {" 0% Done", "100% Done", "100% Done", "100% Done", "100% Done", "100% Done"}},
    };
    for (const Case& c : cases) {
        const InstallSources sources(c.Sizes);
        const CopyRun run = Copy(sources.Folder(), sources.Destination().string());
        EXPECT_EQ(run.Result.Error, InstallError::None);
        // The first two sizes are enough to tell the cases apart in a failure message.
        EXPECT_EQ(run.Progress, c.Progress) << c.Sizes[0] << " " << c.Sizes[1];
    }
}

// Takes away one file at a time, down to the last in the list. Even then no directory exists and
// no text was shown, so the sources must be tested before anything is made or copied.
TEST(InstallCopy, AMissingSourceStopsItBeforeTheDirectoryIsMade) {
    for (const resources::InstallFile& file : resources::InstallFiles) {
        const InstallSources sources;
        // The folder is built anew for each round, so exactly one file is missing each time.
        fs::remove(sources.Folder() / file.Name);
        const fs::path to = sources.Destination();
        const CopyRun run = Copy(sources.Folder(), to.string());

        EXPECT_EQ(run.Result.Error, InstallError::SourceFile) << file.Name;
        EXPECT_FALSE(fs::exists(to)) << file.Name;
        EXPECT_TRUE(run.Progress.empty()) << file.Name;
    }
}

// On Linux a folder can be opened for reading without an error, so a successful open alone does
// not prove that a source is usable. As with a missing file, this must come out before the
// destination is made.
TEST(InstallCopy, AFolderInPlaceOfASourceIsASourceError) {
    const InstallSources sources;
    fs::remove(sources.Folder() / "sample.mnu");
    fs::create_directory(sources.Folder() / "sample.mnu");
    EXPECT_EQ(Copy(sources.Folder(), sources.Destination().string()).Result.Error,
              InstallError::SourceFile);
    EXPECT_FALSE(fs::exists(sources.Destination()));
}

TEST(InstallCopy, UsesAnExistingDirectoryAsItIs) {
    const InstallSources sources;
    const fs::path to = sources.Destination();
    // The mode set below is unlike the usual 0755, so a copy that made the directory again or
    // reset its mode would show.
    fs::create_directory(to);
    ::chmod(to.c_str(), 0750);
    WriteFileBytes(to / "notes.txt", {1, 2, 3});

    EXPECT_EQ(Copy(sources.Folder(), to.string()).Result.Error, InstallError::None);
    ExpectCopied(sources, to, AllFiles);
    EXPECT_EQ(ReadFileBytes(to / "notes.txt"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(ModeOf(to), 0750u);
}

TEST(InstallCopy, ADirectoryThatCannotBeMadeStopsItBeforeAnyCopy) {
    const InstallSources sources;
    // A plain file that serves twice below: as the destination itself and as its parent.
    WriteFileBytes(sources.Destination("a-file"), {7});
    const std::string cases[] = {
        "",                                                     // nothing typed
        (sources.Destination("missing") / "gramwise").string(), // one level only
        sources.Destination("a-file").string(),                 // a file in the way
        (sources.Destination("a-file") / "gramwise").string(),
    };
    for (const std::string& directory : cases) {
        const CopyRun run = Copy(sources.Folder(), directory);
        EXPECT_EQ(run.Result.Error, InstallError::CreateDirectory) << directory;
        EXPECT_TRUE(run.Progress.empty()) << directory;
    }
    // The missing parent must not have been made on the way to the error, and the file in the way
    // must keep its byte.
    EXPECT_FALSE(fs::exists(sources.Destination("missing")));
    EXPECT_EQ(ReadFileBytes(sources.Destination("a-file")), std::vector<std::uint8_t>{7});
}

// One slash goes, not all of them: "/srv/gw//" keeps its first. The rule has no exception for the
// root, so "/" becomes empty, and an empty text stays as it is.
TEST(InstallCopy, TakesTheDirectoryTextWithoutOneTrailingSlash) {
    struct Case {
        const char* Typed;
        const char* Used;
    };
    const Case cases[] = {
        {"/home/ann/gramwise/", "/home/ann/gramwise"},
        {"/home/ann/gramwise", "/home/ann/gramwise"},
        {"/srv/gw//", "/srv/gw/"},
        {"/", ""},
        {"", ""},
        {"rel/", "rel"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InstallDirectoryOf(c.Typed), c.Used) << c.Typed;
    }
}

TEST(InstallCopy, UsesPathsAsTyped) {
    // Not cut to any length and no character changed: a long name with
    // spaces and non-ASCII letters.
    const InstallSources sources;
    // The accented letters are written as UTF-8 bytes. The escapes can stand next to "t" and a
    // space because neither is a hex digit, which would be taken into the escape. The name is 136
    // bytes long, below the usual limit of 255 for one path component.
    const std::string name = "Gram wise \xc3\xa9t\xc3\xa9 " + std::string(120, 'x');
    const fs::path to = sources.Destination(name);
    const CopyRun run = Copy(sources.Folder(), to.string());
    ASSERT_EQ(run.Result.Error, InstallError::None);
    EXPECT_EQ(run.Result.ProgramPath, to.string() + "/grws");
    ExpectCopied(sources, to, AllFiles);
}

TEST(InstallCopy, InstallsFromReadOnlySources) {
    // An ordinary user (the one an installer runs as) and sources that no one
    // may write, in a folder no one may write: a read-write open would fail.
    const InstallSources sources;
    for (const resources::InstallFile& file : resources::InstallFiles) {
        ::chmod((sources.Folder() / file.Name).c_str(), 0444);
    }
    ::chmod(sources.Folder().c_str(), 0555);
    // The unprivileged child has to make the destination itself, so it needs a parent folder that
    // anyone may write.
    const fs::path parent = sources.Destination("home");
    fs::create_directory(parent);
    ::chmod(parent.c_str(), 0777);
    const fs::path to = parent / "gramwise";

    // Root passes over mode bits, so as root the test would prove nothing; hence the unprivileged
    // child. It hands back a plain int, so the error is cast here and compared as an int below.
    const int error =
        InChild([&] { return static_cast<int>(Copy(sources.Folder(), to.string()).Result.Error); },
                /*unprivileged=*/true);
    EXPECT_EQ(error, static_cast<int>(InstallError::None));
    ExpectCopied(sources, to, AllFiles);
}

TEST(InstallCopy, KeepsTheUsersDataAndReplacesTheProgram) {
    const InstallSources sources;
    const fs::path to = sources.Destination();
    // A copy into an empty place, kept for its progress texts, which the second copy must match.
    const CopyRun fresh = Copy(sources.Folder(), sources.Destination("fresh").string());
    fs::create_directory(to);
    // 13000 bytes against the 13106 of the installation file, so the user's table differs from the
    // new one in length as well as in content.
    const std::vector<std::uint8_t> foods = nutrition::testing::RandomBytes(13000, 99);
    const std::vector<std::uint8_t> menu = nutrition::testing::RandomBytes(12908, 98);
    WriteFileBytes(to / "calorie.dbt", foods);
    WriteFileBytes(to / "sample.mnu", menu);
    WriteFileBytes(to / "grws", {1, 2, 3});
    WriteFileBytes(to / "gramwise.hlp", {4, 5, 6});
    WriteFileBytes(to / "reference.db", {7, 8, 9});

    const CopyRun again = Copy(sources.Folder(), to.string());
    ASSERT_EQ(again.Result.Error, InstallError::None);
    EXPECT_EQ(ReadFileBytes(to / "calorie.dbt"), foods);
    EXPECT_EQ(ReadFileBytes(to / "sample.mnu"), menu);
    // The reference table is the program's, not the user's: always the new.
    ExpectCopied(sources, to, {"grws", "gramwise.hlp", "reference.db"});
    // The mode is the installer's own less the umask, so this figure counts on the test running
    // with a umask of 022.
    EXPECT_EQ(ModeOf(to / "grws"), 0755u);
    // The kept files are still read and counted: the progress runs as on a
    // fresh install.
    EXPECT_EQ(again.Progress, fresh.Progress);
    EXPECT_EQ(EntriesOf(to), AllFiles);
}

TEST(InstallCopy, ARunningProgramKeepsTheFileItWasStartedFrom) {
    const InstallSources sources;
    const fs::path to = sources.Destination();
    fs::create_directory(to);
    // Longer than the new program's 20000 bytes, so writing over the file in place would change
    // its length or its start.
    const std::vector<std::uint8_t> old = nutrition::testing::RandomBytes(30000, 5);
    WriteFileBytes(to / "grws", old);
    // An open descriptor stands in for the running program. It stays with the old file even after
    // another file has taken over the name.
    const int running = ::open((to / "grws").c_str(), O_RDONLY);
    ASSERT_GE(running, 0);

    ASSERT_EQ(Copy(sources.Folder(), to.string()).Result.Error, InstallError::None);
    // One byte more than the old file, so that a file that had grown would be seen too.
    std::vector<std::uint8_t> seen(old.size() + 1);
    const ssize_t got = ::pread(running, seen.data(), seen.size(), 0);
    ::close(running);
    // A failed pread gives -1, which as a size would be enormous. Taken as 0 it leaves an empty
    // buffer, and the comparison fails in the ordinary way.
    seen.resize(static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    EXPECT_EQ(seen, old) << "the old file must be replaced, not written over";
    ExpectCopied(sources, to, {"grws"});
}

TEST(InstallCopy, InstallingIntoTheInstallationFolderLosesNothing) {
    const InstallSources sources;
    // Read before the copy, because afterwards the sources and the destination files are the same
    // files.
    const std::vector<std::uint8_t> program = sources.Bytes("grws");
    const std::vector<std::uint8_t> foods = sources.Bytes("calorie.dbt");
    EXPECT_EQ(Copy(sources.Folder(), sources.Folder().string()).Result.Error, InstallError::None);
    EXPECT_EQ(sources.Bytes("grws"), program);
    EXPECT_EQ(sources.Bytes("calorie.dbt"), foods);
    EXPECT_EQ(EntriesOf(sources.Folder()), AllFiles);
}

TEST(InstallCopy, ADestinationThatCannotBeReplacedIsADestinationError) {
    const InstallSources sources;
    const fs::path to = sources.Destination();
    // A folder with something in it can neither be replaced by renaming a file over it nor be
    // removed as an empty one.
    fs::create_directories(to / "gramwise.hlp" / "inside");

    const CopyRun run = Copy(sources.Folder(), to.string());
    EXPECT_EQ(run.Result.Error, InstallError::DestinationFile);
    // The program went in before; the copy stopped at the help file, and its
    // temporary file is gone.
    ExpectCopied(sources, to, {"grws"});
    // The three files that come after the help file in the order of copying are absent: the first
    // failure ends the run.
    EXPECT_EQ(EntriesOf(to), (std::vector<std::string>{"gramwise.hlp", "grws"}));
}

// The directory exists already, so making it is not what fails; the first file that has to be
// created in it is. Root could write there all the same, hence the unprivileged child.
TEST(InstallCopy, AFolderTheUserMayNotWriteIsADestinationError) {
    const InstallSources sources;
    const fs::path to = sources.Destination();
    fs::create_directory(to);
    ::chmod(to.c_str(), 0555);
    const int error =
        InChild([&] { return static_cast<int>(Copy(sources.Folder(), to.string()).Result.Error); },
                /*unprivileged=*/true);
    EXPECT_EQ(error, static_cast<int>(InstallError::DestinationFile));
    EXPECT_TRUE(EntriesOf(to).empty());
}

TEST(InstallCopy, AWriteCutShortIsADestinationError) {
    // The file-size limit makes the kernel cut a write short and refuse the
    // next, as a full disk does.
    const InstallSources sources({20000, 3000, 13106, 12908, 4000});
    const fs::path to = sources.Destination();
    fs::create_directory(to);
    WriteFileBytes(to / "grws", {9, 9, 9});
    const int error = InChild([&] {
        // By default SIGXFSZ kills the process at the limit. Ignored, it lets the write fail with
        // an error that the copy can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{10000, 10000};
        // Should the limit not be set, the child returns 101 and the comparison below fails with
        // that number, instead of the copy running without a limit.
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return 101;
        }
        return static_cast<int>(Copy(sources.Folder(), to.string()).Result.Error);
    });
    EXPECT_EQ(error, static_cast<int>(InstallError::DestinationFile));
    // The old program stays whole and no half-written file is left.
    EXPECT_EQ(ReadFileBytes(to / "grws"), (std::vector<std::uint8_t>{9, 9, 9}));
    EXPECT_EQ(EntriesOf(to), std::vector<std::string>{"grws"});
}

TEST(InstallCopy, AFullDiskIsADestinationErrorAsRoot) {
    // The program is made much larger here so that it does not fit even into the room the removed
    // filler leaves.
    const InstallSources sources({100000, 3000, 13106, 12908, 4000});
    struct Case {
        const char* Label;
        bool RoomForAPart; // the filler removed: the program's copy runs out
        std::vector<std::string> Left;
    };
    const Case cases[] = {
        {"no room at all", false, {testsupport::FullFolder::FillerName()}},
        {"room for part of the program", true, {}},
    };
    for (const Case& c : cases) {
        // A new full folder for each case, since one of them removes the filler.
        testsupport::FullFolder full;
        // Where such a folder cannot be set up, the whole test is skipped with the reason, not
        // just this case.
        if (!full.WhyNot().empty()) {
            GTEST_SKIP() << full.WhyNot();
        }
        if (c.RoomForAPart) {
            fs::remove(full.Path() / testsupport::FullFolder::FillerName());
        }
        const CopyRun run = Copy(sources.Folder(), full.Path().string());
        EXPECT_EQ(run.Result.Error, InstallError::DestinationFile) << c.Label;
        // The half-written program is removed.
        EXPECT_EQ(EntriesOf(full.Path()), c.Left) << c.Label;
    }
}

} // namespace
} // namespace installer
