/*
 * Checks how the three source tables become foods, first from text in memory and then from files
 * in a folder. Both ways return a reading with an Error, empty on success, and the Foods. The
 * shared fixture supplies the good tables, and the failing cases replace or extend one of them at
 * a time.
 */
#include "tools/source_foods.h"

#include "source_fixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using tools::ParseSourceFoods;
using tools_test::FixtureFoods;
using tools_test::FixtureValues;
using tools_test::FixtureWeights;

TEST(SourceFoods, KeepsTheThreeValuesAndTheMeasuresOfEachFood) {
    const auto foods = tools_test::FixtureSource();
    ASSERT_EQ(foods.size(), 3u);
    const auto& butter = foods.at("01001");
    // Values are kept as the source's own text, not as numbers, which is why ".5" below has no
    // leading zero.
    EXPECT_EQ(butter.Calories, "717");
    EXPECT_EQ(butter.Fat, "81.11");
    EXPECT_EQ(butter.Cholesterol, "215");
    ASSERT_EQ(butter.Measures.size(), 2u);
    // Measures are keyed by their seq number, not by position. The inch marks are ordinary
    // characters here and do not quote the field.
    EXPECT_EQ(butter.Measures.at(1).Measure, "pat (1\" sq, 1/3\" high)");
    EXPECT_EQ(butter.Measures.at(2).Grams, "14.2");
    EXPECT_EQ(foods.at("09003").Measures.at(5).Amount, ".5");
    // A value the source does not give stays unknown.
    EXPECT_FALSE(foods.at("99001").Cholesterol);
    EXPECT_TRUE(foods.at("99001").Measures.empty());
}

TEST(SourceFoods, SaysWhichFileAndLineCannotBeUsed) {
    struct Case {
        std::string foods, weights, values;
        const char* error;
    };
    const Case cases[] = {
        {"number\tname\n1\tx\n", FixtureWeights, FixtureValues, "foods.tsv:1: no column \"ndb\""},
        {FixtureFoods, "ndb\tseq\tamount\tmeasure\n", FixtureValues,
         "weights.tsv:1: no column \"grams\""},
        {FixtureFoods, FixtureWeights + "02001\t1\t1\tcup\t10\n", FixtureValues,
         "weights.tsv:6: food 02001 is not in foods.tsv"},
        {FixtureFoods, FixtureWeights + "01001\t0\t1\tcup\t10\n", FixtureValues,
         "weights.tsv:6: measure number \"0\" is not a number above zero"},
        {FixtureFoods, FixtureWeights + "01001\tx\t1\tcup\t10\n", FixtureValues,
         "weights.tsv:6: measure number \"x\" is not a number above zero"},
        {FixtureFoods, FixtureWeights + "01001\t2\t1\tcup\t10\n", FixtureValues,
         "weights.tsv:6: food 01001 has measure 2 twice"},
        {FixtureFoods, FixtureWeights, FixtureValues + "02001\t208\t5\n",
         "values.tsv:11: food 02001 is not in foods.tsv"},
        {FixtureFoods, FixtureWeights, FixtureValues + "01001\t208\n",
         "values.tsv: line 11 has 2 fields; the header names 3"},
        {FixtureFoods, FixtureWeights, "", "values.tsv: the table has no header line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const auto reading = ParseSourceFoods(c.foods, c.weights, c.values);
        EXPECT_EQ(reading.Error, c.error);
        // An error leaves no foods behind, not even those read before the bad line.
        EXPECT_TRUE(reading.Foods.empty());
    }
}

TEST(SourceFoods, ReadsTheFilesOfAFolder) {
    namespace fs = std::filesystem;
    const auto dir = fs::temp_directory_path() / ("gw_source_foods_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "foods.tsv") << FixtureFoods;
    std::ofstream(dir / "weights.tsv") << FixtureWeights;
    // The folder still lacks values.tsv. An unreadable file is named by its full path, while the
    // errors in the cases above carry the bare file name.
    EXPECT_EQ(tools::ReadSourceFoods(dir).Error,
              (dir / "values.tsv").string() + ": cannot be read");
    std::ofstream(dir / "values.tsv") << FixtureValues;
    // The same folder reads without error once the third file is there, so the missing file was
    // the only cause.
    const auto reading = tools::ReadSourceFoods(dir);
    EXPECT_EQ(reading.Error, "");
    EXPECT_EQ(reading.Foods.size(), 3u);
    fs::remove_all(dir);
}

} // namespace
