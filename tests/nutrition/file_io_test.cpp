#include "nutrition/file_io.h"

#include "nutrition_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace nutrition {
namespace {

using testing::InChild;
using testing::ModeOf;
using testing::Nobody;
using testing::RandomBytes;
using testing::ReadFileBytes;
using testing::TempDirectory;
using testing::WriteFileBytes;

namespace fs = std::filesystem;

TEST(ReadWholeFile, GivesTheBytesOrNothingWhenItCannotOpen) {
    TempDirectory dir;
    const std::vector<std::uint8_t> content = RandomBytes(200000, 4);
    WriteFileBytes(dir / "data", content);
    WriteFileBytes(dir / "empty", {});
    fs::create_directory(dir / "folder");

    EXPECT_EQ(ReadWholeFile(dir / "data"), content);
    EXPECT_EQ(ReadWholeFile(dir / "empty"), std::vector<std::uint8_t>{});
    EXPECT_EQ(ReadWholeFile(dir / "missing"), std::nullopt);
    EXPECT_EQ(ReadWholeFile(dir / "folder"), std::nullopt);
}

// Something that is not a plain file, made ready at a path; a folder, a pipe
// with or without a writer holding it open, a socket, a device.
struct NotAFile {
    const char* kind;
    std::function<fs::path(const TempDirectory&)> make;
};

fs::path MakeFolder(const TempDirectory& dir) {
    fs::create_directory(dir / "folder");
    return dir / "folder";
}

fs::path MakeFifo(const TempDirectory& dir) {
    EXPECT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    return dir / "fifo";
}

// A pipe that a writer keeps open with bytes waiting: read to its end, it
// would never end. The writer's descriptor stays open until the process ends.
fs::path MakeFifoWithWriter(const TempDirectory& dir) {
    const fs::path fifo = MakeFifo(dir);
    const int writer = ::open(fifo.c_str(), O_RDWR | O_CLOEXEC);
    EXPECT_GE(writer, 0);
    EXPECT_EQ(::write(writer, "abc", 3), 3);
    return fifo;
}

fs::path MakeSocket(const TempDirectory& dir) {
    const fs::path path = dir / "socket";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    EXPECT_LT(path.string().size(), sizeof address.sun_path);
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::listen(listener, 1), 0);
    return path;
}

TEST(ReadWholeFile, RefusesWhatIsNotAPlainFileWithoutWaitingOrReading) {
    const NotAFile kinds[] = {
        {"folder", MakeFolder},
        {"named pipe without a writer", MakeFifo},
        {"named pipe with a writer", MakeFifoWithWriter},
        {"socket", MakeSocket},
        {"endless device", [](const TempDirectory&) { return fs::path("/dev/zero"); }},
        {"empty device", [](const TempDirectory&) { return fs::path("/dev/null"); }},
    };
    for (const NotAFile& kind : kinds) {
        TempDirectory dir;
        const fs::path path = kind.make(dir);
        // In a child, so that a read that waits for ever is ended by the
        // alarm and counts as a failure instead of stopping the whole run.
        const int result = InChild([&path] {
            ::alarm(60);
            int reads = 0;
            const auto bytes =
                ReadWholeFile(path, [&reads](int fd, void* buffer, std::size_t size) {
                    // /dev/zero would fill the memory: stop it well before.
                    return ++reads > 16 ? ssize_t{-1} : ::read(fd, buffer, size);
                });
            return bytes.has_value() ? 1 : reads > 0 ? 2 : 0;
        });
        EXPECT_EQ(result, 0) << kind.kind
                             << " (1: read as a file, 2: read from, -1: stuck or crashed)";
    }
}

// Reads through the system's read at most 64 KiB at a time, as a read may
// answer with less than was asked, failing the call numbered failAt (from 1)
// with error, once.
ReadFunction FailingRead(int failAt, int error) {
    return [failAt, error, calls = 0](int fd, void* buffer, std::size_t size) mutable {
        if (++calls == failAt) {
            errno = error;
            return ssize_t{-1};
        }
        return ::read(fd, buffer, std::min<std::size_t>(size, 65536));
    };
}

