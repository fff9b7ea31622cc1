#include "findfood/amount_text.h"

namespace findfood {
namespace {

/// Decimals a typed amount can have: all nine of its digits.
constexpr int AmountPlaces = MaxAmountDigits;

} // namespace

std::optional<std::string> ReadAmount(std::string_view text) {
    const std::optional<nutrition::Fraction> value = nutrition::ParseDecimal(text, MaxAmountDigits);
    if (!value || value->Numerator == 0) {
        return std::nullopt;
    }
    return PlainDecimal(*value, AmountPlaces);
}

std::string PlainDecimal(const nutrition::Fraction& value, int places) {
    return nutrition::PlainDecimalText(nutrition::RoundedScaled(value, places), places);
}

} // namespace findfood
