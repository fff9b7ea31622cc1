/*
 * Checks ReadImportFile against real files, in a temporary folder made anew for each test. The
 * function answers with a variant: the bytes of the file or an ImportFileProblem. ProblemOf turns
 * a refusal into a value that can be compared, while the tests that expect success look for the
 * byte vector themselves.
 */
#include "exchange/import_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdlib.h>
#include <sys/stat.h>

namespace {

using exchange::ImportFileProblem;
using exchange::ReadImportFile;

class ImportFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen letters over the six X characters, so the pattern has to be a
        // writable string.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gw-import-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

// Reports a failure when the file was read after all. ReadFailed is returned then because std::get
// would throw, and no test here expects it, so the caller's comparison fails too.
ImportFileProblem ProblemOf(const std::filesystem::path& path) {
    const auto result = ReadImportFile(path);
    EXPECT_TRUE(std::holds_alternative<ImportFileProblem>(result)) << path;
    return std::holds_alternative<ImportFileProblem>(result) ? std::get<ImportFileProblem>(result)
                                                             : ImportFileProblem::ReadFailed;
}

TEST_F(ImportFile, ReadsARegularFileWhole) {
    const auto path = folder_ / "foods.csv";
    // The unnamed stream closes at the end of the statement, so the bytes are on file before the
    // read.
    std::ofstream(path, std::ios::binary) << "Kiwi,42,0.4,0\r\n";
    const auto result = ReadImportFile(path);
    ASSERT_TRUE(std::holds_alternative<std::vector<std::uint8_t>>(result));
    const auto& bytes = std::get<std::vector<std::uint8_t>>(result);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "Kiwi,42,0.4,0\r\n");
}

TEST_F(ImportFile, RefusesWhatIsNoRegularFile) {
    EXPECT_EQ(ProblemOf(folder_), ImportFileProblem::NotAFile);
    // A pipe with no writer: opening it must not wait for one.
    const auto fifo = folder_ / "pipe.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ProblemOf(fifo), ImportFileProblem::NotAFile);
    EXPECT_EQ(ProblemOf("/dev/null"), ImportFileProblem::NotAFile);
    EXPECT_EQ(ProblemOf(folder_ / "missing.csv"), ImportFileProblem::CannotOpen);
}

TEST_F(ImportFile, RefusesAFileTooLargeToRead) {
    // A sparse file: the size counts, not the blocks written.
    const auto path = folder_ / "huge.csv";
    std::ofstream(path, std::ios::binary) << "x";
    std::filesystem::resize_file(path, exchange::MaxImportFileSize + 1);
    EXPECT_EQ(ProblemOf(path), ImportFileProblem::TooLarge);
    // The limit itself is allowed: one byte more was refused above.
    std::filesystem::resize_file(path, exchange::MaxImportFileSize);
    EXPECT_TRUE(std::holds_alternative<std::vector<std::uint8_t>>(ReadImportFile(path)));
}

} // namespace
