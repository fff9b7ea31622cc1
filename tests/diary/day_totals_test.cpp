/*
 * Checks how a day's entries become totals and how those are judged against the goals. TotalsOf
 * scales each entry's values per serving to the amount eaten and adds them, counting the entries
 * whose value is not known; PercentFatOf takes the fat's share from two such sums; MarkOfTotal and
 * MarkOfPercentFat compare with the goals and word the result. Values are whole thousandths, so 1
 * kcal is 1'000, and the expected numbers are worked by hand. One test sets this arithmetic beside
 * the main window's Real48.
 */
#include "diary/day_totals.h"

#include "nutrition/nutrient_values.h"
#include "nutrition/text_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace diary {
namespace {

using goals::GoalMark;
using nutrition::NutrientSum;

// These numbers key both an entry's values and the goals' Nutrients. The rows below also use 205,
// carbohydrate, and 328, vitamin D, as plain numbers.
constexpr int Calories = 208;
constexpr int Fat = 204;
constexpr int Protein = 203;
constexpr int Cholesterol = 601;
constexpr int Sodium = 307;
constexpr int Water = 255;

// Keeps perServing in the order given, without sorting it as the CSV fixture's MakeEntry does; the
// lists in this test are written in rising nutrient number. The entry's Day stays at its default,
// as TotalsOf is given no range to pick from.
Entry EntryOf(std::string name, Amount eaten, std::vector<Value> perServing,
              std::optional<nutrition::Thousandths> servingGrams = std::nullopt) {
    Entry entry;
    entry.Name = std::move(name);
    entry.Eaten = eaten;
    entry.Food.PerServing = std::move(perServing);
    entry.Food.ServingGrams = servingGrams;
    return entry;
}

// Two foods, one in servings and one in grams; the second has no value of
// cholesterol, neither of sodium.
std::vector<Entry> ADay() {
    return {
        EntryOf("Oatmeal", {1'500, AmountUnit::Servings},
                {{Protein, 5'000}, {Fat, 3'000}, {Calories, 150'000}, {Cholesterol, 0}}),
        EntryOf("Cheddar", {50'000, AmountUnit::Grams},
                {{Protein, 2'000}, {Fat, 8'333}, {Calories, 100'000}}, 40'000),
    };
}

TEST(DayTotals, SumsEachNutrientOfTheEntriesAndCountsWhatIsNotKnown) {
    const DayTotals totals = TotalsOf(ADay());
    // By hand: 1.5 servings of the first, 50/40 of a serving of the second.
    EXPECT_EQ(totals.Of(Calories), (NutrientSum{225'000 + 125'000, 0}));
    EXPECT_EQ(totals.Of(Fat), (NutrientSum{4'500 + 10'416, 0})); // 10416.25
    EXPECT_EQ(totals.Of(Protein), (NutrientSum{7'500 + 2'500, 0}));
    // A known 0 differs from no value: the oatmeal's 0 goes into the sum, and only the cheddar is
    // counted as not known.
    EXPECT_EQ(totals.Of(Cholesterol), (NutrientSum{0, 1}));
    EXPECT_EQ(totals.Of(Sodium), (NutrientSum{0, 2}));
    // A number that neither food lists gives an empty sum here, not a count of two entries without
    // it as sodium does.
    EXPECT_EQ(totals.Of(9999), NutrientSum{});
    // 14.916 g × 9 ÷ 350 kcal is 38.36 percent.
    EXPECT_EQ(totals.FatShare, (PercentFat{38, true, true}));
}

TEST(DayTotals, AnEmptyDayHasZeroTotalsAndNoShare) {
    const DayTotals totals = TotalsOf({});
    EXPECT_EQ(totals.Of(Calories), NutrientSum{});
    // With no calories there is nothing to divide by, so the share is 0, and it counts as sure
    // because no entry lacks a value.
    EXPECT_EQ(totals.FatShare, (PercentFat{0, true, true}));
}

TEST(DayTotals, GramsOfAFoodWithoutWeightMakeEveryTotalAtLeast) {
    std::vector<Entry> day = ADay();
    day.push_back(EntryOf("Soup", {100'000, AmountUnit::Grams}, {{Calories, 90'000}}));
    const DayTotals totals = TotalsOf(day);
    // Without a serving weight, 100 g cannot be turned into servings, so even the soup's listed 90
    // kcal stay out: the sum remains 350'000 and the count rises to 1.
    EXPECT_EQ(totals.Of(Calories), (NutrientSum{350'000, 1}));
    EXPECT_EQ(totals.Of(Fat), (NutrientSum{14'916, 1}));
    // Percent is still worked out from what is known, 14'916 of fat in 350'000; the flags alone
    // tell that it may be off.
    EXPECT_EQ(totals.FatShare, (PercentFat{38, false, false}));
    EXPECT_FALSE(totals.FatShare.IsSure());
}

struct ShareCase {
    NutrientSum Fat;
    NutrientSum Calories;
    // After the percent come two flags: whether the fat is fully known, then whether the calories
    // are.
    PercentFat Expected;
};

// The percent is fat × 900 ÷ calories, both in thousandths: 2'100 × 900 ÷ 180'000 is 10.5 and
// gives 11. Calories of 0 or less give 0 instead of a quotient. The last row multiplies the
// largest value there is by 900, so neither the product nor Percent may overflow.
const ShareCase ShareCases[] = {
    {{2'100, 0}, {180'000, 0}, {11, true, true}},   // 10.5: half away from zero
    {{2'100, 0}, {200'000, 0}, {9, true, true}},    // 9.45
    {{1'000, 0}, {9'000, 0}, {100, true, true}},    // all of it from fat
    {{50'000, 0}, {300'000, 0}, {150, true, true}}, // values that disagree show as they are
    {{0, 0}, {500'000, 0}, {0, true, true}},
    {{5'000, 0}, {0, 0}, {0, true, true}}, // no calories: 0, as the main window shows
    {{5'000, 0}, {-10'000, 0}, {0, true, true}},
    {{5'000, 1}, {0, 2}, {0, false, false}},
    {{5'000, 1}, {90'000, 0}, {50, false, true}},
    {{1, 0}, {1, 0}, {900, true, true}}, // thousandths cancel
    {{nutrition::MaxThousandths, 0}, {1, 0}, {900 * nutrition::MaxThousandths, true, true}},
};

TEST(DayTotals, PercentFatIsExactFatTimesNineOverCaloriesRoundedOnce) {
    for (const ShareCase& c : ShareCases) {
        SCOPED_TRACE(testing::Message() << c.Fat.Known << " of fat, " << c.Calories.Known);
        EXPECT_EQ(PercentFatOf(c.Fat, c.Calories), c.Expected);
    }
}

// The main window adds fat as Real48 and divides in Real48 steps: 0.1 g and
// 2.0 g make 2.1 g, which no binary fraction is, and 2.1 × 9 ÷ 180 lands
// just below the exact half of 10.5 percent it is.
TEST(DayTotals, PercentFatRoundsTheExactHalfTheMainWindowMisses) {
    // One serving of each, so the sums are the plain values: 2'100 of fat and 180'000 of calories,
    // exactly 10.5 percent.
    const std::vector<Entry> day = {
        EntryOf("Toast", {1'000, AmountUnit::Servings}, {{Fat, 100}, {Calories, 100'000}}),
        EntryOf("Butter", {1'000, AmountUnit::Servings}, {{Fat, 2'000}, {Calories, 80'000}}),
    };
    const nutrition::Real48 fat =
        nutrition::Add(nutrition::TextToReal("0.1").Value, nutrition::TextToReal("2.0").Value);
    // The main window's function of the same name, hence the qualifier. It takes whole calories
    // first and gives a fraction, which is multiplied by 100 before it is written without
    // decimals.
    const nutrition::Real48 mainShare = nutrition::PercentFatOf({180, fat, 0});
    const std::string mainText = nutrition::RealToText(
        nutrition::Multiply(mainShare, nutrition::Real48::FromInt(100)), 0, 0, 8);
    // Pins the main window's side of the comparison. If this fails, the Real48 arithmetic has
    // changed, and the 11 below no longer shows a difference between the two.
    EXPECT_EQ(mainText, "10");
    EXPECT_EQ(TotalsOf(day).FatShare.Percent, 11);

    // Away from a half both show the same: 2.1 g of 200 kcal is 9.45 percent.
    const nutrition::Real48 otherShare = nutrition::PercentFatOf({200, fat, 0});
    EXPECT_EQ(nutrition::RealToText(
                  nutrition::Multiply(otherShare, nutrition::Real48::FromInt(100)), 0, 0, 8),
              "9");
    EXPECT_EQ(PercentFatOf({2'100, 0}, {200'000, 0}).Percent, 9);
}

TEST(DayTotals, GoalsOfCaloriesAndCholesterolAreTheDailyGoals) {
    goals::DailyGoals daily;
    daily.Calories = 1800;
    daily.Cholesterol = 0;
    // DailyGoals holds whole units and the goal thousandths, so 1800 becomes 1'800'000. It is an
    // upper bound only: the first member, the least, stays empty.
    EXPECT_EQ(GoalOf(Calories, daily), (goals::NutrientGoal{std::nullopt, 1'800'000}));
    // A daily goal of 0 means no goal, which leaves both bounds empty rather than allowing at most
    // 0.
    EXPECT_EQ(GoalOf(Cholesterol, daily), goals::NutrientGoal{});
    // Comes from the default goals: protein has a least and no most, the reverse of calories.
    EXPECT_EQ(GoalOf(Protein, daily), (goals::NutrientGoal{50'000, std::nullopt}));
    EXPECT_EQ(GoalOf(Water, daily), goals::NutrientGoal{});
}

struct MarkCase {
    int Nutrient;
    NutrientSum Total;
    GoalMark Mark;
    // The whole sentence, compared exactly, so a change of wording, decimals or unit fails the
    // row.
    const char* Spoken;
};

goals::DailyGoals TestGoals() {
    goals::DailyGoals daily;                   // 2000 kcal, 30 percent fat, 300 mg cholesterol
    daily.Nutrients[205] = {250'000, 300'000}; // carbohydrate between two bounds
    return daily;
}

// A total with entries not known is only a least amount. It is therefore not marked Under, since
// the rest might reach the goal, but it can be Over, since more only adds to it. The mark follows
// the number as shown: 2000.4 kcal shows as 2000 and is within a goal of 2000. A nutrient without
// a goal, such as water, is spoken without a goal part.
const MarkCase MarkCases[] = {
    {Protein, {42'500, 0}, GoalMark::Under, "Protein 42.50 g, under the goal of at least 50.00 g"},
    {Protein,
     {42'500, 1},
     GoalMark::Within,
     "Protein at least 42.50 g, within the goal of at least 50.00 g"},
    // 49.996 g shows as 50.00 g, which meets the goal.
    {Protein,
     {49'996, 0},
     GoalMark::Within,
     "Protein 50.00 g, within the goal of at least 50.00 g"},
    {Calories, {2'350'000, 0}, GoalMark::Over, "Calories 2350 kcal, over the goal of 2000 kcal"},
    {Calories,
     {2'000'400, 0},
     GoalMark::Within,
     "Calories 2000 kcal, within the goal of 2000 kcal"},
    {Calories, {900'000, 0}, GoalMark::Within, "Calories 900 kcal, within the goal of 2000 kcal"},
    {Cholesterol,
     {301'000, 3},
     GoalMark::Over,
     "Cholesterol at least 301 mg, over the goal of at most 300 mg"},
    {Fat, {80'000, 0}, GoalMark::Over, "Fat 80.00 g, over the goal of at most 78.00 g"},
    {Sodium,
     {2'400'000, 0},
     GoalMark::Over,
     "Sodium, Na 2400 mg, over the goal of at most 2300 mg"},
    {205,
     {310'000, 0},
     GoalMark::Over,
     "Carbohydrate, by difference 310.00 g, over the goal of 250.00 g to 300.00 g"},
    {205,
     {200'000, 0},
     GoalMark::Under,
     "Carbohydrate, by difference 200.00 g, under the goal of 250.00 g to 300.00 g"},
    {205,
     {260'000, 0},
     GoalMark::Within,
     "Carbohydrate, by difference 260.00 g, within the goal of 250.00 g to 300.00 g"},
    {328,
     {12'500, 0},
     GoalMark::Under,
     "Vitamin D (D2 + D3) 12.5 µg, under the goal of at least 20.0 µg"},
    {Water, {1'234'567, 0}, GoalMark::Within, "Water 1234.57 g"},
};

TEST(DayTotals, MarksEachTotalAgainstItsGoalAndSaysSo) {
    const goals::DailyGoals daily = TestGoals();
    for (const MarkCase& c : MarkCases) {
        SCOPED_TRACE(c.Spoken);
        const TotalMark mark = MarkOfTotal(c.Nutrient, c.Total, daily);
        EXPECT_EQ(mark.Mark, c.Mark);
        EXPECT_EQ(mark.Spoken, c.Spoken);
    }
}

TEST(DayTotals, AGoalOfZeroMarksNothing) {
    goals::DailyGoals daily;
    daily.Calories = 0;
    daily.PercentFat = 0;
    const TotalMark calories = MarkOfTotal(Calories, {9'999'000, 0}, daily);
    // Within is also the mark where no goal exists; only the sentence, which ends after the
    // amount, tells the two cases apart.
    EXPECT_EQ(calories.Mark, GoalMark::Within);
    EXPECT_EQ(calories.Spoken, "Calories 9999 kcal");
    const TotalMark share = MarkOfPercentFat({95, true, true}, daily);
    EXPECT_EQ(share.Mark, GoalMark::Within);
    EXPECT_EQ(share.Spoken, "Calories from fat 95%");
}

struct ShareMarkCase {
    PercentFat Share;
    GoalMark Mark;
    const char* Spoken;
};

const ShareMarkCase ShareMarkCases[] = {
    {{30, true, true}, GoalMark::Within, "Calories from fat 30%, within the goal of at most 30%"},
    {{31, true, true}, GoalMark::Over, "Calories from fat 31%, over the goal of at most 30%"},
    // Fat not known only adds to the share: over stays over.
    {{31, false, true},
     GoalMark::Over,
     "Calories from fat about 31%, over the goal of at most 30%"},
    // Calories not known could bring it under.
    {{45, true, false},
     GoalMark::Within,
     "Calories from fat about 45%, within the goal of at most 30%"},
};

TEST(DayTotals, MarksThePercentFatAgainstItsMost) {
    // Left at its defaults on purpose: the 30 in the sentences is the default percent fat, so
    // changing that default means changing these rows.
    const goals::DailyGoals daily; // at most 30 percent
    for (const ShareMarkCase& c : ShareMarkCases) {
        SCOPED_TRACE(c.Spoken);
        const TotalMark mark = MarkOfPercentFat(c.Share, daily);
        EXPECT_EQ(mark.Mark, c.Mark);
        EXPECT_EQ(mark.Spoken, c.Spoken);
    }
}

} // namespace
} // namespace diary
