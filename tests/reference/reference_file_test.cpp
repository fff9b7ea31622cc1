/*
 * Checks that the reference table opens and answers lookups, and that unusable files are turned
 * away with an exact reason. Open yields either a File or an Error that starts with the path, so
 * each test looks at one or the other before going on. Searches and lookups then go through File,
 * which reports trouble by an empty result together with LastError. The built table is shared and
 * only read: tests that need a cut, altered or locked-down file make their own in a TempDirectory.
 */
#include "reference/reference_file.h"

#include "nutrition_test_support.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nutrition::testing::InChild;
using nutrition::testing::ReadFileBytes;
using nutrition::testing::TempDirectory;
using nutrition::testing::WriteFileBytes;
using reference::ReferenceFile;

const fs::path Built = GRAMWISE_REFERENCE_DB;

/// An SQLite file made with SQLite itself, holding one table, with the
/// given application id.
void MakeOtherDatabase(const fs::path& path, int applicationId) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper, not the test that called it, and it compiles only
    // because the helper returns void.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const std::string sql =
        "CREATE TABLE t(x); PRAGMA application_id = " + std::to_string(applicationId) + ";";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST(ReferenceFile, OpensTheBuiltFileAndReadsAFood) {
    const auto opened = ReferenceFile::Open(Built);
    ASSERT_TRUE(opened.File) << opened.Error;
    EXPECT_EQ(opened.File->FoodCount(), 8789);
    ASSERT_EQ(opened.File->Nutrients().size(), 150u);
    // The source's display order starts with water and energy.
    EXPECT_EQ(opened.File->Nutrients()[0].Name, "Water");
    EXPECT_EQ(opened.File->Nutrients()[1].Number, 208);
    EXPECT_EQ(opened.File->Nutrients()[1].Unit, "kcal");

    const auto butter = opened.File->Food("01001");
    ASSERT_TRUE(butter);
    EXPECT_EQ(butter->LongName, "Butter, salted");
    EXPECT_EQ(butter->ShortName, "BUTTER,WITH SALT");
    EXPECT_EQ(butter->Group, "Dairy and Egg Products");
    ASSERT_GE(butter->Measures.size(), 2u);
    EXPECT_EQ(butter->Measures[1].Measure, "tbsp");
    EXPECT_EQ(butter->Measures[1].Grams, "14.2");
    ASSERT_EQ(butter->Per100g.size(), 150u);
    EXPECT_EQ(butter->Per100g[1], "717");
    // Every nutrient the source gives for it, no more: the rest not known.
    int known = 0;
    // Per100g runs parallel to Nutrients, so index 1 is energy in both. Its entries can be empty:
    // with 115 known, the other 35 of the 150 must be empty and not zero.
    for (const auto& value : butter->Per100g) {
        known += value ? 1 : 0;
    }
    EXPECT_EQ(known, 115); // the rows of values.tsv for 01001
    // A number that is not in the table is an ordinary empty answer, so LastError must still be
    // blank afterwards.
    EXPECT_FALSE(opened.File->Food("99999"));
    EXPECT_EQ(opened.File->LastError(), "");
}

