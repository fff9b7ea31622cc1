/*
 * Turns a portion into an exact weight in grams and scales a food's values per 100 g by it.
 * PortionGrams decides whether the portion is valid, and both public functions return nothing when
 * it does not. The weight stays a fraction until the final rounding, so the nutrient amounts are
 * not built on the rounded milligrams.
 */
#include "reference/portion_amounts.h"

#include "nutrition/exact_decimal.h"

namespace reference {

using nutrition::Divide;
using nutrition::Fraction;
using nutrition::Multiply;
using nutrition::ParseDecimal;

namespace {

/// The portion's weight in grams, exactly.
std::optional<Fraction> PortionGrams(const ReferenceFood& food, const Portion& portion) {
    // At most 12 digits keep every product below WideInt's limit.
    const auto count = ParseDecimal(portion.Count, 12);
    if (!count) {
        return std::nullopt;
    }
    if (portion.Seq == Portion::Grams) {
        return count;
    }
    if (portion.Seq == Portion::HundredGrams) {
        return Multiply(*count, Fraction{100, 1});
    }
    for (const auto& measure : food.Measures) {
        if (measure.Seq != portion.Seq) {
            continue;
        }
        const auto amount = ParseDecimal(measure.Amount);
        const auto grams = ParseDecimal(measure.Grams);
        // A zero amount is refused because it is the divisor below.
        if (!amount || !grams || amount->Numerator == 0) {
            return std::nullopt;
        }
        // The measure's grams are the weight of its whole amount, not of one unit. Two cups, where
        // the source says 0.5 cup weighs 120 g, give 2 x 120 / 0.5 = 480 g.
        return Divide(Multiply(*count, *grams), *amount);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::int64_t> PortionMilligrams(const ReferenceFood& food, const Portion& portion) {
    const auto grams = PortionGrams(food, portion);
    if (!grams) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(nutrition::RoundedScaled(*grams, 3));
}

std::optional<std::vector<NutrientAmount>> PortionAmounts(const ReferenceFood& food,
                                                          const std::vector<Nutrient>& nutrients,
                                                          const Portion& portion) {
    const auto grams = PortionGrams(food, portion);
    if (!grams) {
        return std::nullopt;
    }
    const Fraction share = Divide(*grams, Fraction{100, 1});
    std::vector<NutrientAmount> amounts;
    amounts.reserve(nutrients.size());
    for (std::size_t i = 0; i < nutrients.size(); ++i) {
        NutrientAmount amount{&nutrients[i], std::nullopt, {}};
        // Per100g is matched to nutrients by position, so both must have the same order. A missing
        // or unreadable value still gets its entry, without an amount, and the result keeps one
        // entry per nutrient.
        const auto per100g = i < food.Per100g.size() && food.Per100g[i]
                                 ? ParseDecimal(*food.Per100g[i])
                                 : std::nullopt;
        if (per100g) {
            const Fraction value = Multiply(*per100g, share);
            amount.Thousandths = static_cast<std::int64_t>(nutrition::RoundedScaled(value, 3));
            // Rounding the exact value avoids rounding twice: 0.4496 to one decimal is 0.4, while
            // its 450 thousandths would give 0.5.
            amount.Text = nutrition::RoundedText(value, nutrients[i].Decimals);
        }
        amounts.push_back(std::move(amount));
    }
    return amounts;
}

} // namespace reference
