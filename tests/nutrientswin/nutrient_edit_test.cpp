/*
 * Checks how NutrientEdit turns typed text into userdb::FoodExtras and extras back into text. A
 * test builds an edit from extras, may change fields with SetText, then calls Read, which gives
 * either the whole extras or a BadField naming the refused field. Amounts are whole thousandths of
 * the unit shown, so 12.5 reads as 12500. A value with no entry is not known, which is kept apart
 * from a value of zero.
 */
#include "nutrientswin/nutrient_edit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace nutrientswin {
namespace {

constexpr int Protein = 203;
constexpr int Sodium = 307;
constexpr int Calcium = 301;
constexpr int Calories = 208;

struct Case {
    const char* Text;
    std::optional<std::int64_t> Expected; // nothing: not known
    bool Bad;
};

// Half a thousandth rounds up, so 0.0005 gives 1 while 0.00049 gives 0. Blanks around a number are
// ignored but one inside it is refused, and the whole part may have nine digits, not ten.
const Case Cases[] = {
    {"", std::nullopt, false},
    {"   ", std::nullopt, false},
    {"12.5", 12500, false},
    {" 7 ", 7000, false},
    {"0", 0, false},
    {"0.0005", 1, false},
    {"0.00049", 0, false},
    {"999999999.999", 999999999999, false},
    {"1000000000", std::nullopt, true},
    {"-1", std::nullopt, true},
    {"abc", std::nullopt, true},
    {"1e3", std::nullopt, true},
    {"1,5", std::nullopt, true},
    {"1 5", std::nullopt, true},
    {".", std::nullopt, true},
};

TEST(NutrientEdit, EachTextReadsAsAValueNotKnownOrRefused) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Text);
        // The serving weight is kept in its own member and not among the values, so both ways of
        // storing run through the same table.
        for (const int field : {Protein, ServingField}) {
            NutrientEdit edit{userdb::FoodExtras{}};
            edit.SetText(field, c.Text);
            const auto read = edit.Read();
            if (c.Bad) {
                ASSERT_TRUE(std::holds_alternative<BadField>(read));
                EXPECT_EQ(std::get<BadField>(read).Field, field);
                continue;
            }
            ASSERT_TRUE(std::holds_alternative<userdb::FoodExtras>(read));
            const auto& extras = std::get<userdb::FoodExtras>(read);
            EXPECT_EQ(field == ServingField ? extras.ServingMilligrams : extras.ValueOf(Protein),
                      c.Expected);
        }
    }
}

TEST(NutrientEdit, ShowsWhatIsKeptAndGivesItBackWithTheReferenceNumber) {
    userdb::FoodExtras kept;
    kept.Values = {{Protein, 81110}, {Calcium, 3}, {Sodium, 0}};
    kept.ServingMilligrams = 28350;
    kept.Ndb = 1001;
    const NutrientEdit edit(kept);
    EXPECT_EQ(edit.Text(Protein), "81.11");
    EXPECT_EQ(edit.Text(Calcium), "0.003");
    // A kept zero shows as "0"; nutrient 291 below has no entry and shows as blank.
    EXPECT_EQ(edit.Text(Sodium), "0");
    EXPECT_EQ(edit.Text(ServingField), "28.35");
    EXPECT_EQ(edit.Text(291), "");
    const auto read = edit.Read();
    ASSERT_TRUE(std::holds_alternative<userdb::FoodExtras>(read));
    // The whole struct is compared, so Ndb, which no text here sets, has to come through Read
    // unchanged.
    EXPECT_EQ(std::get<userdb::FoodExtras>(read), kept);
}

TEST(NutrientEdit, BlankingAValueMakesItNotKnown) {
    userdb::FoodExtras kept;
    kept.Values = {{Protein, 81110}, {Sodium, 5000}};
    NutrientEdit edit(kept);
    edit.SetText(Protein, " ");
    const auto read = edit.Read();
    ASSERT_TRUE(std::holds_alternative<userdb::FoodExtras>(read));
    const userdb::FoodExtras expected{{{Sodium, 5000}}, std::nullopt, std::nullopt};
    EXPECT_EQ(std::get<userdb::FoodExtras>(read), expected);
}

TEST(NutrientEdit, TheFirstBadFieldIsTheServingThenTheSourcesOrder) {
    NutrientEdit edit{userdb::FoodExtras{}};
    // Calcium comes after protein in the source's order, whatever its number.
    edit.SetText(Calcium, "x");
    edit.SetText(Protein, "-2");
    ASSERT_TRUE(std::holds_alternative<BadField>(edit.Read()));
    EXPECT_EQ(std::get<BadField>(edit.Read()).Field, Protein);
    // Protein and calcium are still bad at this point, so the answer shows that the serving is
    // looked at before them.
    edit.SetText(ServingField, "lots");
    EXPECT_EQ(std::get<BadField>(edit.Read()).Field, ServingField);
}

TEST(NutrientEdit, TheDataFilesNutrientsAreNeverReadHere) {
    NutrientEdit edit{userdb::FoodExtras{}};
    edit.SetText(Calories, "not a number");
    // This text is a good number, yet it must leave no value, just as the bad text for calories
    // must not make Read fail.
    edit.SetText(204, "12");
    const auto read = edit.Read();
    ASSERT_TRUE(std::holds_alternative<userdb::FoodExtras>(read));
    EXPECT_TRUE(std::get<userdb::FoodExtras>(read).Values.empty());
}

TEST(NutrientEdit, ValuesOfNumbersTheTableDoesNotListStay) {
    userdb::FoodExtras kept;
    // No field shows 999, so Read has to carry its value over from the extras the edit was built
    // with.
    kept.Values = {{Protein, 1000}, {999, 42}};
    const auto read = NutrientEdit(kept).Read();
    ASSERT_TRUE(std::holds_alternative<userdb::FoodExtras>(read));
    EXPECT_EQ(std::get<userdb::FoodExtras>(read), kept);
}

} // namespace
} // namespace nutrientswin
