// Data files that are damaged or far too large: how much of them is read, how
// many bytes the read leaves out, and how such a file is kept under another
// name before a save writes over it.
#include "nutrition/data_file.h"

#include "nutrition_test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace nutrition {
namespace {

using testing::RandomBytes;
using testing::ReadFileBytes;
using testing::TempDirectory;
using testing::WriteFileBytes;

namespace fs = std::filesystem;

constexpr std::uint64_t OneTerabyte = std::uint64_t{1} << 40;

FileIdentity IdentityOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

// How many bytes the reads of a file took in all.
struct CountedRead {
    std::uint64_t bytes = 0;
    ReadFunction Function() {
        return [this](int fd, void* buffer, std::size_t size) {
            const ssize_t got = ::read(fd, buffer, size);
            bytes += got > 0 ? static_cast<std::uint64_t>(got) : 0;
            return got;
        };
    }
};

TEST(DamagedDataFile, TheReadCountsTheBytesItLeavesOut) {
    // One row per kind of damage; the count is worked out by hand from the
    // layout: 12 header bytes, 28 meals of 461, foods of 62.
    struct Case {
        const char* what;
        std::size_t length;
        std::uint64_t leftOut;
    };
    const std::size_t full = 12920 + 62 * std::size_t{16380};
    const Case cases[] = {
        {"empty", 0, 0},
        {"inside the header", 5, 5},
        {"inside the sixth meal", 12 + 461 * 5 + 200, 200},
        {"one byte short of the foods", 12919, 460},
        {"no foods", 12920, 0},
        {"a torn first food", 12920 + 61, 61},
        {"three foods and a torn one", 12920 + 62 * 3 + 61, 61},
        {"a 5,000-byte file", 5000, 5000 - 12 - 461 * 10},
        {"a full list", full, 0},
        {"a full list and a byte", full + 1, 1},
        {"120 foods past a full list", full + 62 * 120, 62 * 120},
    };
    const std::vector<std::uint8_t> whole = RandomBytes(full + 62 * 120, 3);
    TempDirectory dir;
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> bytes(whole.begin(),
                                              whole.begin() + static_cast<long>(c.length));
        EXPECT_EQ(ParseDataFile(bytes).BytesLeftOut, c.leftOut) << c.what << ", parsed";
        WriteFileBytes(dir / "calorie.dbt", bytes);
        const auto read = ReadDataFile(dir / "calorie.dbt");
        ASSERT_TRUE(read.has_value()) << c.what;
        EXPECT_EQ(read->BytesLeftOut, c.leftOut) << c.what << ", read";
        EXPECT_EQ(read->Identity, IdentityOf(dir / "calorie.dbt")) << c.what;
    }
}

TEST(DamagedDataFile, ASparseTerabyteFileReadsAFullListAndNoMore) {
    TempDirectory dir;
    const fs::path path = dir / "calorie.dbt";
    std::vector<std::uint8_t> head = RandomBytes(12920 + 62 * 2, 8);
    WriteFileBytes(path, head);
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(OneTerabyte)), 0);

    CountedRead counted;
    const auto read = ReadDataFile(path, counted.Function());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Foods.Count(), 16380);
    EXPECT_EQ(read->BytesLeftOut, OneTerabyte - 12920 - 62 * std::uint64_t{16380});
    // The head, a full list, and the one byte that tells there is more.
    EXPECT_EQ(counted.bytes, 12920 + 62 * std::uint64_t{16380} + 1);
}

