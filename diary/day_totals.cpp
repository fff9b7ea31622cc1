/*
 * Adds up a day's entries nutrient by nutrient and sets the sums against the goals. TotalsOf fills
 * the sums in the order of AllNutrients, then works out the fat share from two of them.
 * MarkOfTotal and MarkOfPercentFat take finished totals and give a mark together with its spoken
 * sentence. Values not known are carried along in NutrientSum, so that they reach both the marks
 * and the words.
 */
#include "diary/day_totals.h"

#include "diary/entry_values.h"

#include "nutrition/nutrients.h"
#include "nutrition/whole_division.h"
#include "resources/diary_strings.h"

#include <string_view>

namespace diary {
namespace {

using nutrition::NutrientSum;
using nutrition::Thousandths;

constexpr int Calories = nutrition::NutrientOf(nutrition::NutrientId::Energy).UsdaNumber;
constexpr int Fat = nutrition::NutrientOf(nutrition::NutrientId::TotalFat).UsdaNumber;
constexpr int Cholesterol = nutrition::NutrientOf(nutrition::NutrientId::Cholesterol).UsdaNumber;

// A daily goal of whole units, 0 for none, as a most in thousandths.
nutrition::NutrientAmount MostOfDailyGoal(int goal) {
    // No goal has to become an empty amount: a most of 0 would be passed by any total above 0.
    return goal != 0 ? nutrition::NutrientAmount(Thousandths{goal} * 1000) : std::nullopt;
}

// text with %1, %2 and %3 replaced by the arguments.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> arguments) {
    // Goes over the text once and never scans what it has put in, so a "%1" inside an argument
    // stays as it is.
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character below '1' gives a negative difference that wraps to a huge index, and the
        // last character gets arguments.size(). Both fail the test below, so a '%' without a
        // matching argument is copied unchanged.
        const std::size_t argument = i + 1 < text.size() ? text[i + 1] - '1' : arguments.size();
        if (text[i] == '%' && argument < arguments.size()) {
            filled += arguments.begin()[argument];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

const char* TextFor(const resources::SpokenGoalTexts& texts, goals::GoalMark mark) {
    switch (mark) {
    case goals::GoalMark::Under:
        return texts.Under;
    case goals::GoalMark::Over:
        return texts.Over;
    case goals::GoalMark::Within:
        break;
    }
    return texts.Within;
}

// The program's own name for the three nutrients of the data file, the
// source's for the others.
std::string_view NameOf(const nutrition::NutrientDefinition& nutrient) {
    for (const nutrition::Nutrient& held : nutrition::Nutrients) {
        if (held.UsdaNumber == nutrient.Number) {
            return held.Label;
        }
    }
    return nutrient.Name;
}

} // namespace

NutrientSum DayTotals::Of(int number) const {
    const std::size_t index = nutrition::NutrientIndex(number);
    return index < Sums.size() ? Sums[index] : NutrientSum{};
}

DayTotals TotalsOf(std::span<const Entry> entries) {
    DayTotals totals;
    for (const Entry& entry : entries) {
        for (std::size_t i = 0; i < totals.Sums.size(); ++i) {
            // Add is called for a missing value as well; skipping it would leave the total looking
            // whole.
            totals.Sums[i].Add(ValueOf(entry, nutrition::AllNutrients[i].Number));
        }
    }
    // Has to follow the loop, since it reads the finished sums.
    totals.FatShare = PercentFatOf(totals.Of(Fat), totals.Of(Calories));
    return totals;
}

// The 900 is 9 kcal for a gram of fat times 100 for the percent. Fat of 70 g in 2000 kcal is
// 70,000 * 900 / 2,000,000 = 31.5, which rounds to 32.
PercentFat PercentFatOf(const NutrientSum& fat, const NutrientSum& calories) {
    // Set before the early return, so that a share of 0 still tells whether its totals were whole.
    PercentFat percent{0, !fat.IsAtLeast(), !calories.IsAtLeast()};
    if (calories.Known <= 0) {
        return percent;
    }
    // Fat in thousandths of a gram, calories in thousandths of a kcal: the
    // thousandths cancel. Both are at most MaxThousandths, so 900 times fat
    // stays far inside 64 bits.
    percent.Percent = nutrition::DivideHalfAway(fat.Known * 900, calories.Known);
    return percent;
}

goals::NutrientGoal GoalOf(int number, const goals::DailyGoals& goals) {
    // Calories and cholesterol are answered before the map is searched, so an entry for either in
    // goals.Nutrients has no effect here.
    if (number == Calories) {
        return {std::nullopt, MostOfDailyGoal(goals.Calories)};
    }
    if (number == Cholesterol) {
        return {std::nullopt, MostOfDailyGoal(goals.Cholesterol)};
    }
    const auto found = goals.Nutrients.find(number);
    return found != goals.Nutrients.end() ? found->second : goals::NutrientGoal{};
}

TotalMark MarkOfTotal(int number, const NutrientSum& total, const goals::DailyGoals& goals) {
    const nutrition::NutrientDefinition* nutrient = nutrition::FindNutrient(number);
    // A number the table does not hold gives Within and an empty Spoken.
    if (nutrient == nullptr) {
        return {};
    }
    const goals::NutrientGoal goal = GoalOf(number, goals);
    const auto withUnit = [nutrient](Thousandths value) {
        return nutrition::ShownText(value, nutrient->Decimals) + " " + std::string(nutrient->Unit);
    };
    const std::string shown = std::string(NameOf(*nutrient)) + " " +
                              (total.IsAtLeast() ? resources::SpokenAtLeast : "") +
                              withUnit(total.Known);
    // Spoken starts as the plain total, which is what remains when no goal is set; the branches
    // below replace it.
    TotalMark mark{goals::MarkOf(number, total, goal), shown};
    // Calories have a most and no least, so without this first branch they would fall through to
    // the general sentence for a most, as cholesterol does.
    if (number == Calories && goal.Most) {
        // %1 is the total with its name and unit, and the goal's amounts follow from %2 on.
        mark.Spoken =
            Filled(TextFor(resources::SpokenDailyGoal, mark.Mark), {shown, withUnit(*goal.Most)});
    } else if (goal.Least && goal.Most) {
        mark.Spoken = Filled(TextFor(resources::SpokenRangeGoal, mark.Mark),
                             {shown, withUnit(*goal.Least), withUnit(*goal.Most)});
    } else if (goal.Least) {
        mark.Spoken =
            Filled(TextFor(resources::SpokenLeastGoal, mark.Mark), {shown, withUnit(*goal.Least)});
    } else if (goal.Most) {
        mark.Spoken =
            Filled(TextFor(resources::SpokenMostGoal, mark.Mark), {shown, withUnit(*goal.Most)});
    }
    return mark;
}

TotalMark MarkOfPercentFat(const PercentFat& percent, const goals::DailyGoals& goals) {
    const std::string shown =
        Filled(percent.IsSure() ? resources::SpokenPercentFat : resources::SpokenPercentFatUnsure,
               {std::to_string(percent.Percent)});
    // Without this, a goal of 0 would mark any percent above 0 as Over.
    if (goals.PercentFat == 0) {
        return {goals::GoalMark::Within, shown};
    }
    // Compares the rounded percent, as shown: with a most of 30, a share of 30.4 is 30 and Within,
    // one of 30.5 is 31 and Over. Fat not fully known does not hold back Over, since more fat
    // could only raise the share.
    const goals::GoalMark mark = percent.Percent > goals.PercentFat && percent.CaloriesAreWhole
                                     ? goals::GoalMark::Over
                                     : goals::GoalMark::Within;
    return {mark, Filled(TextFor(resources::SpokenMostGoal, mark),
                         {shown, std::to_string(goals.PercentFat) + "%"})};
}

} // namespace diary
