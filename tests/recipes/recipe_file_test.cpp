/*
 * Checks that recipes survive the trip to JSON text and back, and that faulty text is refused with
 * a line and a reason. Most tests go through the text in memory; the others write real files in a
 * temporary folder to cover a missing, oversized or interrupted file. A reading carries a result,
 * the recipes, and for a broken file the reason and line. The last test forks child processes that
 * are killed while writing.
 */
#include "nutrition_test_support.h"
#include "recipes/recipe_file.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

namespace recipes {
namespace {

using nutrition::testing::TempDirectory;
using Outcome = RecipesReading::Outcome;

// The span only looks into the string, so the string must outlive its use; a temporary lasts until
// the end of the full expression, which covers a direct call to ParseRecipes.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Binary mode keeps the bytes exact for comparison.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Names as the food list keeps them: single bytes (Latin-1).
const std::vector<Recipe> Awkward = {
    {"Cr\xe8me br\xfbl\xe9"
     "e",
     4,
     {{"Cr\xe8me fra\xee"
       "che",
       50},
      {"Sugar, brown", 225}}},
    {"Say \"cheese\"", 1, {{"Back\\slash", 100}, {"Tab\there", 1}}},
    {std::string("\xc0\xc1\xc2\xc3\xc4\xc5\xc6\xc7\xc8\xc9\xca\xcb\xcc\xcd\xce\xcf"
                 "\xd0\xd1\xd2\xd3\xd4\xd5\xd6\xd7\xd8\xd9\xda\xdb\xdc\xdd\xde\xdf\xff"),
     99,
     {{std::string(33, 'x'), 9900}}},
    {"Empty pot", 2, {}},
};

TEST(RecipesFile, AwkwardNamesComeBackAsTheyWere) {
    const std::string text = RecipesText(Awkward);
    // UTF-8 for the accented letters, JSON escapes for quotes and back
    // slashes, amounts as typed.
    EXPECT_NE(text.find("\"Cr\xc3\xa8me br\xc3\xbbl\xc3\xa9"
                        "e\""),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\"Say \\\"cheese\\\"\""), std::string::npos) << text;
    // Amounts are held as hundredths of a serving: 50 is written as 0.5, 225 as 2.25 and 1 as
    // 0.01.
    EXPECT_NE(text.find("\"amount\": 0.5"), std::string::npos) << text;
    EXPECT_NE(text.find("\"amount\": 2.25"), std::string::npos) << text;
    EXPECT_NE(text.find("\"amount\": 0.01"), std::string::npos) << text;
    // The line end right after 99 shows that 9900 hundredths are written without a decimal part.
    EXPECT_NE(text.find("\"amount\": 99\n"), std::string::npos) << text;
    const RecipesReading reading = ParseRecipes(Bytes(text));
    ASSERT_EQ(reading.Result, Outcome::Read) << reading.Line << ": " << reading.Reason;
    EXPECT_EQ(reading.Recipes, Awkward);

