/*
 * Puts files, a folder, pipes and a device in front of ReadImportFile and ReadImportText, and byte
 * strings in front of LooksLikeText, and checks what is accepted and why the rest is refused. Both
 * readers return a variant holding either the content as bytes or an ImportFileProblem, so a test
 * asks which of the two it has before taking it out. The tests that touch the disk share a fixture
 * that makes a fresh temporary folder before each one and removes it afterwards.
 */
#include "exchange/import_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <span>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using exchange::ImportFileProblem;
using exchange::ReadImportFile;

class ImportFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gw-import-XXXXXX").string();
        // mkdtemp writes the folder's real name over the six X characters in place, which is why
        // it gets a mutable string and why folder_ is set only after the call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

// EXPECT does not end the function, and std::get on the wrong alternative would throw, so a file
// that was read after all yields ReadFailed. No caller here expects that value, so the caller's
// own comparison fails too.
ImportFileProblem ProblemOf(const std::filesystem::path& path) {
    const auto result = ReadImportFile(path);
    EXPECT_TRUE(std::holds_alternative<ImportFileProblem>(result)) << path;
    return std::holds_alternative<ImportFileProblem>(result) ? std::get<ImportFileProblem>(result)
                                                             : ImportFileProblem::ReadFailed;
}

TEST_F(ImportFile, ReadsARegularFileWhole) {
    const auto path = folder_ / "foods.csv";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read back.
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
    // Mode 0600 lets the owner read and write, so a refusal comes from the kind of file and not
    // from its permissions.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ProblemOf(fifo), ImportFileProblem::NotAFile);
    EXPECT_EQ(ProblemOf("/dev/null"), ImportFileProblem::NotAFile);
    EXPECT_EQ(ProblemOf(folder_ / "missing.csv"), ImportFileProblem::CannotOpen);
}

TEST_F(ImportFile, RefusesAFileTooLargeToRead) {
    // A sparse file: the size counts, not the blocks written.
    const auto path = folder_ / "huge.csv";
    std::ofstream(path, std::ios::binary) << "x";
    // One byte over the limit is refused, and the same file cut back to exactly MaxImportFileSize
    // is read, so the limit itself is allowed.
    std::filesystem::resize_file(path, exchange::MaxImportFileSize + 1);
    EXPECT_EQ(ProblemOf(path), ImportFileProblem::TooLarge);
    std::filesystem::resize_file(path, exchange::MaxImportFileSize);
    EXPECT_TRUE(std::holds_alternative<std::vector<std::uint8_t>>(ReadImportFile(path)));
}

TEST(LooksLikeText, TablesInAnyEncodingPassAndNoiseDoesNot) {
    struct Case {
        const char* what;
        std::string bytes;
        bool text;
    };
    // One NUL is enough to refuse a text, while other control bytes are weighed against the
    // length: 2 of 4 bytes still pass, 2 of 3 do not. Cases with a NUL inside give std::string an
    // explicit length, since the literal would otherwise end at the first one.
    const Case cases[] = {
        {"empty", "", true},
        {"ASCII", "Name,Calories\r\nKiwi,42\r\n", true},
        {"UTF-8 letters and signs",
         "Cr\xc3\xa8me br\xc3\xbbl\xc3\xa9"
         "e \xe2\x82\xac,\xf0\x9f\x8d\x8e\n",
         true},
        {"a UTF-8 byte order mark", "\xef\xbb\xbfName\n", true},
        {"Windows-1252 letters",
         "Cr\xe8me br\xfbl\xe9"
         "e,\x9a\x9e\xff\n",
         true},
        // Punctuation of Windows-1252 is not a letter, but a table holds
        // little of it beside its letters and digits.
        {"Windows-1252 quotes and dashes", "\x93Tea\x94 \x96 1 cup,2,0\n", true},
        {"a tab-separated table with a form feed", "Kiwi\t42\f\n", true},
        {"a single NUL", std::string("Kiwi,42\0\n", 9), false},
        {"UTF-16", std::string("N\0a\0m\0e\0", 8), false},
        {"control bytes", "\x01\x02\x03\x04\x05", false},
        {"half control bytes", "ab\x01\x02", true},
        {"more than half", "a\x01\x02", false},
        {"high bytes that are no letters and no UTF-8", "\x80\x81\xa1\xa2\xbf\xd7", false},
        {"tail bytes and a UTF-8 sign cut short", "\x82\x84\xe2\x82", false},
        {"an overlong form", "\xc0\xaf\xc1\xbf", true}, // À ¯ Á ¿: Windows-1252 letters and not
        {"a surrogate", "\xed\xa0\x80", false},
    };
    for (const Case& c : cases) {
        const std::span<const std::uint8_t> bytes(
            reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size());
        EXPECT_EQ(exchange::LooksLikeText(bytes), c.text) << c.what;
    }
}

TEST_F(ImportFile, RandomBytesAreRefusedAsNoText) {
    const auto path = folder_ / "random.csv";
    std::vector<char> noise(65536);
    // A fixed start value gives the same noise on each run. The unsigned arithmetic wraps at 32
    // bits, and the top byte is taken because the low bits of such a generator repeat after few
    // steps.
    std::uint32_t state = 35;
    for (char& byte : noise) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    std::ofstream(path, std::ios::binary).write(noise.data(), static_cast<long>(noise.size()));
    const auto read = exchange::ReadImportText(path);
    ASSERT_TRUE(std::holds_alternative<ImportFileProblem>(read));
    EXPECT_EQ(std::get<ImportFileProblem>(read), ImportFileProblem::NotText);
    // The other problems come first, as ReadImportFile finds them.
    const auto fifo = folder_ / "pipe.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(std::get<ImportFileProblem>(exchange::ReadImportText(fifo)),
              ImportFileProblem::NotAFile);
    std::ofstream(folder_ / "foods.csv", std::ios::binary) << "Kiwi,42,0.4,0\r\n";
    EXPECT_TRUE(std::holds_alternative<std::vector<std::uint8_t>>(
        exchange::ReadImportText(folder_ / "foods.csv")));
}

} // namespace
