#include "nutrition_test_support.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using nutrition::testing::TempDirectory;
using nutrition::testing::WriteFileBytes;

struct Run {
    int Status = -1;
    std::string Output;
};

/// Runs make_reference over the source with a shipped table of the given
/// text; its exit status and what it wrote to stderr.
Run MakeReference(const fs::path& dir, const std::string& shipped) {
    const auto table = dir / "foods.txt";
    WriteFileBytes(table, std::vector<std::uint8_t>(shipped.begin(), shipped.end()));
    const std::string command = std::string("'") + GRAMWISE_MAKE_REFERENCE + "' '" +
                                GRAMWISE_USDA_DIR + "' '" + table.string() + "' '" +
                                (dir / "reference.db").string() + "' 2>&1";
    Run run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.Output.append(buffer.data(), got);
    }
    const int status = ::pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(MakeReference, StoresEachShippedLinesFoodAndServingWeight) {
    TempDirectory dir;
    // The columns are found by their names, in any order, comments skipped.
    const auto run = MakeReference(dir.Path(), "# shipped foods\n"
                                               "count\tname\tseq\tndb\textra\n"
                                               "1\tButter, 1 tbsp\t2\t01001\tx\n"
                                               "2\tButter, 2 pats\t1\t01001\tx\n"
                                               "1.5\tButter, 150 g\t0\t01001\tx\n"
                                               "3\tMilk, whole, 3 cups\t1\t01077\tx\n");
    ASSERT_EQ(run.Status, 0) << run.Output;
    sqlite3* db = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2((dir.Path() / "reference.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
        SQLITE_OK);
    sqlite3_stmt* rows = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT line, name, ndb, seq, count, grams FROM shipped_food",
                                 -1, &rows, nullptr),
              SQLITE_OK);
    std::string got;
    while (sqlite3_step(rows) == SQLITE_ROW) {
        for (int c = 0; c < 6; ++c) {
            got += reinterpret_cast<const char*>(sqlite3_column_text(rows, c));
            got += c < 5 ? "|" : "\n";
        }
    }
    sqlite3_finalize(rows);
    // weights.tsv: 01001 seq 1 is 1 pat of 5.0 g, seq 2 1 tbsp of 14.2 g;
    // 01077 seq 1 is 1 cup of 244 g.
    EXPECT_EQ(got, "3|Butter, 1 tbsp|01001|2|1|14.2\n"
                   "4|Butter, 2 pats|01001|1|2|10.0\n"
                   "5|Butter, 150 g|01001|0|1.5|150.0\n"
                   "6|Milk, whole, 3 cups|01077|1|3|732.0\n");
    sqlite3_stmt* check = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(db);
}

TEST(MakeReference, RefusesTheLinesTheDataFilesBuildRefuses) {
    struct Case {
        std::string Table;
        std::string Message;
    };
    // The lines are read as the data file's build reads them (its own tests
    // go through every refusal): a refused line stops this build too.
    const Case cases[] = {
        {"name\tndb\tseq\tcount\nX\t99999\t1\t1\n",
         "foods.txt:2: food \"99999\" is not in foods.tsv"},
        {"name\tndb\tseq\tcount\nA\t01001\t1\t1\nX\t01001\t1\t-1\n",
         "foods.txt:3: count \"-1\" is not a decimal number above zero"},
        {"name\tndb\tcount\nX\t01001\t1\n", "foods.txt:1: the header names no column \"seq\""},
    };
    for (const auto& c : cases) {
        TempDirectory dir;
        const auto run = MakeReference(dir.Path(), c.Table);
        EXPECT_EQ(run.Status, 1) << c.Table;
        EXPECT_NE(run.Output.find(c.Message), std::string::npos) << run.Output;
        // Nothing half made is left behind.
        EXPECT_FALSE(fs::exists(dir.Path() / "reference.db"));
        EXPECT_FALSE(fs::exists(dir.Path() / "reference.db.building"));
    }
}

} // namespace
