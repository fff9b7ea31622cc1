// The meal operations on their own: the list's order, opening and
// write-back of a slot, append and delete with their rules for the values.
#include "meal_test_support.h"

#include "mainwin/running_totals.h"
#include "planner/meal_ops.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using nutrition::MealRecord;
using planner::MealEntries;
using testsupport::Food;

// Runs the sums through the same formatter the program uses, so expected texts include the padding
// blanks. PercentFat is held as a fraction: 4.0 fat in 120 calories gives 4.0 * 9 / 120 = 0.3,
// shown as "   30".
std::vector<std::string> ValueTextsOf(const MealRecord& meal) {
    const auto texts = mainwin::FormatValues(meal.Values, meal.PercentFat);
    return {texts.Calories, texts.Fat, texts.Cholesterol, texts.PercentFat};
}

TEST(MealListOrder, ComparesLettersWithoutRegardToCase) {
    struct Case {
        std::string a, b;
        int sign;
    };
    // Several pairs pin the direction of the fold. '_' (0x5F) lies between 'A' (0x41) and 'a'
    // (0x61), so folding to capitals would turn the "_x" case round. 0xD7 and 0xF7 differ by 0x20
    // just as letter pairs do, so a blanket fold of that range would make them equal.
    const Case cases[] = {
        {"apple", "APPLE", 0},
        {"Apple", "banana", -1},
        {"b", "A", 1},
        {"Ab", "A", 1},
        {"Pancake syrup", "Pancake, plain", -1}, // a blank sorts before a comma
        {"Rice 2", "rice 10", 1},                // digits by character, not value
        {"_x", "ax", -1},                        // letters fold to lower case
        {"\xC4pfel", "\xE4PFEL", 0},             // Latin-1 capitals fold too
        {"\xD7", "\xF7", -1},                    // but not the signs among them
        {"", "", 0},
    };
    for (const Case& c : cases) {
        const int result = planner::CompareEntries(c.a, c.b);
        // The result is reduced to -1, 0 or 1 because the test relies on its sign and not on its
        // size.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " / " << c.b;
    }
}

TEST(MealListOrder, EntriesGoToTheirSortedPlaceAfterEqualOnes) {
    MealEntries entries;
    EXPECT_EQ(planner::AddEntry(entries, "Rice"), 0);
    EXPECT_EQ(planner::AddEntry(entries, "Beans"), 0);
    EXPECT_EQ(planner::AddEntry(entries, "Apple"), 0);
    // AddEntry returns the index the entry landed on. The list is Apple, Beans, Rice here, and
    // "beans" equals the entry at 1, so it goes behind it to 2; the next "Beans" passes both and
    // lands on 3.
    EXPECT_EQ(planner::AddEntry(entries, "beans"), 2);
    EXPECT_EQ(planner::AddEntry(entries, "Beans"), 3);
    EXPECT_EQ(entries, (MealEntries{"Apple", "Beans", "beans", "Beans", "Rice"}));
}

TEST(MealOpening, CopiesTheWholeSlotAndListsOnlyTheNamesInUse) {
    nutrition::WeeklyMenu week{};
    MealRecord& slot = week[6];
    // Four names are stored but the count is 2, so "Old A" and "Old B" are leftovers that must not
    // be listed. The filler 0xAB makes a lost or cleared name byte show up in the comparison of
    // bytes below.
    slot = MealOf({Padded("Toast"), Padded("Jam"), Padded("Old A"), Padded("Old B")}, 2, 150, 3.5,
                  12, 0xAB);
    planner::MealSelection selection;
    // Slot numbers start at 1 while the week's array starts at 0, so slot 7 is week[6]. That
    // leaves 0 free to mean that no slot is selected or open.
    selection.SelectedSlot = 7;

    const MealEntries entries = planner::OpenMeal(selection, week);

    EXPECT_EQ(entries, (MealEntries{Padded("Jam"), Padded("Toast")}));
    EXPECT_EQ(selection.OpenSlot, 7);
    // The sorting applies to the returned list alone. CurrentMeal still has Toast before Jam and
    // keeps the leftover names, as the slot does.
    EXPECT_EQ(BytesOf(selection.CurrentMeal), BytesOf(slot));
}