TEST(ReadWholeFile, AReadErrorBeforeTheEndIsAFileThatCannotBeRead) {
    TempDirectory dir;
    // Three and a bit blocks of 64 KiB.
    const std::vector<std::uint8_t> content = RandomBytes(200000, 11);
    WriteFileBytes(dir / "data", content);

    struct Case {
        int failAt;
        int error;
        std::optional<std::vector<std::uint8_t>> expected;
    };
    const Case cases[] = {
        {1, EIO, std::nullopt},    // nothing read yet
        {2, EIO, std::nullopt},    // after the first block
        {4, EIO, std::nullopt},    // after the last full block, before the short one
        {5, EIO, std::nullopt},    // in place of the end of the file
        {2, EISDIR, std::nullopt}, // any error, not only EIO
        {2, EINTR, content},       // an interrupted read is tried again
        {6, EIO, content},         // the end was seen before the error could come
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadWholeFile(dir / "data", FailingRead(c.failAt, c.error)), c.expected)
            << "read " << c.failAt << " fails with " << c.error;
    }
    EXPECT_EQ(ReadFileBytes(dir / "data"), content);
}

// The length is taken before reading; bytes added after that are read too.
TEST(ReadWholeFile, AFileThatGrowsWhileItIsReadIsReadToItsEnd) {
    TempDirectory dir;
    const std::vector<std::uint8_t> first = RandomBytes(1000, 3);
    const std::vector<std::uint8_t> added = RandomBytes(70000, 4);
    WriteFileBytes(dir / "data", first);
    bool grown = false;
    const auto bytes = ReadWholeFile(dir / "data", [&](int fd, void* buffer, std::size_t size) {
        if (!grown) {
            grown = true;
            std::vector<std::uint8_t> whole = first;
            whole.insert(whole.end(), added.begin(), added.end());
            WriteFileBytes(dir / "data", whole);
        }
        return ::read(fd, buffer, size);
    });
    std::vector<std::uint8_t> expected = first;
    expected.insert(expected.end(), added.begin(), added.end());
    EXPECT_EQ(bytes, expected);
}

TEST(ReadFileHead, ReadsNoMoreThanItsLimit) {
    TempDirectory dir;
    const std::vector<std::uint8_t> content = RandomBytes(100000, 5);
    WriteFileBytes(dir / "data", content);
    struct Case {
        std::size_t limit;
        std::size_t got;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{12908, 12908}, Case{99999, 99999},
                         Case{100000, 100000}, Case{100001, 100000}, Case{1 << 30, 100000}}) {
        std::size_t asked = 0;
        const auto bytes =
            ReadFileHead(dir / "data", c.limit, [&](int fd, void* buffer, std::size_t size) {
                asked += size;
                return ::read(fd, buffer, size);
            });
        ASSERT_TRUE(bytes.has_value()) << c.limit;
        EXPECT_EQ(*bytes, std::vector<std::uint8_t>(content.begin(),
                                                    content.begin() + static_cast<long>(c.got)))
            << c.limit;
        // Never asked for a byte past the limit.
        EXPECT_LE(asked, c.limit + (c.limit > 100000 ? 1 : 0)) << c.limit;
    }
    // A gigabyte of holes costs what the limit allows.
    ASSERT_EQ(::truncate((dir / "data").c_str(), off_t{1} << 30), 0);
    const auto head = ReadFileHead(dir / "data", 12908);
    ASSERT_TRUE(head.has_value());
    EXPECT_EQ(head->size(), 12908u);
    EXPECT_EQ(head->capacity(), 12909u);
    // What is no plain file gives nothing, without waiting.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(ReadFileHead(dir / "pipe", 10).has_value());
    EXPECT_FALSE(ReadFileHead("/dev/zero", 10).has_value());
}

TEST(SaveFileSafely, ANewFileGetsTheUsualPermissionsLessTheUmask) {
    struct Case {
        mode_t umask;
        mode_t mode;
    };
    const Case cases[] = {{022, 0644}, {027, 0640}, {077, 0600}, {002, 0664}, {0, 0666}};
    for (const Case& c : cases) {
        TempDirectory dir;
        const std::vector<std::uint8_t> bytes = RandomBytes(12920 + 62 * 3, 1);
        const mode_t previous = ::umask(c.umask);
        const SaveError result = SaveFileSafely(dir / "calorie.dbt", bytes);
        // The save leaves the mask as it found it.
        EXPECT_EQ(::umask(previous), c.umask);

        ASSERT_EQ(result, SaveError::None) << std::oct << c.umask;
        EXPECT_EQ(ReadFileBytes(dir / "calorie.dbt"), bytes);
        EXPECT_EQ(ModeOf(dir / "calorie.dbt"), c.mode) << std::oct << c.umask;
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"calorie.dbt"});
    }
}

