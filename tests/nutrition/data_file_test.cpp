/*
 * Checks the data file in both directions: bytes are parsed into totals, a week of meals and
 * foods, and these are written back and compared with the bytes expected. A file is a 12-byte
 * head, 28 meals of 461 bytes and then foods of 62 bytes up to its end. Whole files must come back
 * unchanged, while short or overfull ones lose just what cannot be kept. Reading from disk is then
 * held to the result of parsing the same bytes, with a replaceable read function to cut the reads
 * short or make them fail.
 */
#include "nutrition/data_file.h"

#include "nutrition_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include <unistd.h>

namespace nutrition {
namespace {

using testing::FoodNamed;
using testing::NameOf;
using testing::RandomBytes;
using testing::TempDirectory;
using testing::WriteFileBytes;

// Where the foods begin: 12 bytes of head and 28 meals of 461 bytes, 12 + 12908 = 12920.
constexpr std::size_t FoodsAt = 12920;

// Fills a whole file with bytes that depend on the seed alone, so a failure can be repeated.
// Names, counts and numbers take whatever values turn up, which tests that parsing keeps odd ones
// as they are.
std::vector<std::uint8_t> RandomDataFile(std::size_t foods, std::uint32_t seed) {
    std::vector<std::uint8_t> bytes = RandomBytes(FoodsAt + FoodItem::Size * foods, seed);
    bytes[10] = 0; // the reserved word, as the program writes it
    bytes[11] = 0;
    return bytes;
}

// One trip through parsing and writing. For a whole file with a zero reserved word and no more
// foods than the list holds, the result equals the input.
std::vector<std::uint8_t> Rewritten(const std::vector<std::uint8_t>& bytes) {
    const DataFileContents contents = ParseDataFile(bytes);
    return SerializeDataFile(contents.Totals, contents.Menu, contents.Foods);
}

// Overwrites the food at this index, counted from 0. The bytes must already be long enough to hold
// it, since nothing is made larger here.
void PutFood(std::vector<std::uint8_t>& bytes, std::size_t index, const FoodItem& food) {
    food.ToBytes(
        std::span(bytes).subspan(FoodsAt + FoodItem::Size * index).first<FoodItem::Size>());
}

TEST(DataFileRoundTrip, EveryWholeFileComesBackByteForByte) {
    for (const std::size_t foods : {0, 1, 2, 7, 61, 1500, 1501, 4096, 16380}) {
        const std::vector<std::uint8_t> bytes =
            RandomDataFile(foods, static_cast<std::uint32_t>(foods + 7));
        const DataFileContents contents = ParseDataFile(bytes);
        EXPECT_EQ(contents.Foods.Count(), static_cast<int>(foods));
        // The list has left the state in which it takes foods just as they come, so later inserts
        // follow the usual rules.
        EXPECT_FALSE(contents.Foods.Loading());
        EXPECT_EQ(SerializeDataFile(contents.Totals, contents.Menu, contents.Foods), bytes)
            << foods << " foods";
    }
}

TEST(DataFileRead, FieldsAndRawNumbersAreTakenAsStored) {
    std::vector<std::uint8_t> bytes(FoodsAt + FoodItem::Size, 0);
    const std::uint8_t header[12] = {0x39, 0x30,             // Calories 12345
                                     0x00, 1,    2, 3, 4, 5, // a zero with stray bytes
                                     0x00, 0x80,             // Cholesterol -32768
                                     0x00, 0x00};
    std::copy(std::begin(header), std::end(header), bytes.begin());
    // Slot 27 is the last of the 28 meals, and its count of names lies 443 bytes into the record.
    // The slot before it is checked to be 0, which would catch an offset wrong by one meal.
    bytes[12 + 461 * 27 + 443] = 4; // Saturday Snacks holds four names
    const Real48::Bytes fat = {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}; // 0.1
    FoodItem food = FoodNamed("Apple", -5);
    food.Fat = Real48::FromBytes(fat);
    PutFood(bytes, 0, food);

    const DataFileContents contents = ParseDataFile(bytes);
    EXPECT_EQ(contents.Totals.Calories, 12345);
    // The number is zero because its first byte is, yet the other five bytes are kept. Tidying
    // them away would change the file on the next save.
    EXPECT_EQ(contents.Totals.Fat.ToBytes(), (Real48::Bytes{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(contents.Totals.Cholesterol, -32768);
    EXPECT_EQ(contents.Menu[27].Count, 4);
    EXPECT_EQ(contents.Menu[26].Count, 0);
    ASSERT_EQ(contents.Foods.Count(), 1);
    EXPECT_EQ(contents.Foods.At(0), food);
    EXPECT_EQ(Rewritten(bytes), bytes);
}

TEST(DataFileRead, ReservedWordIsIgnoredAndWrittenAsZero) {
    const std::vector<std::uint8_t> clean = RandomDataFile(3, 11);
    std::vector<std::uint8_t> dirty = clean;
    dirty[10] = 0xAB;
    dirty[11] = 0xCD;
    // The totals come out the same whatever the reserved word holds, and writing puts zeros there,
    // so the rewritten file equals the one that had them from the start.
    EXPECT_EQ(ParseDataFile(dirty).Totals, ParseDataFile(clean).Totals);
    EXPECT_EQ(Rewritten(dirty), clean);
}

// What a rewrite of a file of any length holds: every part that the bytes
// hold whole, zeros from the part they end in, no torn food.
std::vector<std::uint8_t> ExpectedRewrite(const std::vector<std::uint8_t>& bytes) {
    // The lengths are unsigned, so a file shorter than the head and meals is dealt with first; the
    // subtraction would otherwise wrap to a huge number. The division drops a torn last food: 247
    // bytes of foods give 3.
    const std::size_t foods =
        bytes.size() < FoodsAt ? 0 : (bytes.size() - FoodsAt) / FoodItem::Size;
    std::vector<std::uint8_t> expected(FoodsAt + FoodItem::Size * foods, 0);
    // The head counts as one part. With 11 bytes the totals are all there, but the reserved word
    // is not, and everything comes out as zeros.
    if (bytes.size() < 12) {
        return expected;
    }
    std::copy_n(bytes.begin(), 10, expected.begin());
    // Whole meals only: 2517 bytes give (2517 - 12) / 461 = 5, and the 200 bytes of the sixth are
    // lost. The limit of 28 keeps the foods of a longer file from being counted as meals.
    const std::size_t meals = std::min<std::size_t>((bytes.size() - 12) / 461, 28);
    std::copy_n(bytes.begin() + 12, 461 * meals, expected.begin() + 12);
    std::copy_n(bytes.begin() + FoodsAt, FoodItem::Size * foods, expected.begin() + FoodsAt);
    return expected;
}

TEST(DataFileRead, AShortOrTornFileLosesThePartItEndsInAndAllAfter) {
    const std::vector<std::uint8_t> whole = RandomDataFile(4, 3);
    struct Case {
        std::size_t length;
        int meals; // meal slots read whole
        int foods;
    };
    const Case cases[] = {
        {0, 0, 0},
        {1, 0, 0},
        {11, 0, 0},
        {12, 0, 0},
        {12 + 460, 0, 0},
        {12 + 461, 1, 0},
        {12 + 461 * 5 + 200, 5, 0},
        {12 + 461 * 27, 27, 0},
        {FoodsAt - 1, 27, 0},
        {FoodsAt, 28, 0},
        {FoodsAt + 1, 28, 0},
        {FoodsAt + 61, 28, 0},
        {FoodsAt + 62, 28, 1},
        {FoodsAt + 62 * 3 + 61, 28, 3},
        {FoodsAt + 62 * 4, 28, 4},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> bytes(whole.begin(),
                                              whole.begin() + static_cast<long>(c.length));
        const DataFileContents contents = ParseDataFile(bytes);
        EXPECT_EQ(contents.Foods.Count(), c.foods) << c.length;
        for (int slot = 0; slot < 28; ++slot) {
            // Slots from the first torn one on must be empty. Those before it are covered by the
            // comparison of the rewritten bytes below.
            if (slot >= c.meals) {
                ASSERT_EQ(contents.Menu[static_cast<std::size_t>(slot)], MealRecord{})
                    << c.length << " slot " << slot + 1;
            }
        }
        if (c.length < 12) {
            EXPECT_EQ(contents.Totals, NutrientValues{}) << c.length;
        }
        const std::vector<std::uint8_t> rewritten =
            SerializeDataFile(contents.Totals, contents.Menu, contents.Foods);
        EXPECT_EQ(rewritten.size(), FoodsAt + FoodItem::Size * static_cast<std::size_t>(c.foods));
        EXPECT_EQ(rewritten, ExpectedRewrite(bytes)) << c.length;
    }
}

TEST(DataFileRead, FoodsKeepFileOrderEqualNamesIncluded) {
    const std::vector<const char*> names = {"cherry", "apple", "Apple", "banana", "APPLE"};
    std::vector<std::uint8_t> bytes(FoodsAt + FoodItem::Size * names.size(), 0);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The calories record each food's place in the file, as three of the names differ only in
        // case and could not show the order by themselves.
        PutFood(bytes, i, FoodNamed(names[i], static_cast<std::int16_t>(i)));
    }

    DataFileContents contents = ParseDataFile(bytes);
    ASSERT_EQ(contents.Foods.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(contents.Foods.At(i).Calories, i);
    }
    EXPECT_EQ(Rewritten(bytes), bytes);

    // Afterwards the list is an ordinary one again: an equal name that the
    // halving meets (index 2, then 3) is refused.
    EXPECT_EQ(contents.Foods.Insert(FoodNamed("BANANA")), FoodList::InsertResult::Duplicate);
    EXPECT_EQ(contents.Foods.Insert(FoodNamed("zucchini")), FoodList::InsertResult::Inserted);
    EXPECT_EQ(NameOf(contents.Foods.At(5)).substr(0, 8), "zucchini");
}

TEST(DataFileRead, FoodsBeyondWhatTheListHoldsAreLeftOut) {
    const std::vector<std::uint8_t> bytes = RandomDataFile(FoodList::MaxCount + 1, 5);
    const DataFileContents contents = ParseDataFile(bytes);
    EXPECT_EQ(contents.Foods.Count(), FoodList::MaxCount);
    const std::vector<std::uint8_t> rewritten =
        SerializeDataFile(contents.Totals, contents.Menu, contents.Foods);
    // Compared over the shorter, rewritten length: everything up to the last food kept is
    // unchanged, and the size shows that exactly one food was left out.
    EXPECT_TRUE(std::equal(rewritten.begin(), rewritten.end(), bytes.begin()));
    EXPECT_EQ(rewritten.size(), bytes.size() - FoodItem::Size);
}

// Reads at most chunk bytes at a time, as a read may; fails the call numbered
// failAt (from 1) with error when given.
ReadFunction ChunkedRead(std::size_t chunk, int failAt = 0, int error = 0) {
    // The count starts at 0 in each function made and is raised before the test, so the default
    // failAt of 0 never matches. A failing call reads nothing, and the file position stays where
    // it was.
    return [=, calls = 0](int fd, void* buffer, std::size_t size) mutable {
        if (++calls == failAt) {
            errno = error;
            return ssize_t{-1};
        }
        return ::read(fd, buffer, std::min(size, chunk));
    };
}

// Reading the file gives what parsing its bytes gives, however the reads
// fall against the records: short, torn and overfull files alike.
TEST(DataFileRead, ReadingTheFileGivesWhatParsingItsBytesGives) {
    const std::vector<std::uint8_t> whole = RandomDataFile(FoodList::MaxCount + 2, 7);
    TempDirectory dir;
    for (const std::size_t length :
         {std::size_t{0}, std::size_t{11}, 12 + std::size_t{461} * 5 + 200, FoodsAt - 1, FoodsAt,
          FoodsAt + 61, FoodsAt + 62 * 3 + 61, FoodsAt + 62 * 500, whole.size()}) {
        const std::vector<std::uint8_t> bytes(whole.begin(),
                                              whole.begin() + static_cast<long>(length));
        WriteFileBytes(dir / "calorie.dbt", bytes);
        const DataFileContents parsed = ParseDataFile(bytes);
        const std::vector<std::uint8_t> expected =
            SerializeDataFile(parsed.Totals, parsed.Menu, parsed.Foods);
        // Neither 461 nor 62 divides 1000, so records are split across reads. The huge chunk
        // leaves the sizes asked for as they are.
        for (const std::size_t chunk : {std::size_t{1000}, std::size_t{1} << 30}) {
            const auto read = ReadDataFile(dir / "calorie.dbt", ChunkedRead(chunk));
            ASSERT_TRUE(read.has_value()) << length;
            EXPECT_EQ(read->Foods.Count(), parsed.Foods.Count()) << length;
            EXPECT_EQ(SerializeDataFile(read->Totals, read->Menu, read->Foods), expected)
                << length << " bytes, read " << chunk << " at a time";
        }
    }
}

TEST(DataFileRead, AFileThatCannotBeReadToItsEndGivesNothing) {
    TempDirectory dir;
    WriteFileBytes(dir / "calorie.dbt", RandomDataFile(100, 9));
    EXPECT_FALSE(ReadDataFile(dir / "missing.dbt").has_value());
    // An empty last part makes this the path of the folder itself, which cannot be read as a data
    // file.
    EXPECT_FALSE(ReadDataFile(dir / "").has_value());
    // Reads of 4000 bytes: the head takes four, the foods two more.
    EXPECT_FALSE(ReadDataFile(dir / "calorie.dbt", ChunkedRead(4000, 2, EIO)).has_value());
    // The file has 12920 + 6200 bytes. The head ends with the fourth read, so call 2 fails inside
    // it and call 5 at the first foods. Call 7 comes after the last food, where the end should be
    // found: failing even there gives nothing, because the file is then not known to be complete.
    EXPECT_FALSE(ReadDataFile(dir / "calorie.dbt", ChunkedRead(4000, 5, EIO)).has_value());
    EXPECT_FALSE(ReadDataFile(dir / "calorie.dbt", ChunkedRead(4000, 7, EIO)).has_value());
    // EINTR means that the call was interrupted before it read anything. It is simply repeated,
    // and all 100 foods arrive.
    const auto interrupted = ReadDataFile(dir / "calorie.dbt", ChunkedRead(4000, 5, EINTR));
    ASSERT_TRUE(interrupted.has_value());
    EXPECT_EQ(interrupted->Foods.Count(), 100);
}

TEST(DataFileWrite, WritesTotalsMealsAndFoodsInListOrder) {
    NutrientValues totals;
    totals.Calories = -2;
    totals.Fat = Real48::FromBytes({0x82, 0, 0, 0, 0, 0xA0}); // -2.5
    totals.Cholesterol = 300;
    WeeklyMenu menu{};
    menu[0].SetName(0, "Bagel");
    menu[0].Count = 1;
    menu[27].Values.Calories = 7;
    FoodList foods;
    // Inserted in the wrong order on purpose: the list puts Apple before pear, and the file
    // follows the list, not the order of inserting.
    foods.Insert(FoodNamed("pear", 1));
    foods.Insert(FoodNamed("Apple", 2));

    const std::vector<std::uint8_t> bytes = SerializeDataFile(totals, menu, foods);
    ASSERT_EQ(bytes.size(), FoodsAt + 2 * FoodItem::Size);
    const std::vector<std::uint8_t> head(bytes.begin(), bytes.begin() + 12);
    // Whole numbers are written low byte first: -2 is FE FF, and 300 = 1 x 256 + 44 is 2C 01. The
    // last two bytes are the reserved word.
    EXPECT_EQ(head,
              (std::vector<std::uint8_t>{0xFE, 0xFF, 0x82, 0, 0, 0, 0, 0xA0, 0x2C, 0x01, 0, 0}));
    // The length of 6 is given so that the zero ending the name is compared as well; a string made
    // from the literal alone would stop before it.
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 18), std::string("Bagel\0", 6));
    EXPECT_EQ(bytes[12 + 443], 1);
    // The calories of the last meal, 445 bytes into its record and so two bytes after the start of
    // the count.
    EXPECT_EQ(bytes[12 + 461 * 27 + 445], 7);
    EXPECT_EQ(std::string(bytes.begin() + FoodsAt, bytes.begin() + FoodsAt + 5), "Apple");
    EXPECT_EQ(std::string(bytes.begin() + FoodsAt + 62, bytes.begin() + FoodsAt + 66), "pear");
}

} // namespace
} // namespace nutrition
