/*
 * Drives SafeWriter against real files in temporary folders and judges it by what the folder holds
 * afterwards: bytes, modes and entry names. A test opens a writer on a target, feeds it data and
 * then either commits it or lets it go out of scope. The old target must stay readable until the
 * commit, and no temporary may outlive its writer. Tests that change the umask, a resource limit
 * or the user run the writer inside a child and pass its outcome back as a number.
 */
#include "nutrition/safe_writer.h"

#include "nutrition_test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nutrition {
namespace {

using testing::InChild;
using testing::ModeOf;
using testing::RandomBytes;
using testing::ReadFileBytes;
using testing::TempDirectory;
using testing::WriteFileBytes;

namespace fs = std::filesystem;

// Writes bytes in blocks of blockSize, as the installer's copy does.
bool WriteInBlocks(SafeWriter& writer, std::span<const std::uint8_t> bytes, std::size_t blockSize) {
    // blockSize must be above zero, or the span never gets shorter. With 10000 bytes and blocks of
    // 1024 this makes nine full blocks and a last one of 784.
    while (!bytes.empty()) {
        const std::size_t size = std::min(blockSize, bytes.size());
        if (!writer.Write(bytes.first(size))) {
            return false;
        }
        bytes = bytes.subspan(size);
    }
    return true;
}

TEST(SafeWriter, TheTargetChangesOnlyAtTheCommit) {
    TempDirectory dir;
    const std::vector<std::uint8_t> old = RandomBytes(3000, 20);
    const std::vector<std::uint8_t> next = RandomBytes(10000, 21);
    WriteFileBytes(dir / "grws", old);
    {
        // The inner scope ends the writer's life before the final checks, so the last listing also
        // covers what its destructor does.
        SafeWriter writer(dir / "grws", 0600);
        ASSERT_TRUE(writer.Created());
        ASSERT_TRUE(WriteInBlocks(writer, next, 1024));

        // Halfway: the old file and one temporary beside it.
        EXPECT_EQ(ReadFileBytes(dir / "grws"), old);
        const std::vector<std::string> entries = dir.Entries();
        ASSERT_EQ(entries.size(), 2u);
        // Index 0 has to be the temporary: its leading dot sorts before the g of the target.
        EXPECT_EQ(entries[0].substr(0, 6), ".grws.");
        // The prefix ".grws." takes six characters and six more follow it, which gives 12.
        EXPECT_EQ(entries[0].size(), 12u);
        EXPECT_TRUE(IsSafeWriterTemporary(entries[0], "grws"));

        ASSERT_TRUE(writer.Commit());
    }
    EXPECT_EQ(ReadFileBytes(dir / "grws"), next);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"grws"});
}

TEST(SafeWriter, DroppedUncommittedItLeavesNothingBehind) {
    TempDirectory dir;
    const std::vector<std::uint8_t> old = RandomBytes(500, 22);
    WriteFileBytes(dir / "sample.mnu", old);
    {
        SafeWriter writer(dir / "sample.mnu", 0666);
        ASSERT_TRUE(writer.Created());
        // The scope ends here without a commit, so removing the temporary is left to the
        // destructor.
        ASSERT_TRUE(writer.Write(RandomBytes(2000, 23)));
    }
    {
        // A new file that is never committed is never made.
        SafeWriter writer(dir / "gramwise.hlp", 0666);
        ASSERT_TRUE(writer.Created());
    }
    EXPECT_EQ(ReadFileBytes(dir / "sample.mnu"), old);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"sample.mnu"});
}

TEST(SafeWriter, TheCreationModeLosesTheUmaskBits) {
    struct Case {
        mode_t umask;
        mode_t requested;
        mode_t made;
    };
    // Each expected mode is requested & ~umask: 0666 under 022 gives 0644, and a mask of 0 leaves
    // 0640 as it is.
    const Case cases[] = {
        {022, 0777, 0755}, {077, 0777, 0700}, {022, 0666, 0644},
        {077, 0666, 0600}, {002, 0666, 0664}, {0, 0640, 0640},
    };
    for (const Case& c : cases) {
        TempDirectory dir;
        // The mask is the child's own, so the test leaves this process's be.
        const int result = InChild([&] {
            ::umask(c.umask);
            SafeWriter writer(dir / "grws", c.requested);
            return writer.Write(RandomBytes(100, 24)) && writer.Commit() ? 0 : 1;
        });
        // Without a committed file there is no mode to read, so a failed child ends the test here.
        ASSERT_EQ(result, 0) << std::oct << c.umask << " " << c.requested;
        EXPECT_EQ(ModeOf(dir / "grws"), c.made) << std::oct << c.umask << " " << c.requested;
    }
}

