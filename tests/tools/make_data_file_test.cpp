/*
 * Runs the built make_data_file program through the shell and judges it by its exit code, its
 * error output and the data file it leaves. SetUp lays out a source folder from the fixture's
 * three tables, a test writes its own food table beside it, and Run sends the tool's error output
 * to a file that Errors reads back. A later Run overwrites that file, so Errors must be read
 * before the next one.
 */
#include "source_fixture.h"
#include "tools/food_table.h"
#include "tools/shipped_data_file.h"
#include "tools_test_support.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs make_data_file in a fresh directory, as the build does.
class MakeDataFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name together keep tests apart when several run at once,
        // in one process or many.
        dir_ = fs::temp_directory_path() /
               ("gw_make_data_file_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "source");
        std::ofstream(dir_ / "source" / "foods.tsv") << tools_test::FixtureFoods;
        std::ofstream(dir_ / "source" / "weights.tsv") << tools_test::FixtureWeights;
        std::ofstream(dir_ / "source" / "values.tsv") << tools_test::FixtureValues;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path WriteTable(const std::string& text) const {
        const auto path = dir_ / "foods.txt";
        // The stream is a temporary and closes at the end of this statement, so the table is on
        // disk before the tool starts.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // The arguments for table, the fixture source and out, quoted for the shell.
    std::string Arguments(const fs::path& table, const fs::path& out) const {
        return "'" + table.string() + "' '" + (dir_ / "source").string() + "' '" + out.string() +
               "'";
    }

    // The tool's exit code; its error output lands in Errors().
    int Run(const std::string& arguments) const {
        const auto command = std::string("'") + GRAMWISE_MAKE_DATA_FILE + "' " + arguments +
                             " 2>'" + (dir_ / "stderr.txt").string() + "'";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code: on Linux an exit code of 1 arrives
        // as 256. A shell that did not end by exiting gives -1, which no test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Errors() const { return tools_test::ReadText(dir_ / "stderr.txt"); }

    fs::path dir_;
};

TEST_F(MakeDataFile, WritesTheFileOfTheTable) {
    const std::string text = "# two foods\n"
                             "name\tndb\tseq\tcount\n"
                             "Butter, 1 tbsp\t01001\t2\t1\n"
                             "Apple, 1 medium\t09003\t4\t1\n";
    const auto table = WriteTable(text);
    const auto out = dir_ / "calorie.dbt";
    ASSERT_EQ(Run(Arguments(table, out)), 0) << Errors();
    EXPECT_EQ(Errors(), "");
    const auto expected =
        tools::BuildShippedDataFile(tools::ParseFoodTable(text, tools_test::FixtureSource()).Foods)
            .Bytes;
    // That is 13044 bytes. A refused table gives no bytes at all, and without this check an empty
    // output file would then compare equal.
    ASSERT_EQ(expected.size(), 12920u + 2 * 62);
    const auto written = tools_test::ReadText(out);
    EXPECT_EQ(written, std::string(expected.begin(), expected.end()));
}

TEST_F(MakeDataFile, StopsAtABadLineNamingFileAndLine) {
    const auto table = WriteTable("name\tndb\tseq\tcount\n"
                                  "Butter, 1 tbsp\t01001\t2\t1\n"
                                  "\n"
                                  "Butter, 1 cup\t01001\t9\t1\n");
    const auto out = dir_ / "calorie.dbt";
    EXPECT_EQ(Run(Arguments(table, out)), 1);
    EXPECT_EQ(Errors(), table.string() + ":4: food 01001 has no measure 9 in weights.tsv\n");
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(MakeDataFile, KeepsAnOldFileWhenTheTableIsBad) {
    const auto out = dir_ / "calorie.dbt";
    std::ofstream(out, std::ios::binary) << "old";
    const auto table = WriteTable("name\tndb\tseq\tcount\nNo cholesterol\t99001\t0\t1\n");
    // The old bytes survive only if the tool leaves its output untouched until the table has
    // passed.
    EXPECT_EQ(Run(Arguments(table, out)), 1);
    EXPECT_EQ(tools_test::ReadText(out), "old");
}

TEST_F(MakeDataFile, ExplainsItsUsageAndAMissingTableOrSource) {
    // Two arguments instead of three: wrong usage exits with 2, input that cannot be used with 1.
    EXPECT_EQ(Run("table.txt out.dbt"), 2);
    EXPECT_NE(Errors().find("usage: make_data_file FOODS.txt SOURCE_DIR OUT/calorie.dbt"),
              std::string::npos);
    const auto missing = dir_ / "missing.txt";
    EXPECT_EQ(Run(Arguments(missing, dir_ / "out.dbt")), 1);
    EXPECT_NE(Errors().find("missing.txt: cannot be read"), std::string::npos);
    const auto table = WriteTable("name\tndb\tseq\tcount\n");
    fs::remove(dir_ / "source" / "weights.tsv");
    EXPECT_EQ(Run(Arguments(table, dir_ / "out.dbt")), 1);
    EXPECT_EQ(Errors(), (dir_ / "source" / "weights.tsv").string() + ": cannot be read\n");
    EXPECT_FALSE(fs::exists(dir_ / "out.dbt"));
}

} // namespace