TEST(DamagedDataFile, TheKeptNameSaysWhatAndWhenAndIsNeverTaken) {
    const char* keptZone = std::getenv("TZ");
    const std::string zone = keptZone != nullptr ? keptZone : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    TempDirectory dir;
    const std::time_t when = 1798764123; // 2027-01-01 00:42:03 UTC
    const fs::path first = dir / "calorie.dbt.damaged-20270101-004203";
    EXPECT_EQ(DamagedKeepName(dir / "calorie.dbt", when), first);
    WriteFileBytes(first, {1});
    EXPECT_EQ(DamagedKeepName(dir / "calorie.dbt", when),
              dir / "calorie.dbt.damaged-20270101-004203-2");
    if (keptZone != nullptr) {
        ::setenv("TZ", zone.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

// A damaged data file of size random bytes, and the name it is to be kept as.
struct DamagedFileIn {
    DamagedFileIn(std::size_t size, std::uint32_t seed) : bytes(RandomBytes(size, seed)) {
        WriteFileBytes(data, bytes);
        damaged = {IdentityOf(data), dir / "calorie.dbt.damaged-x", size};
    }
    TempDirectory dir;
    fs::path data = dir / "calorie.dbt";
    std::vector<std::uint8_t> bytes;
    DamagedDataFile damaged;
};

TEST(DamagedDataFile, KeepingLinksTheFileOnceAndNeverCopies) {
    const DamagedFileIn file(5000, 2);
    const fs::path& data = file.data;
    const DamagedDataFile& damaged = file.damaged;

    ASSERT_TRUE(KeepDamagedDataFile(data, damaged));
    // The same file under two names: no byte was copied.
    EXPECT_EQ(IdentityOf(damaged.KeepAs), damaged.Identity);
    EXPECT_EQ(IdentityOf(data), damaged.Identity);
    // Asked again (a second save before the first replaced the file), it is
    // already kept.
    EXPECT_TRUE(KeepDamagedDataFile(data, damaged));

    // Once a save has replaced the data file, nothing more is kept: the new
    // file is not linked over the old one.
    ASSERT_EQ(SaveFileSafely(data, std::vector<std::uint8_t>(12920, 0)), SaveError::None);
    fs::remove(damaged.KeepAs);
    EXPECT_TRUE(KeepDamagedDataFile(data, damaged));
    EXPECT_FALSE(fs::exists(damaged.KeepAs));
}

TEST(DamagedDataFile, ANameTakenByAnotherFileIsNeverWrittenOver) {
    TempDirectory dir;
    const fs::path data = dir / "calorie.dbt";
    WriteFileBytes(data, RandomBytes(5000, 2));
    const DamagedDataFile damaged{IdentityOf(data), dir / "taken", 5000};
    WriteFileBytes(damaged.KeepAs, {'m', 'i', 'n', 'e'});

    EXPECT_FALSE(KeepDamagedDataFile(data, damaged));
    EXPECT_EQ(ReadFileBytes(damaged.KeepAs), (std::vector<std::uint8_t>{'m', 'i', 'n', 'e'}));
    EXPECT_EQ(IdentityOf(data), damaged.Identity);
}

TEST(DamagedDataFile, ThroughALinkTheFileItLeadsToIsKept) {
    TempDirectory dir;
    fs::create_directory(dir / "real");
    const fs::path real = dir / "real" / "calorie.dbt";
    WriteFileBytes(real, RandomBytes(100, 6));
    const fs::path link = dir / "calorie.dbt";
    fs::create_symlink(real, link);
    const DamagedDataFile damaged{IdentityOf(real), dir / "kept", 100};

    ASSERT_TRUE(KeepDamagedDataFile(link, damaged));
    EXPECT_FALSE(fs::is_symlink(damaged.KeepAs));
    EXPECT_EQ(IdentityOf(damaged.KeepAs), IdentityOf(real));
}

// A file system without hard links (vfat answers EPERM): the file is kept by
// a rename, and a save that then fails puts it back under its own name.
TEST(DamagedDataFile, KeptByARenameItGoesBackWhenTheSaveFails) {
    const DamagedFileIn file(3000, 8);
    const fs::path& data = file.data;
    const std::vector<std::uint8_t>& bytes = file.bytes;
    const DamagedDataFile& damaged = file.damaged;
    const LinkFunction noLinks = [](const char*, const char*) {
        errno = EPERM;
        return -1;
    };

    ASSERT_TRUE(KeepDamagedDataFile(data, damaged, noLinks));
    EXPECT_FALSE(fs::exists(data));
    EXPECT_EQ(IdentityOf(damaged.KeepAs), damaged.Identity);

    UndoKeepDamagedDataFile(data, damaged);
    EXPECT_EQ(ReadFileBytes(data), bytes);
    EXPECT_EQ(IdentityOf(data), damaged.Identity);
    EXPECT_FALSE(fs::exists(damaged.KeepAs));

    // A file that took the name meanwhile is never written over: the kept
    // one stays where it is.
    ASSERT_TRUE(KeepDamagedDataFile(data, damaged, noLinks));
    WriteFileBytes(data, {'n', 'e', 'w'});
    UndoKeepDamagedDataFile(data, damaged);
    EXPECT_EQ(ReadFileBytes(data), (std::vector<std::uint8_t>{'n', 'e', 'w'}));
    EXPECT_EQ(ReadFileBytes(damaged.KeepAs), bytes);
}

// A kill between the keeping and the save leaves the data file with a kept
// name beside it; only such names go, never another file or another name.
TEST(DamagedDataFile, AKeptNameLeftByAnInterruptedSaveIsRemoved) {
    TempDirectory dir;
    const fs::path data = dir / "calorie.dbt";
    const std::vector<std::uint8_t> bytes = RandomBytes(3000, 9);
    WriteFileBytes(data, bytes);
    fs::create_hard_link(data, dir / "calorie.dbt.damaged-20270101-004203");
    fs::create_hard_link(data, dir / "calorie.dbt.damaged-20270101-004203-2");
    fs::create_hard_link(data, dir / "second.dbt");
    WriteFileBytes(dir / "calorie.dbt.damaged-20261231-235959", {'o', 'l', 'd'});

    RemoveInterruptedKeeps(data);
    EXPECT_EQ(ReadFileBytes(data), bytes);
    EXPECT_FALSE(fs::exists(dir / "calorie.dbt.damaged-20270101-004203"));
    EXPECT_FALSE(fs::exists(dir / "calorie.dbt.damaged-20270101-004203-2"));
    EXPECT_TRUE(fs::exists(dir / "second.dbt")) << "a link of the user's own";
    EXPECT_EQ(ReadFileBytes(dir / "calorie.dbt.damaged-20261231-235959"),
              (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    EXPECT_EQ(fs::hard_link_count(data), 2U);
}

// Through a symbolic link to a kept name, that name is the data file's only
// one, and stays.
TEST(DamagedDataFile, TheNameALinkLeadsToIsNeverRemoved) {
    TempDirectory dir;
    const fs::path real = dir / "calorie.dbt.damaged-mine";
    WriteFileBytes(real, RandomBytes(100, 10));
    fs::create_symlink("calorie.dbt.damaged-mine", dir / "calorie.dbt");

    RemoveInterruptedKeeps(dir / "calorie.dbt");
    EXPECT_TRUE(fs::exists(real));
}

} // namespace
} // namespace nutrition