TEST(SafeWriter, SetModeIsExactWhateverTheUmask) {
    TempDirectory dir;
    const int result = InChild([&] {
        ::umask(077);
        // A umask of 077 would cut 0664 down to 0600, and 0600 is also the mode asked for here.
        // The 0664 found later can therefore come only from SetMode.
        SafeWriter writer(dir / "calorie.dbt", 0600);
        return writer.SetMode(0664) && writer.Commit() ? 0 : 1;
    });
    ASSERT_EQ(result, 0);
    EXPECT_EQ(ModeOf(dir / "calorie.dbt"), 0664u);
}

TEST(SafeWriter, ALinkAtTheTargetIsReplacedNotFollowed) {
    TempDirectory dir;
    const std::vector<std::uint8_t> linked = RandomBytes(300, 25);
    WriteFileBytes(dir / "elsewhere", linked);
    // The link text is relative, so it resolves from the link's own folder to the file written
    // above.
    fs::create_symlink("elsewhere", dir / "grws");
    const std::vector<std::uint8_t> next = RandomBytes(400, 26);

    SafeWriter writer(dir / "grws", 0644);
    ASSERT_TRUE(writer.Write(next));
    ASSERT_TRUE(writer.Commit());

    EXPECT_FALSE(fs::is_symlink(dir / "grws"));
    EXPECT_EQ(ReadFileBytes(dir / "grws"), next);
    EXPECT_EQ(ReadFileBytes(dir / "elsewhere"), linked);
}

// --- failures made real -------------------------------------------------

TEST(SafeWriterFailure, AFileSizeLimitFailsTheWriteAndTheCommit) {
    TempDirectory dir;
    const std::vector<std::uint8_t> old = RandomBytes(1000, 27);
    WriteFileBytes(dir / "grws", old);
    // The limit makes the kernel cut a write short and then refuse it, as a
    // full disk would.
    const int result = InChild([&] {
        // SIGXFSZ ends a process by default. Ignored, it lets the write return an error that the
        // writer can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // Nineteen blocks of 1024 make 19456 bytes, so the twentieth has room for only 544 before
        // the limit. The limit is set in the child because a lowered hard limit cannot be raised
        // again without privilege.
        const rlimit limit{20000, 20000};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return 101;
        }
        SafeWriter writer(dir / "grws", 0755);
        // Each step returns its own number, so a failing result tells which one went wrong.
        if (!writer.Created()) {
            return 102;
        }
        if (WriteInBlocks(writer, RandomBytes(50000, 28), 1024)) {
            return 103;
        }
        // Later blocks and the commit are refused too: a cut file never
        // takes the target's place.
        if (writer.Write(RandomBytes(10, 29)) || writer.Commit()) {
            return 104;
        }
        return 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadFileBytes(dir / "grws"), old);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"grws"});
}

TEST(SafeWriterFailure, AFolderThatCannotBeWrittenMakesNoWriter) {
    TempDirectory dir;
    const std::vector<std::uint8_t> old = RandomBytes(1000, 30);
    WriteFileBytes(dir / "calorie.dbt", old);
    // The file itself is writable by everyone, so a refusal can come only from the folder, whose
    // 0555 allows listing and searching but no new entries.
    ASSERT_EQ(::chmod((dir / "calorie.dbt").c_str(), 0666), 0);
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0555), 0);
    // Root writes anywhere, so the child drops to another user.
    const int result = InChild(
        [&] {
            SafeWriter writer(dir / "calorie.dbt", 0666);
            if (writer.Created()) {
                return 1;
            }
            return !writer.Write(RandomBytes(10, 31)) && !writer.Commit() ? 0 : 2;
        },
        /*unprivileged=*/true);
    // Write permission comes back before the checks, since entries cannot be removed from a 0555
    // folder.
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadFileBytes(dir / "calorie.dbt"), old);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"calorie.dbt"});
}

TEST(SafeWriterFailure, AMissingFolderOrAFolderAsTargetFails) {
    TempDirectory dir;
    fs::create_directory(dir / "folder");
    {
        // The temporary belongs beside the target, so with no such folder the writer fails at
        // creation, before any commit.
        SafeWriter writer(dir / "missing" / "grws", 0755);
        EXPECT_FALSE(writer.Created());
    }
    {
        // The temporary file is made, but a file cannot be renamed over a
        // folder: the commit fails and takes its temporary file away.
        SafeWriter writer(dir / "folder", 0644);
        ASSERT_TRUE(writer.Created());
        ASSERT_TRUE(writer.Write(RandomBytes(10, 32)));
        EXPECT_FALSE(writer.Commit());
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"folder"});
}

} // namespace
} // namespace nutrition
