/*
 * Runs the make_data_file program as a separate process and checks what it leaves behind: exit
 * code, error output and output file. A test that needs a table writes it into the test's own
 * folder, passes quoted paths to Run and then reads the captured messages through Errors. Each Run
 * overwrites that capture, so Errors has to be read before the next Run.
 */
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
        dir_ = fs::temp_directory_path() /
               ("gw_make_data_file_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so leftovers of an earlier run are cleared first; one
        // test depends on calorie.dbt not being there.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path WriteTable(const std::string& text) const {
        const auto path = dir_ / "foods.txt";
        // The stream is a temporary, so the text is flushed and the file closed before the path is
        // returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // The tool's exit code; its error output lands in Errors().
    int Run(const std::string& arguments) const {
        const auto command = std::string("'") + GRAMWISE_MAKE_DATA_FILE + "' " + arguments +
                             " 2>'" + (dir_ / "stderr.txt").string() + "'";
        const int status = std::system(command.c_str());
        // system() gives a wait status, not an exit code; a run ended by a signal becomes -1,
        // which no test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Errors() const { return tools_test::ReadText(dir_ / "stderr.txt"); }

    fs::path dir_;
};

TEST_F(MakeDataFile, WritesTheFileOfTheTable) {
    const std::string text = "# two foods\n"
                             "Toast, 1 slice | 67 | 0.8 | 0\n"
                             "Egg, fried, 1 large | 90 | 6.8 | 184\n";
    const auto table = WriteTable(text);
    const auto out = dir_ / "calorie.dbt";
    ASSERT_EQ(Run("'" + table.string() + "' '" + out.string() + "'"), 0) << Errors();
    EXPECT_EQ(Errors(), "");
    const auto expected = tools::BuildShippedDataFile(tools::ParseFoodTable(text).Foods).Bytes;
    const auto written = tools_test::ReadText(out);
    EXPECT_EQ(written, std::string(expected.begin(), expected.end()));
}

TEST_F(MakeDataFile, StopsAtABadLineNamingFileAndLine) {
    const auto table = WriteTable("Toast, 1 slice | 67 | 0.8 | 0\n"
                                  "\n"
                                  "Egg, fried, 1 large | ninety | 6.8 | 184\n");
    const auto out = dir_ / "calorie.dbt";
    EXPECT_EQ(Run("'" + table.string() + "' '" + out.string() + "'"), 1);
    EXPECT_EQ(Errors().rfind(table.string() + ":3: calories \"ninety\"", 0), 0u) << Errors();
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(MakeDataFile, KeepsAnOldFileWhenTheTableIsBad) {
    const auto out = dir_ / "calorie.dbt";
    std::ofstream(out, std::ios::binary) << "old";
    // The figure 0.25 has two decimals, one more than the table takes, so the run fails before the
    // saving step.
    const auto table = WriteTable("Toast | 1 | 0.25 | 0\n");
    EXPECT_EQ(Run("'" + table.string() + "' '" + out.string() + "'"), 1);
    EXPECT_EQ(tools_test::ReadText(out), "old");
}

TEST_F(MakeDataFile, ExplainsItsUsageAndAMissingTable) {
    EXPECT_EQ(Run("only-one-argument"), 2);
    EXPECT_NE(Errors().find("usage: make_data_file"), std::string::npos);
    const auto missing = dir_ / "missing.txt";
    EXPECT_EQ(Run("'" + missing.string() + "' '" + (dir_ / "out.dbt").string() + "'"), 1);
    EXPECT_NE(Errors().find("missing.txt: cannot be read"), std::string::npos);
}

} // namespace
