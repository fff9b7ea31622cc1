/*
 * Turns a portion picked for a reference food into its weight and its label, and picks out the
 * food's three kept values. MeasureOf matches the portion's Seq to a household measure; WeightOf
 * and ServingLabel both deal with hundreds of grams first and ask it afterwards. Nothing is held
 * between calls, and the pointer MeasureOf returns points into the food passed in.
 */
#include "findfood/serving_choice.h"

#include "findfood/amount_text.h"
#include "nutrition/exact_decimal.h"

namespace findfood {
namespace {

/// The measure with every "(...)" taken out and blanks closed up:
/// "medium (2-3/4\" dia)" is "medium", "slice (1 oz), large" "slice, large".
std::string WithoutBrackets(std::string_view measure) {
    std::string plain;
    // Depth counts nested brackets, so text is kept again only once the outermost one closes; a
    // ')' with none open stays as ordinary text.
    int depth = 0;
    for (const char c : measure) {
        if (c == '(') {
            ++depth;
        } else if (c == ')' && depth > 0) {
            --depth;
        } else if (depth == 0 && !(c == ' ' && (plain.empty() || plain.back() == ' '))) {
            // The blank before a bracket is already in plain when a comma follows: "slice (1 oz),
            // large" has given "slice " by then, which must lose its blank before the comma is
            // added.
            if (c == ',' && !plain.empty() && plain.back() == ' ') {
                plain.pop_back();
            }
            plain += c;
        }
    }
    while (!plain.empty() && (plain.back() == ' ' || plain.back() == ',')) {
        plain.pop_back();
    }
    return plain;
}

/// Decimals a serving's label shows at most.
constexpr int LabelPlaces = 6;

std::string Times(std::string_view count, std::string_view amount) {
    const auto a = nutrition::ParseDecimal(count);
    const auto b = nutrition::ParseDecimal(amount);
    if (!a || !b) {
        // When either text is no decimal there is no product, so the label shows both, joined by "
        // x ".
        return std::string(count) + " x " + std::string(amount);
    }
    return PlainDecimal(nutrition::Multiply(*a, *b), LabelPlaces);
}

std::string CountText(const reference::Portion& portion) {
    return ReadAmount(portion.Count).value_or(portion.Count);
}

} // namespace

const reference::HouseholdMeasure* MeasureOf(const reference::ReferenceFood& food,
                                             const reference::Portion& portion) {
    for (const reference::HouseholdMeasure& measure : food.Measures) {
        // A Seq of 0 or less never matches, even if a measure carries the same one.
        if (portion.Seq > 0 && measure.Seq == portion.Seq) {
            return &measure;
        }
    }
    return nullptr;
}

std::optional<reference::ServingWeight> WeightOf(const reference::ReferenceFood& food,
                                                 const reference::Portion& portion) {
    if (portion.Seq == reference::Portion::HundredGrams) {
        return reference::ServingWeight{portion.Count, "100", "1"};
    }
    if (portion.Seq == reference::Portion::Grams) {
        return reference::ServingWeight{portion.Count, "1", "1"};
    }
    const reference::HouseholdMeasure* measure = MeasureOf(food, portion);
    if (measure == nullptr) {
        return std::nullopt;
    }
    return reference::ServingWeight{portion.Count, measure->Grams, measure->Amount};
}

std::string ServingLabel(const reference::ReferenceFood& food, const reference::Portion& portion) {
    const std::string count = CountText(portion);
    if (portion.Seq == reference::Portion::HundredGrams) {
        return Times(count, "100") + " g";
    }
    const reference::HouseholdMeasure* measure = MeasureOf(food, portion);
    if (measure == nullptr) {
        return count + " g";
    }
    const std::string plain = WithoutBrackets(measure->Measure);
    const std::string number = Times(count, measure->Amount);
    // A measure that was all brackets leaves only the number.
    return plain.empty() ? number : number + " " + plain;
}

KeptValues KeptValuesOf(const reference::ReferenceFood& food,
                        const std::vector<reference::Nutrient>& nutrients) {
    KeptValues kept;
    // One index serves both lists, and the shorter one ends the loop; should a number occur twice,
    // its last value stays.
    for (std::size_t i = 0; i < nutrients.size() && i < food.Per100g.size(); ++i) {
        switch (nutrients[i].Number) {
        case EnergyKcal:
            kept.Calories = food.Per100g[i];
            break;
        case TotalFat:
            kept.Fat = food.Per100g[i];
            break;
        case Cholesterol:
            kept.Cholesterol = food.Per100g[i];
            break;
        default:
            break;
        }
    }
    return kept;
}

} // namespace findfood