TEST(SaveFileSafely, ReplacesAnExistingFileKeepingItsPermissions) {
    TempDirectory dir;
    WriteFileBytes(dir / "week.mnu", RandomBytes(50000, 2));
    ASSERT_EQ(::chmod((dir / "week.mnu").c_str(), 0604), 0);
    const std::vector<std::uint8_t> bytes = RandomBytes(12908, 3);

    ASSERT_EQ(SaveFileSafely(dir / "week.mnu", bytes), SaveError::None);
    EXPECT_EQ(ReadFileBytes(dir / "week.mnu"), bytes);
    EXPECT_EQ(ModeOf(dir / "week.mnu"), 0604u);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"week.mnu"});

    // An empty file is a file too.
    ASSERT_EQ(SaveFileSafely(dir / "week.mnu", {}), SaveError::None);
    EXPECT_TRUE(ReadFileBytes(dir / "week.mnu").empty());
}

TEST(SaveFileSafely, ALinkStaysALinkAndItsFileGetsTheBytes) {
    TempDirectory dir;
    fs::create_directory(dir / "real");
    WriteFileBytes(dir / "real" / "calorie.dbt", RandomBytes(100, 5));
    fs::create_symlink("real/calorie.dbt", dir / "calorie.dbt");
    const std::vector<std::uint8_t> bytes = RandomBytes(12920, 6);

    ASSERT_EQ(SaveFileSafely(dir / "calorie.dbt", bytes), SaveError::None);
    EXPECT_TRUE(fs::is_symlink(dir / "calorie.dbt"));
    EXPECT_EQ(ReadFileBytes(dir / "real" / "calorie.dbt"), bytes);
}

TEST(SaveFileSafely, KeepsTheOwnerWhenRootSavesSomeoneElsesFile) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    TempDirectory dir;
    WriteFileBytes(dir / "calorie.dbt", RandomBytes(12920, 7));
    ASSERT_EQ(::chown((dir / "calorie.dbt").c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(::chmod((dir / "calorie.dbt").c_str(), 0664), 0);

    ASSERT_EQ(SaveFileSafely(dir / "calorie.dbt", RandomBytes(12982, 8)), SaveError::None);
    struct stat status {};
    ASSERT_EQ(::stat((dir / "calorie.dbt").c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, Nobody);
    EXPECT_EQ(status.st_gid, Nobody);
    EXPECT_EQ(status.st_mode & 07777, 0664u);
}

// Each failure below must leave the old file byte for byte and no temporary
// file behind.
class SaveFailure : public ::testing::Test {
protected:
    void SetUp() override {
        // Readable by everyone, so an unprivileged child can reach it.
        ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
        WriteFileBytes(target(), old);
    }
    void ExpectUntouched() {
        EXPECT_EQ(ReadFileBytes(target()), old);
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"calorie.dbt"});
    }
    fs::path target() const { return dir / "calorie.dbt"; }

    TempDirectory dir;
    const std::vector<std::uint8_t> old = RandomBytes(12920 + 62 * 10, 9);
    const std::vector<std::uint8_t> next = RandomBytes(12920 + 62 * 1000, 10);
};

TEST_F(SaveFailure, AFileWithoutWriteBitsIsWriteProtectedEvenForRoot) {
    for (const mode_t mode : {0444, 0555, 0400, 0000}) {
        ASSERT_EQ(::chmod(target().c_str(), mode), 0);
        EXPECT_EQ(SaveFileSafely(target(), next), SaveError::WriteProtected) << std::oct << mode;
        ASSERT_EQ(::chmod(target().c_str(), 0644), 0);
        ExpectUntouched();
    }
}

TEST_F(SaveFailure, AFileTheUserMayNotWriteIsWriteProtected) {
    // Writable by its owner, root, only; the child is someone else.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs another user to be someone else";
    }
    ASSERT_EQ(::chmod(target().c_str(), 0644), 0);
    const int result = InChild([&] { return static_cast<int>(SaveFileSafely(target(), next)); },
                               /*unprivileged=*/true);
    EXPECT_EQ(result, static_cast<int>(SaveError::WriteProtected));
    ExpectUntouched();
}

TEST_F(SaveFailure, AFolderThatCannotBeWrittenRefusesTheTemporaryFile) {
    ASSERT_EQ(::chmod(target().c_str(), 0666), 0);
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0555), 0);
    const int result = InChild([&] { return static_cast<int>(SaveFileSafely(target(), next)); },
                               /*unprivileged=*/true);
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    EXPECT_EQ(result, static_cast<int>(SaveError::CannotCreate));
    ExpectUntouched();
}

