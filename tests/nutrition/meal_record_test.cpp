/*
 * Checks how a meal record maps to its fixed-size byte form and how its zero-ended names are read
 * and written. Records are built from raw bytes or from a name area full of letters, so there is
 * no zero to stop a read that runs too far. Several tests compare the whole serialized array with
 * the expected one, which also catches a stray change outside the field under test.
 */
#include "nutrition/meal_record.h"

#include "nutrition_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nutrition {
namespace {

using testing::RandomBytes;

using RecordBytes = std::array<std::uint8_t, MealRecord::Size>;

// The vector must hold at least MealRecord::Size bytes, since copy_n reads that many without a
// check; extra bytes are left out.
RecordBytes ToArray(const std::vector<std::uint8_t>& bytes) {
    RecordBytes record{};
    std::copy_n(bytes.begin(), record.size(), record.begin());
    return record;
}

RecordBytes BytesOf(const MealRecord& meal) {
    RecordBytes out{};
    meal.ToBytes(out);
    return out;
}

TEST(MealRecordBytes, FieldsSitAtTheirOffsetsLittleEndian) {
    RecordBytes bytes{};
    bytes[0] = 'A';
    // Names fills bytes 0 to 442, so this is its last byte and Count starts right behind it.
    bytes[442] = 0x7E;
    bytes[443] = 0x03; // Count 3
    bytes[445] = 0x34; // Calories 0x1234
    bytes[446] = 0x12;
    // The first byte is the exponent with 129 standing for 2^0, so 0x84 gives 2^3; 0x48 / 128 adds
    // 0.5625 to the implied 1, and 1.5625 * 8 = 12.5.
    const Real48::Bytes fat = {0x84, 0, 0, 0, 0, 0x48}; // 12.5
    std::copy(fat.begin(), fat.end(), bytes.begin() + 447);
    bytes[453] = 0xFF; // Cholesterol -1
    bytes[454] = 0xFF;
    const Real48::Bytes percent = {0x00, 1, 2, 3, 4, 5}; // a zero with stray bytes
    std::copy(percent.begin(), percent.end(), bytes.begin() + 455);

    const MealRecord meal = MealRecord::FromBytes(bytes);
    EXPECT_EQ(meal.Names[0], 'A');
    EXPECT_EQ(meal.Names[442], 0x7E);
    EXPECT_EQ(meal.Count, 3);
    EXPECT_EQ(meal.Values.Calories, 0x1234);
    EXPECT_EQ(meal.Values.Fat.ToBytes(), fat);
    EXPECT_EQ(meal.Values.Cholesterol, -1);
    // Compared as bytes because a zero exponent byte makes the number zero whatever the other five
    // hold, and those five must survive too.
    EXPECT_EQ(meal.PercentFat.ToBytes(), percent);
    EXPECT_EQ(BytesOf(meal), bytes);
}

TEST(MealRecordBytes, AnyBytesComeBackUnchanged) {
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        const RecordBytes bytes = ToArray(RandomBytes(MealRecord::Size, seed));
        EXPECT_EQ(BytesOf(MealRecord::FromBytes(bytes)), bytes) << "seed " << seed;
    }
}

// A name area whose every byte is a letter: no entry holds a zero.
MealRecord WithoutZeros(std::int16_t count) {
    MealRecord meal;
    for (std::size_t i = 0; i < meal.Names.size(); ++i) {
        // Entry 0 is all 'a' and entry 9 all 'j'; the letters run on past the tenth entry, up to
        // 'n' in byte 442.
        meal.Names[i] = static_cast<std::uint8_t>('a' + i / MealRecord::EntrySize);
    }
    meal.Count = count;
    return meal;
}

TEST(MealRecordNames, DamagedRecordsStayInsideTheirBytes) {
    struct Case {
        std::int16_t count;
        std::size_t expected;
    };
    // A negative Count yields no names and one above ten yields ten, even 13, where the area still
    // has letters to offer.
    const Case cases[] = {{-32768, 0}, {-1, 0},  {0, 0},   {1, 1},
                          {10, 10},    {11, 10}, {13, 10}, {32767, 10}};
    for (const Case& c : cases) {
        const MealRecord meal = WithoutZeros(c.count);
        const RecordBytes before = BytesOf(meal);
        const std::vector<std::string> names = meal.NamesInUse();
        ASSERT_EQ(names.size(), c.expected) << "Count " << c.count;
        for (std::size_t j = 0; j < names.size(); ++j) {
            // Each name ends after 33 characters of its own entry.
            EXPECT_EQ(names[j], std::string(33, static_cast<char>('a' + j))) << j;
        }
        EXPECT_EQ(BytesOf(meal), before) << "reading names must not change the record";
    }
}

TEST(MealRecordNames, NameAtEndsAtZeroAndRefusesEntriesPastTen) {
    MealRecord meal = WithoutZeros(10);
    // Offset 73 is character 5 of entry 2, which leaves five 'c's; the zero at offset 102 opens
    // entry 3 and makes its name empty.
    meal.Names[34 * 2 + 5] = 0;
    meal.Names[34 * 3] = 0;
    struct Case {
        int index;
        std::string expected;
    };
    const Case cases[] = {
        {2, std::string(5, 'c')},
        {3, ""},
        {9, std::string(33, 'j')},
        {10, ""},
        {12, ""},
        {-1, ""},
        {1000, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(meal.NameAt(c.index), c.expected) << c.index;
    }
}

TEST(MealRecordNames, SetNameWritesNameAndZeroOnly) {
    struct Case {
        int index;
        std::string name;
        std::string stored; // what the entry reads back
        std::size_t zeroAt; // the written zero, counted from the entry's start
    };
    // The 40-character name is cut to 33 so that its zero lands on the entry's last byte and not
    // in entry 5. The name with an inner zero needs its explicit length of 5, or the string would
    // already end at "ab".
    const Case cases[] = {
        {0, "Apple", "Apple", 5},
        {9, std::string(33, 'Z'), std::string(33, 'Z'), 33},
        {4, std::string(40, 'L'), std::string(33, 'L'), 33},
        {5, std::string("ab\0cd", 5), "ab", 2},
        {1, "", "", 0},
    };
    for (const Case& c : cases) {
        // Count stays 3 although entries 4, 5 and 9 are written: SetName neither checks nor raises
        // it.
        MealRecord meal = WithoutZeros(3);
        RecordBytes expected = BytesOf(meal);
        const std::size_t entry = 34 * static_cast<std::size_t>(c.index);
        std::copy(c.stored.begin(), c.stored.end(), expected.begin() + static_cast<long>(entry));
        expected[entry + c.zeroAt] = 0;

        meal.SetName(c.index, c.name);
        EXPECT_EQ(BytesOf(meal), expected) << "entry " << c.index;
        EXPECT_EQ(meal.NameAt(c.index), c.stored);
    }
}

TEST(MealRecordNames, SetNameOutsideTheTenEntriesChangesNothing) {
    // Index 13 would start at 34 * 13 = 442, the last byte of Names, so a write there would spill
    // into Count.
    for (const int index : {-1, 10, 12, 13}) {
        MealRecord meal = WithoutZeros(3);
        const RecordBytes before = BytesOf(meal);
        meal.SetName(index, "Apple");
        EXPECT_EQ(BytesOf(meal), before) << index;
    }
}

} // namespace
} // namespace nutrition