TEST(MealOpening, NoSlotSelectedOpensNothing) {
    nutrition::WeeklyMenu week{};
    planner::MealSelection selection;
    EXPECT_TRUE(planner::OpenMeal(selection, week).empty());
    EXPECT_EQ(selection.OpenSlot, 0);
}

TEST(MealWriteBack, TakesTheTotalsAndTheListsNamesKeepingOtherBytes) {
    nutrition::WeeklyMenu week{};
    // The slot and CurrentMeal get different fillers, 0x11 and 0xCD, so each byte found in the
    // slot afterwards tells which of the two it came from.
    week[0] = MealOf({}, 0, 0, 0, 0, 0x11);
    planner::MealSelection selection;
    selection.OpenSlot = 1;
    selection.CurrentMeal = MealOf(
        {Padded("Rice"), Padded("Beans"), Padded("Apple"), Padded("Stale")}, 3, 300, 2.5, 4, 0xCD);

    // The list is in sorted order while CurrentMeal holds Rice, Beans, Apple. The slot has to end
    // up with the list's order, which shows that the names come from the list and the values from
    // CurrentMeal.
    planner::WriteBackMeal(selection, week, {Padded("Apple"), Padded("Beans"), Padded("Rice")});

    const MealRecord& slot = week[0];
    EXPECT_EQ(slot.NamesInUse(),
              (std::vector<std::string>{Padded("Apple"), Padded("Beans"), Padded("Rice")}));
    // With a count of 3, index 3 is the first name out of use. It is carried over from CurrentMeal
    // rather than wiped.
    EXPECT_EQ(slot.NameAt(3), Padded("Stale"));
    EXPECT_EQ(slot.Values.Calories, 300);
    EXPECT_EQ(slot.Values.Cholesterol, 4);
    EXPECT_EQ(slot.Values.Fat, nutrition::Real48::FromDouble(2.5));
    // Everything past the tenth entry is CurrentMeal's, untouched.
    EXPECT_TRUE(std::all_of(slot.Names.begin() + 340, slot.Names.end(),
                            [](std::uint8_t b) { return b == 0xCD; }));
    EXPECT_EQ(selection.OpenSlot, 0);
}

TEST(MealAppend, FillsNameEntryCountAndRefusesAnEleventhFood) {
    MealRecord meal = MealOf({}, 0, 0, 0, 0, 0xEE);
    MealEntries entries;
    for (int i = 0; i < 10; ++i) {
        // The names run downwards from "Food 9" to "Food 0", so each new food belongs at the front
        // of the sorted list but at the end of the record. This keeps the two orders apart:
        // NameAt(i) follows the order of adding.
        const auto food = Food("Food " + std::to_string(9 - i), 10, 1.0, 1);
        ASSERT_TRUE(planner::AppendFood(meal, entries, food).has_value()) << i;
        EXPECT_EQ(meal.NameAt(i), Padded("Food " + std::to_string(9 - i)));
    }
    EXPECT_EQ(meal.Count, 10);
    EXPECT_EQ(entries.front(), Padded("Food 0"));
    EXPECT_EQ(entries.back(), Padded("Food 9"));

    // Copies of both sides are taken because a refused food must change neither the record nor the
    // list.
    const MealRecord before = meal;
    const MealEntries listBefore = entries;
    EXPECT_FALSE(planner::AppendFood(meal, entries, Food("Eleven", 10, 1.0)).has_value());
    EXPECT_EQ(BytesOf(meal), BytesOf(before));
    EXPECT_EQ(entries, listBefore);
    // Ten foods of 10 calories and 1.0 fat give 100 and 10.0, so the percent fat is 10.0 * 9 / 100
    // = 0.9. An eleventh would have made it 110 calories.
    EXPECT_EQ(ValueTextsOf(meal), (std::vector<std::string>{"  100", " 10.0", "   10", "   90"}));
}

