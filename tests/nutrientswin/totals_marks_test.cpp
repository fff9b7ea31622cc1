// The running totals marked against the day's goals, each as it is shown:
// at a bound, under the least, over the most, and an "at least" sum.
#include "nutrientswin/totals_rows.h"

#include "data_file_totals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nutrientswin {
namespace {

using goals::GoalMark;

// Builds the goals for one case. A 0 for calories or cholesterol sets no goal, so 9000 kcal
// against 0 stays Within in the table below. The bounds in nutrients count thousandths of the
// nutrient's own unit: 50'000 is 50.00 g of protein, 2'300'000 is 2300 mg of sodium.
goals::DailyGoals Goals(int calories, int cholesterol, goals::NutrientGoals nutrients) {
    goals::DailyGoals goals;
    goals.Calories = calories;
    goals.Cholesterol = cholesterol;
    goals.Nutrients = std::move(nutrients);
    return goals;
}

// One nutrient's totals and goals, with the row they must give. Totals supplies calories, fat and
// cholesterol (208, 204, 601); the other numbers take their sum from Extras, as number,
// thousandths and count of foods with a value.
struct Case {
    const char* Name;
    int Nutrient;
    nutrition::NutrientValues Totals;
    // Summed over two foods: a known count of 1 is a sum "at least".
    std::vector<userdb::NutrientTotal> Extras;
    goals::DailyGoals Goals;
    const char* Value;
    GoalMark Mark;
    // The goal that was missed, as text, and empty when the mark is Within. For a range, only the
    // bound that was crossed is named.
    const char* Goal;
};

// A least without a most. The mark follows the rounded text: 49'995 shows as 50.00 and is Within,
// 49'994 shows as 49.99 and is Under. These constants must stay above Cases, which copies them:
// objects set up at run time in one file are initialized in the order they are defined.
const goals::NutrientGoals ProteinLeast{{203, {50'000, {}}}};
// A most without a least, on a nutrient shown in whole mg: 2'300'499 shows as 2300 and is Within,
// 2'300'500 shows as 2301 and is Over.
const goals::NutrientGoals SodiumMost{{307, {{}, 2'300'000}}};
const goals::NutrientGoals FibreRange{{291, {28'000, 40'000}}};
// Fat is held in grams and shown to one decimal, so 78.04 shows as 78.0 and is Within though it
// exceeds the bound, while 78.06 shows as 78.1 and is Over.
const goals::NutrientGoals FatMost{{204, {{}, 78'000}}};
const nutrition::NutrientValues Zero = DataFile(0, 0, 0);

// An "at least" sum is only a lower limit, so it can be Over but not Under: 30.00 g may still
// reach 50.00 g once the other food's value is known, while 2400 mg is already past 2300 mg.
const Case Cases[] = {
    {"protein at its least",
     203,
     Zero,
     {{203, 50'000, 2}},
     Goals(0, 0, ProteinLeast),
     "50.00",
     GoalMark::Within,
     ""},
    {"protein shown as its least",
     203,
     Zero,
     {{203, 49'995, 2}},
     Goals(0, 0, ProteinLeast),
     "50.00",
     GoalMark::Within,
     ""},
    {"protein under",
     203,
     Zero,
     {{203, 49'994, 2}},
     Goals(0, 0, ProteinLeast),
     "49.99",
     GoalMark::Under,
     "at least 50.00 g"},
    {"an at-least sum below the least",
     203,
     Zero,
     {{203, 30'000, 1}},
     Goals(0, 0, ProteinLeast),
     "at least 30.00",
     GoalMark::Within,
     ""},
    {"sodium at its most",
     307,
     Zero,
     {{307, 2'300'000, 2}},
     Goals(0, 0, SodiumMost),
     "2300",
     GoalMark::Within,
     ""},
    {"sodium shown as its most",
     307,
     Zero,
     {{307, 2'300'499, 2}},
     Goals(0, 0, SodiumMost),
     "2300",
     GoalMark::Within,
     ""},
    {"sodium over",
     307,
     Zero,
     {{307, 2'300'500, 2}},
     Goals(0, 0, SodiumMost),
     "2301",
     GoalMark::Over,
     "at most 2300 mg"},
    {"an at-least sum over the most",
     307,
     Zero,
     {{307, 2'400'000, 1}},
     Goals(0, 0, SodiumMost),
     "at least 2400",
     GoalMark::Over,
     "at most 2300 mg"},
    {"a range, under",
     291,
     Zero,
     {{291, 27'940, 2}},
     Goals(0, 0, FibreRange),
     "27.9",
     GoalMark::Under,
     "at least 28.0 g"},
    {"a range, within",
     291,
     Zero,
     {{291, 33'000, 2}},
     Goals(0, 0, FibreRange),
     "33.0",
     GoalMark::Within,
     ""},
    {"a range, over",
     291,
     Zero,
     {{291, 40'050, 2}},
     Goals(0, 0, FibreRange),
     "40.1",
     GoalMark::Over,
     "at most 40.0 g"},
    {"a nutrient without goals",
     309,
     Zero,
     {{309, 999'999, 2}},
     Goals(0, 0, ProteinLeast),
     "1000.00",
     GoalMark::Within,
     ""},
    {"fat shown to one decimal, at its most",
     204,
     DataFile(0, 78.04, 0),
     {},
     Goals(0, 0, FatMost),
     "78.0",
     GoalMark::Within,
     ""},
    {"fat over",
     204,
     DataFile(0, 78.06, 0),
     {},
     Goals(0, 0, FatMost),
     "78.1",
     GoalMark::Over,
     "at most 78.00 g"},
    {"calories at the goal",
     208,
     DataFile(2000, 0, 0),
     {},
     Goals(2000, 0, {}),
     "2000",
     GoalMark::Within,
     ""},
    {"calories over",
     208,
     DataFile(2001, 0, 0),
     {},
     Goals(2000, 0, {}),
     "2001",
     GoalMark::Over,
     "2000 kcal"},
    {"calories with no goal",
     208,
     DataFile(9000, 0, 0),
     {},
     Goals(0, 0, {}),
     "9000",
     GoalMark::Within,
     ""},
    {"cholesterol at the goal",
     601,
     DataFile(0, 0, 300),
     {},
     Goals(0, 300, {}),
     "300",
     GoalMark::Within,
     ""},
    {"cholesterol over",
     601,
     DataFile(0, 0, 301),
     {},
     Goals(0, 300, {}),
     "301",
     GoalMark::Over,
     "at most 300 mg"},
    // Calories and cholesterol keep the goals of their own, whatever bounds
    // a hand-written goals file gives them.
    {"cholesterol ignores bounds",
     601,
     DataFile(0, 0, 900),
     {},
     Goals(0, 0, {{601, {{}, 100'000}}}),
     "900",
     GoalMark::Within,
     ""},
};

TEST(TotalsMarks, EachTotalIsMarkedAsShown) {
    for (const Case& c : Cases) {
        // PageOf gives -1 for a number on no page, and the cast would turn that into a huge index,
        // so a new case needs a nutrient that some page holds.
        const auto rows = TotalsRows(NutrientPages()[static_cast<std::size_t>(PageOf(c.Nutrient))],
                                     c.Totals, userdb::ExtraTotals::Kept(2, c.Extras), c.Goals);
        const TotalsRow* row = nullptr;
        for (const TotalsRow& shown : rows) {
            if (shown.Nutrient->Number == c.Nutrient) {
                row = &shown;
            }
        }
        // Ends the test before a null row is read; the EXPECT checks after it let the remaining
        // cases run.
        ASSERT_NE(row, nullptr) << c.Name;
        EXPECT_EQ(row->Value, c.Value) << c.Name;
        EXPECT_EQ(row->Mark, c.Mark) << c.Name;
        EXPECT_EQ(row->Goal, c.Goal) << c.Name;
    }
}

// Protein has a least of 50.00 g, but with no known sum there is nothing to call Under. Calories
// (2500 against 2000) and cholesterol (400 against 300) come from the data file, so they are still
// marked.
TEST(TotalsMarks, ANutrientNotKnownIsNeverMarked) {
    const goals::DailyGoals goals = Goals(2000, 300, ProteinLeast);
    const auto rows = TotalsRows(NutrientPages().front(), DataFile(2500, 0, 400),
                                 userdb::ExtraTotals::NotKnown(), goals);
    for (const TotalsRow& row : rows) {
        const int number = row.Nutrient->Number;
        if (number == 203) {
            EXPECT_EQ(row.Value, "not known");
            EXPECT_EQ(row.Mark, GoalMark::Within);
        }
        if (number == 208 || number == 601) {
            EXPECT_EQ(row.Mark, GoalMark::Over) << number;
        }
    }
}

} // namespace
} // namespace nutrientswin
