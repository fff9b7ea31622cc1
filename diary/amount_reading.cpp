/*
 * Takes typed text through a chain of checks, each with its own refusal, and ends with an amount
 * in thousandths. The order decides which reason the user sees: a serving weight not known comes
 * before the text, zero before the minus sign, and too many decimals before the limits.
 */
#include "diary/amount_reading.h"

#include "nutrition/blanks.h"
#include "nutrition/exact_decimal.h"

namespace diary {
namespace {

AmountReading Refused(AmountRefusal refusal) {
    return AmountReading{std::nullopt, refusal};
}

// Empty digits count as all zeros too, since nothing other than '0' is found in them.
bool IsAllZeros(std::string_view digits) {
    return digits.find_first_not_of('0') == std::string_view::npos;
}

} // namespace

AmountReading ReadAmount(std::string_view text, AmountUnit unit,
                         std::optional<nutrition::Thousandths> servingGrams) {
    if (unit == AmountUnit::Grams && (!servingGrams || *servingGrams <= 0)) {
        return Refused(AmountRefusal::GramsWeightNotKnown);
    }
    text = nutrition::Trim(text, " \t");
    const bool minus = text.starts_with('-');
    if (minus) {
        text.remove_prefix(1);
    }
    std::optional<nutrition::DecimalParts> parts = nutrition::SplitDecimal(text);
    if (!parts) {
        return Refused(AmountRefusal::NotANumber);
    }
    if (IsAllZeros(parts->Whole) && IsAllZeros(parts->Decimals)) {
        return Refused(AmountRefusal::Zero);
    }
    // Looked at after zero, so "-0.00" is refused as Zero and "-2" as Negative.
    if (minus) {
        return Refused(AmountRefusal::Negative);
    }
    // Zeros at the end say nothing more about the amount.
    parts->Decimals = parts->Decimals.substr(0, parts->Decimals.find_last_not_of('0') + 1);
    // Decimals of zeros alone are empty by now: find_last_not_of gives npos, and npos + 1 wraps to
    // 0.
    if (parts->Decimals.size() > 3) {
        return Refused(AmountRefusal::TooManyDecimals);
    }
    // With three decimals at most the value is exact; one too long for the
    // wide number is far past every largest amount.
    const std::optional<nutrition::WideInt> value = nutrition::RoundedDecimal(*parts, 3);
    const nutrition::Thousandths most = unit == AmountUnit::Servings ? MostServings : MostGrams;
    // Both sides are in thousandths: "1000" servings is 1,000,000 and is taken, "1000.001" is
    // 1,000,001 and is refused.
    if (!value || *value > most) {
        return Refused(unit == AmountUnit::Servings ? AmountRefusal::TooManyServings
                                                    : AmountRefusal::TooManyGrams);
    }
    // Servings need no such check: zero is already refused and three decimals are the most, so the
    // smallest left is 1, LeastServings.
    if (unit == AmountUnit::Grams && *value < LeastGrams) {
        return Refused(AmountRefusal::TooFewGrams);
    }
    return AmountReading{Amount{static_cast<nutrition::Thousandths>(*value), unit}, {}};
}

} // namespace diary