TEST(MealValues, AppendAndDeleteFollowTheirOwnRulesAtZeroCalories) {
    enum Action { Append, Delete };
    struct Step {
        Action action;
        nutrition::FoodItem food;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> values;
    };
    const auto bread = Food("Bread", 120, 4.0, 7);
    const auto oil = Food("Oil", 0, 2.0, 0);
    // 5.5 * 9 / 100 is 0.495, right on the border between 49 and 50 percent. The expected 49
    // therefore depends on the precision in which the quotient is kept.
    const auto toast = Food("Toast", 100, 5.5, 0);
    const auto credit = Food("Credit", -100, 3.0, 0);
    // When the calories end at 0 there is nothing to divide by, and fat is set to 0 too. Append
    // then leaves the old percent fat standing, while delete clears it: Toast and Credit end with
    // 49, Toast and Oil less Toast end with 0 although Oil's 2.0 fat would remain.
    const Case cases[] = {
        {"one food", {{Append, bread}}, {"  120", "  4.0", "    7", "   30"}},
        {"the quotient is rounded as a Real48",
         {{Append, toast}},
         {"  100", "  5.5", "    0", "   49"}},
        {"0 calories and fat into an empty meal",
         {{Append, oil}},
         {"    0", "  0.0", "    0", "    0"}},
        {"append down to 0 calories keeps the percent fat",
         {{Append, toast}, {Append, credit}},
         {"    0", "  0.0", "    0", "   49"}},
        {"delete down to 0 calories clears the percent fat",
         {{Append, toast}, {Append, oil}, {Delete, toast}},
         {"    0", "  0.0", "    0", "    0"}},
        {"delete recomputes above 0 calories",
         {{Append, bread}, {Append, toast}, {Delete, toast}},
         {"  120", "  4.0", "    7", "   30"}},
        {"the last food out leaves zeros",
         {{Append, bread}, {Delete, bread}},
         {"    0", "  0.0", "    0", "    0"}},
        {"the same food twice, deleted once",
         {{Append, bread}, {Append, bread}, {Delete, bread}},
         {"  120", "  4.0", "    7", "   30"}},
    };
    for (const Case& c : cases) {
        MealRecord meal;
        MealEntries entries;
        for (const Step& step : c.steps) {
            if (step.action == Append) {
                ASSERT_TRUE(planner::AppendFood(meal, entries, step.food).has_value());
            } else {
                // The position has to be looked up because the list is sorted, so it need not
                // match the order of the steps. With two equal names the first one is taken.
                const auto at =
                    std::find(entries.begin(), entries.end(), std::string(step.food.Name()));
                ASSERT_NE(at, entries.end()) << c.what;
                planner::RemoveEntry(meal, entries, static_cast<int>(at - entries.begin()),
                                     &step.food);
            }
        }
        EXPECT_EQ(ValueTextsOf(meal), c.values) << c.what;
        // The record's count and the list are kept separately, so they must agree after any mix of
        // steps.
        EXPECT_EQ(meal.Count, static_cast<int>(entries.size())) << c.what;
    }
}

TEST(MealDelete, AnEntryWhoseFoodIsGoneLeavesTheValues) {
    MealRecord meal = MealOf({Padded("Gone"), Padded("Kept")}, 2, 250, 6.0, 30);
    // MealOf leaves PercentFat at its initial value, so it is set here: 6.0 * 9 / 250 = 0.216.
    meal.PercentFat = nutrition::Real48::FromDouble(0.216);
    MealEntries entries{Padded("Gone"), Padded("Kept")};
    const MealBytes before = BytesOf(meal);

    // A null food means there are no values to subtract, so just the list entry and the count go.
    planner::RemoveEntry(meal, entries, 0, nullptr);

    EXPECT_EQ(entries, (MealEntries{Padded("Kept")}));
    EXPECT_EQ(meal.Count, 1);
    // The expected record differs from the old one in its count alone. Even "Gone" stays in the
    // first name place, since deleting does not move the record's names; they are brought into
    // line with the list on write-back.
    MealRecord expected = MealRecord::FromBytes(before);
    expected.Count = 1;
    EXPECT_EQ(BytesOf(meal), BytesOf(expected)); // name bytes too
}