TEST(ReferenceFile, BadFilesAreNamedWithWhy) {
    TempDirectory dir;
    const auto bytes = ReadFileBytes(Built);
    // Guards the slices below, which take the first 100 bytes and the first half.
    ASSERT_GT(bytes.size(), 1000000u);
    WriteFileBytes(dir.Path() / "cut.db",
                   std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2));
    WriteFileBytes(dir.Path() / "header-only.db",
                   std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 100));
    WriteFileBytes(dir.Path() / "empty.db", {});
    const std::string text = "name\tndb\nMilk\t01077\n";
    WriteFileBytes(dir.Path() / "text.db", std::vector<std::uint8_t>(text.begin(), text.end()));
    MakeOtherDatabase(dir.Path() / "other.db", 0);
    // The layout version is the four bytes at 60 of the header.
    auto later = bytes;
    // The header stores this number with its highest byte first, so byte 63 is the lowest of the
    // four, and changing it from 1 to 9 turns the version into 9.
    later[63] = 9;
    WriteFileBytes(dir.Path() / "later.db", later);
    fs::create_directory(dir.Path() / "folder.db");
    // A plain open of a pipe for reading waits for a writer, and none ever comes here, so an Open
    // that did so would hang this test instead of failing it.
    ASSERT_EQ(::mkfifo((dir.Path() / "pipe.db").c_str(), 0644), 0);

    struct Case {
        const char* Name;
        std::string Why;
    };
    // The first 100 bytes are the whole SQLite header, which records page size and page count.
    // That is why even header-only.db can be reported with the full length it should have.
    const Case cases[] = {
        {"missing.db", "No such file or directory"},
        {"folder.db", "not a plain file"},
        {"pipe.db", "not a plain file"},
        {"empty.db", "not a Gramwise reference table (not an SQLite database)"},
        {"text.db", "not a Gramwise reference table (not an SQLite database)"},
        {"cut.db", "the file is cut short (" + std::to_string(bytes.size() / 2) + " bytes of " +
                       std::to_string(bytes.size()) + ")"},
        {"header-only.db",
         "the file is cut short (100 bytes of " + std::to_string(bytes.size()) + ")"},
        {"other.db", "not a Gramwise reference table"},
        {"later.db", "a reference table of another layout (9, this program reads 1)"},
    };
    for (const auto& c : cases) {
        const auto path = dir.Path() / c.Name;
        const auto opened = ReferenceFile::Open(path);
        EXPECT_FALSE(opened.File) << c.Name;
        EXPECT_EQ(opened.Error, path.string() + ": " + c.Why);
    }
}

TEST(ReferenceFile, AFileTheUserMayNotReadIsNamed) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to become another user";
    }
    TempDirectory dir;
    // The other user must be able to pass through the folder. Otherwise the refusal would come
    // from the folder, and the file's own 0600 mode would go untested.
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    const auto path = dir.Path() / "reference.db";
    fs::copy_file(Built, path);
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    // The verdict returns as the child's result, 0 for the expected refusal, and is checked in the
    // parent.
    const int result = InChild(
        [&] {
            const auto opened = ReferenceFile::Open(path);
            return !opened.File && opened.Error == path.string() + ": Permission denied" ? 0 : 1;
        },
        /*unprivileged=*/true);
    EXPECT_EQ(result, 0);
}

TEST(ReferenceFile, ADamagedPageFailsASearchWithoutHarm) {
    TempDirectory dir;
    auto bytes = ReadFileBytes(Built);
    // The name index lies after the foods' tables: spoil a run of pages near
    // the end, where its segments are.
    const std::size_t from = bytes.size() - 40 * 4096;
    // Covers 20 pages of 4096 bytes, from the 40th before the end up to the 20th. As 131 is odd,
    // the bytes run through all 256 values before repeating.
    for (std::size_t i = from; i < from + 20 * 4096; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 131);
    }
    const auto path = dir.Path() / "damaged.db";
    WriteFileBytes(path, bytes);
    const auto opened = ReferenceFile::Open(path);
    // The damage may be noticed on opening already; that is accepted as long as the message says
    // so.
    if (!opened.File) {
        EXPECT_EQ(opened.Error.rfind(path.string() + ": the file is damaged", 0), 0u)
            << opened.Error;
        return;
    }
    bool failed = false;
    // One search reads only some of the index pages, so several different ones are tried and a
    // single failure is enough.
    for (const char* expression : {"\"a\"*", "\"s\"*", "\"milk\"*", "\"cheese\"", "\"z\"*"}) {
        if (!opened.File->Match(expression)) {
            failed = true;
            EXPECT_EQ(opened.File->LastError().rfind(path.string() + ": ", 0), 0u);
        }
    }
    EXPECT_TRUE(failed) << "no search met the damaged pages";
}

TEST(ReferenceFile, NothingWritesTheFile) {
    TempDirectory dir;
    const auto path = dir.Path() / "reference.db";
    fs::copy_file(Built, path);
    const auto before = ReadFileBytes(path);
    // A read-only file in a read-only folder opens and searches.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0555), 0);
    {
        // The inner scope closes the file before the bytes and the folder are compared, so closing
        // is covered as well.
        const auto opened = ReferenceFile::Open(path);
        ASSERT_TRUE(opened.File) << opened.Error;
        EXPECT_TRUE(opened.File->Match("\"milk\"*"));
        EXPECT_TRUE(opened.File->Food("01077"));
    }
    // Entries cannot be removed from a folder without write permission, except by root, so it is
    // given back before the folder is cleaned up.
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    EXPECT_EQ(ReadFileBytes(path), before);
    // No journal or lock file was left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

} // namespace