TEST_F(SaveFailure, PathsThatCannotHoldAFileAreRefused) {
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0666), 0);
    const fs::path cases[] = {
        dir / "missing" / "calorie.dbt", // no such folder
        target() / "calorie.dbt",        // a file where a folder should be
        dir / "folder",                  // a folder where the file should be
        dir / "pipe",                    // not a plain file: never replaced
    };
    for (const fs::path& path : cases) {
        EXPECT_EQ(SaveFileSafely(path, next), SaveError::CannotCreate) << path;
    }
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
    fs::remove(dir / "pipe");
    fs::remove(dir / "folder");
    ExpectUntouched();
}

TEST_F(SaveFailure, AWriteThatStopsPartWayLeavesTheOldFile) {
    // The file size limit makes the kernel cut the write short and then
    // refuse it, as a full disk would.
    const int result = InChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{20000, 20000};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return 101;
        }
        return static_cast<int>(SaveFileSafely(target(), next));
    });
    EXPECT_EQ(result, static_cast<int>(SaveError::WriteFailed));
    ExpectUntouched();

    // The same save without the limit goes through.
    EXPECT_EQ(SaveFileSafely(target(), next), SaveError::None);
    EXPECT_EQ(ReadFileBytes(target()), next);
}

// --- leftovers of interrupted saves ----------------------------------------

TEST(RemoveLeftoverTemporaries, RemovesOnlyTheSavesOwnRegularFiles) {
    TempDirectory dir;
    const std::vector<std::uint8_t> data = RandomBytes(12920, 12);
    WriteFileBytes(dir / "calorie.dbt", data);
    const std::vector<std::string> leftovers = {".calorie.dbt.AbZ019", ".calorie.dbt.zzzzzz",
                                                ".calorie.dbt.000000"};
    for (const std::string& name : leftovers) {
        WriteFileBytes(dir / name, RandomBytes(100, 13));
    }
    // Names that only look alike, and things that are no file of this user.
    const std::vector<std::string> kept = {
        ".calorie.dbt.AbZ01",   ".calorie.dbt.AbZ0199", ".calorie.dbt.AbZ-19",
        ".calorie.dbt.AbZ 19",  "calorie.dbt.AbZ019",   ".Calorie.dbt.AbZ019",
        ".calorie.dbtx.AbZ019", ".week.mnu.AbZ019",     ".calorie.dbt.Ab.019",
    };
    for (const std::string& name : kept) {
        WriteFileBytes(dir / name, {1, 2, 3});
    }
    fs::create_directory(dir / ".calorie.dbt.folder");
    fs::create_symlink("calorie.dbt", dir / ".calorie.dbt.link01");
    ASSERT_EQ(::mkfifo((dir / ".calorie.dbt.pipe01").c_str(), 0600), 0);
    WriteFileBytes(dir / ".calorie.dbt.nobody", {4});
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown((dir / ".calorie.dbt.nobody").c_str(), Nobody, Nobody), 0);
    }

    EXPECT_EQ(RemoveLeftoverTemporaries(dir / "calorie.dbt"), 3 + (root ? 0 : 1));

    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {"calorie.dbt", ".calorie.dbt.folder", ".calorie.dbt.link01",
                                     ".calorie.dbt.pipe01"});
    if (root) {
        expected.push_back(".calorie.dbt.nobody");
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.Entries(), expected);
    EXPECT_EQ(ReadFileBytes(dir / "calorie.dbt"), data);
    EXPECT_EQ(RemoveLeftoverTemporaries(dir / "calorie.dbt"), 0);
}

TEST(RemoveLeftoverTemporaries, ClearsWhatAKilledSaveLeft) {
    TempDirectory dir;
    fs::create_directory(dir / "real");
    const std::vector<std::uint8_t> data = RandomBytes(12920 + 62 * 5, 14);
    WriteFileBytes(dir / "real" / "calorie.dbt", data);
    // Through a link, as a save goes: the leftover is beside the real file.
    fs::create_symlink("real/calorie.dbt", dir / "calorie.dbt");

    // The file size limit's signal, left at its default, kills the save in
    // the middle of its write, before the rename.
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{20000, 20000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        SaveFileSafely(dir / "calorie.dbt", RandomBytes(100000, 15));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    const std::vector<std::string> entries = TempDirectory::EntriesOf(dir / "real");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].substr(0, 13), ".calorie.dbt.");

    EXPECT_EQ(RemoveLeftoverTemporaries(dir / "calorie.dbt"), 1);
    EXPECT_EQ(TempDirectory::EntriesOf(dir / "real"), std::vector<std::string>{"calorie.dbt"});
    EXPECT_EQ(ReadFileBytes(dir / "real" / "calorie.dbt"), data);
}

} // namespace
} // namespace nutrition