TEST(MealDelete, FindsTheFoodByItsPaddedNameWithoutRegardToCase) {
    const auto foods = testsupport::ListOf({Food("Apple", 95, 0.3), Food("Bread", 120, 4.0)});
    EXPECT_EQ(planner::FindMealFood(foods, Padded("Bread")), 1);
    EXPECT_EQ(planner::FindMealFood(foods, Padded("bREAD")), 1);
    EXPECT_EQ(planner::FindMealFood(foods, "Bread"), std::nullopt); // unpadded: another name
    EXPECT_EQ(planner::FindMealFood(foods, Padded("Butter")), std::nullopt);
}

TEST(MealClear, ZeroesCountsAndValuesButKeepsNameBytes) {
    nutrition::WeeklyMenu week{};
    for (std::size_t i = 0; i < week.size(); ++i) {
        // The filler differs from slot to slot, so a slot that received another slot's name bytes
        // would be noticed.
        week[i] = MealOf({Padded("Meal " + std::to_string(i))}, 1, 100, 2.0, 5,
                         static_cast<std::uint8_t>(i));
        week[i].PercentFat = nutrition::Real48::FromDouble(0.18);
    }
    const nutrition::WeeklyMenu before = week;
    // This is a copy, separate from week[3], and ClearWeek has to clear it along with the week.
    MealRecord current = week[3];

    planner::ClearWeek(week, current);

    for (std::size_t i = 0; i < week.size(); ++i) {
        MealRecord expected; // counts and values zero
        expected.Names = before[i].Names;
        EXPECT_EQ(BytesOf(week[i]), BytesOf(expected)) << i;
    }
    EXPECT_EQ(current.Count, 0);
    EXPECT_EQ(current.Values.Calories, 0);
    EXPECT_TRUE(current.Values.Fat.IsZero());
    EXPECT_TRUE(current.PercentFat.IsZero());
    EXPECT_EQ(current.Names, before[3].Names);
}

TEST(DamagedMeal, OpensWritesBackAndListsWithinTheNameArea) {
    struct Case {
        const char* what;
        std::int16_t count;
        std::uint8_t filler;
        std::size_t listed;
    };
    // Stored counts are brought into the range 0 to 10: 200 and 11 become 10, and -3 becomes 0.
    const Case cases[] = {
        {"count 200, no zeros in the names", 200, 'X', 10},
        {"count 11", 11, 'Y', 10},
        {"negative count", -3, 'Z', 0},
    };
    for (const Case& c : cases) {
        nutrition::WeeklyMenu week{};
        // The last slot of the week is used, so reading names by an unlimited count would run
        // beyond the whole array and not just into the next meal.
        week[27] = MealOf({}, c.count, 500, 20.0, 10, c.filler);
        planner::MealSelection selection;
        selection.SelectedSlot = 28;

        MealEntries entries = planner::OpenMeal(selection, week);
        ASSERT_EQ(entries.size(), c.listed) << c.what;
        for (const std::string& entry : entries) {
            // The filler leaves no ending zero anywhere, so the length has to be limited to the 33
            // characters of an entry.
            EXPECT_EQ(entry, std::string(33, static_cast<char>(c.filler))) << c.what;
        }
        EXPECT_EQ(selection.CurrentMeal.Count, static_cast<int>(c.listed)) << c.what;

        // A full meal refuses more; a short one takes food as usual.
        const bool appended =
            planner::AppendFood(selection.CurrentMeal, entries, Food("Pear", 100, 0.2)).has_value();
        EXPECT_EQ(appended, c.listed < 10) << c.what;

        planner::WriteBackMeal(selection, week, entries);
        const MealRecord& slot = week[27];
        EXPECT_EQ(slot.Count, static_cast<int>(entries.size())) << c.what;
        EXPECT_EQ(slot.NamesInUse(), entries) << c.what;
        // An entry takes 34 bytes, 33 characters and a zero. Write-back must restore that zero, at
        // 33 for the first entry and at 34 * 9 + 33 = 339 for the tenth.
        for (int i = 0; i < slot.Count; ++i) {
            EXPECT_EQ(slot.Names[static_cast<std::size_t>(34 * i + 33)], 0) << c.what << i;
        }
    }
}

} // namespace