    TempDirectory dir;
    ASSERT_EQ(WriteRecipesFile(dir / "recipes.json", Awkward), nutrition::SaveError::None);
    EXPECT_EQ(ReadRecipesFile(dir / "recipes.json").Recipes, Awkward);
}

TEST(RecipesFile, TakesAFileWrittenByHand) {
    // The text differs from what the program writes: a byte order mark in front, keys in another
    // order, and 1.50 with a closing zero, which is read as 150.
    const RecipesReading reading = ParseRecipes(
        Bytes("\xef\xbb\xbf{ \"recipes\": [ { \"servings\": 3, \"name\": \"Stew\",\n"
              "  \"ingredients\": [ {\"amount\": 1.50, \"food\": \"Beef\"}, {\"food\": \"Salt\", "
              "\"amount\": 0.05} ] } ] }"));
    ASSERT_EQ(reading.Result, Outcome::Read) << reading.Reason;
    EXPECT_EQ(reading.Recipes, (std::vector<Recipe>{{"Stew", 3, {{"Beef", 150}, {"Salt", 5}}}}));
}

// A good recipe on lines 1-8, then the fault on the line given.
TEST(RecipesFile, ABrokenFileIsNamedWithTheLineWhereReadingStopped) {
    const std::string good = "{\"recipes\": [\n"
                             "  {\n"
                             "    \"name\": \"Soup\",\n"
                             "    \"servings\": 2,\n"
                             "    \"ingredients\": [\n"
                             "      {\"food\": \"Leek\", \"amount\": 1}\n"
                             "    ]\n"
                             "  },\n";
    struct Case {
        const char* Rest;
        int Line;
    };
    const Case cases[] = {
        {"  {\n    \"name\": \"Stew\"\n    \"servings\": 2,\n", 11},          // no comma before
        {"  {\n    \"name\": \"Stew\",\n    \"servings\": 0,\n", 11},         // no servings
        {"  {\n    \"name\": \"Stew\",\n    \"servings\": 2.5,\n", 11},       // not whole
        {"  {\n    \"name\": \"\",\n", 10},                                   // empty name
        {"  {\n    \"name\": \"\xe2\x82\xac uro\",\n", 10},                   // not Latin-1
        {"  {\n    \"name\": \"Stew\",\n    \"colour\": \"red\",\n", 11},     // unknown key
        {"  {\n    \"name\": \"Stew\",\n    \"servings\": 2\n  }\n]}\n", 12}, // no ingredients
        {"  {\n    \"ingredients\": [{\"food\": \"Leek\", \"amount\": 1.234}]\n", 10},
        {"  {\n    \"ingredients\": [{\"food\": \"Leek\"}]\n", 10},             // no amount
        {"  {\"name\": \"Stew\", \"servings\": 1, \"ingredients\": []}\n", 10}, // no ] }
        {"  {\"name\": \"Stew\xff\", \"servings\": 1,\n", 9},                   // not UTF-8
    };
    for (const Case& c : cases) {
        const RecipesReading reading = ParseRecipes(Bytes(good + c.Rest));
        EXPECT_EQ(reading.Result, Outcome::Broken) << c.Rest;
        EXPECT_EQ(reading.Line, c.Line) << c.Rest << " " << reading.Reason;
        EXPECT_FALSE(reading.Reason.empty());
        // The good recipe before the fault is not handed over either, so a caller cannot take part
        // of a file for the whole.
        EXPECT_TRUE(reading.Recipes.empty());
    }
}

TEST(RecipesFile, AReasonQuotesAtMostALineOfTheFile) {
    const std::string huge(10 * 1024 * 1024, 'k');
    struct Case {
        const char* what;
        std::string text;
        std::string reason;
    };
    // A quoted key is cut after 60 characters. The parser's message is cut at 120: its words up to
    // the opening quote take 87, which leaves room for 33 of the k's before the ellipsis.
    const Case cases[] = {
        {"a key of 10 MB", "{\"recipes\": [{\"" + huge + "\": 1}]}",
         "\"" + std::string(60, 'k') + "\u2026\" is not expected here"},
        // The parser's words quote the token it stopped at.
        {"a string of 10 MB never closed", "{\"recipes\": \"" + huge,
         "syntax error while parsing value - invalid string: missing closing quote; last read: "
         "'\"" +
             std::string(120 - 87, 'k') + "\u2026"},
    };
    for (const Case& c : cases) {
        const RecipesReading reading = ParseRecipes(Bytes(c.text));
        EXPECT_EQ(reading.Result, Outcome::Broken) << c.what;
        EXPECT_EQ(reading.Line, 1) << c.what;
        EXPECT_EQ(reading.Reason, c.reason) << c.what;
    }
}

TEST(RecipesFile, AFileLargerThanAnyRecipesIsNotReadWhole) {
    TempDirectory dir;
    const auto path = dir / "recipes.json";
    std::ofstream(path) << "{\"recipes\": []}";
    std::filesystem::resize_file(path, std::uintmax_t{1} << 40); // a sparse terabyte
    const RecipesReading reading = ReadRecipesFile(path);
    EXPECT_EQ(reading.Result, Outcome::Broken);
    EXPECT_EQ(reading.Reason, "the file is larger than 64 MB");
    // No text was parsed, so there is no line to name.
    EXPECT_EQ(reading.Line, 0);
}

TEST(RecipesFile, ThirtyIngredientsAtMost) {
    Recipe big{"Big", 1, std::vector<Ingredient>(30, Ingredient{"Pea", 1})};
    EXPECT_EQ(ParseRecipes(Bytes(RecipesText({big}))).Result, Outcome::Read);
    // The thirty-first ingredient is still written by RecipesText; it is the reading that refuses
    // it.
    big.Ingredients.push_back({"Pea", 1});
    EXPECT_EQ(ParseRecipes(Bytes(RecipesText({big}))).Result, Outcome::Broken);
}

TEST(RecipesFile, AMissingFileHoldsNoRecipesYet) {
    TempDirectory dir;
    const RecipesReading reading = ReadRecipesFile(dir / "recipes.json");
    EXPECT_EQ(reading.Result, Outcome::Missing);
    EXPECT_TRUE(reading.Recipes.empty());
    // A folder in its place is no file that can be read, and is not missing.
    std::filesystem::create_directory(dir / "recipes.json");
    EXPECT_EQ(ReadRecipesFile(dir / "recipes.json").Result, Outcome::Broken);
}

TEST(RecipesFile, LivesBesideTheDataFile) {
    EXPECT_EQ(RecipesFilePath("/home/ann/.local/share/gramwise/calorie.dbt"),
              std::filesystem::path("/home/ann/.local/share/gramwise/recipes.json"));
}

// The file size limit's signal kills the writer in the middle of its write;
// a kill at any moment of a loop of writes does the same at a moment of its
// own. Either way the file reads back whole: the old recipes or the new.
TEST(RecipesFile, AKillDuringTheWriteLeavesTheOldFileOrTheNew) {
    TempDirectory dir;
    const auto path = dir / "recipes.json";
    const std::vector<Recipe> old = {Awkward[0]};
    ASSERT_EQ(WriteRecipesFile(path, old), nutrition::SaveError::None);
    const std::string oldText = ReadText(path);
    std::vector<Recipe> large;
    for (int i = 0; i < 400; ++i) {
        large.push_back(
            {"Recipe " + std::to_string(i), 2, std::vector<Ingredient>(30, Ingredient{"Pea", 5})});
    }
    // The new text must be well past the size limit set below, or the first child would finish its
    // write and not be killed.
    ASSERT_GT(RecipesText(large).size(), 2 * oldText.size() + 4096);

    // The limit is set in a child because it holds for the whole process and the signal ends it;
    // the test itself goes on.
    const pid_t cut = ::fork();
    if (cut == 0) {
        // An ignored signal stays ignored across fork, and the write would then fail with an error
        // instead of killing the child.
        std::signal(SIGXFSZ, SIG_DFL);
        // The limit lies 4096 bytes above the old file's size, so the write gets under way before
        // it is cut.
        const auto limit = static_cast<rlim_t>(oldText.size() + 4096);
        const rlimit fileSize{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
        WriteRecipesFile(path, large);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(cut, &status, 0), cut);
    // A child that got through its write would exit with 0 and fail here, so the check below is
    // made after a real interruption.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    EXPECT_EQ(ReadText(path), oldText);

    // The pipe tells the parent when the second child has finished its first two writes.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        ::close(ready[0]);
        for (int round = 0;; ++round) {
            // Even rounds write the large set and odd rounds the old one, so after round 1 both
            // have been written.
            WriteRecipesFile(path, round % 2 == 0 ? large : old);
            if (round == 1) {
                // Both versions are on disk once; now be killed at any time.
                (void)::write(ready[1], "x", 1);
            }
        }
    }
    ::close(ready[1]);
    char byte = 0;
    // This blocks until the child reports. The parent has closed its own write end, so if the
    // child died early the read would return 0 instead of waiting for ever.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::kill(writer, SIGKILL);
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    const RecipesReading reading = ReadRecipesFile(path);
    ASSERT_EQ(reading.Result, Outcome::Read) << reading.Line << ": " << reading.Reason;
    // The moment of the kill is left to chance, so either set is right; a mixture or a cut-off
    // file is not.
    EXPECT_TRUE(reading.Recipes == old || reading.Recipes == large);
}

} // namespace
} // namespace recipes
