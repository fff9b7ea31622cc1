#include "recipes/recipe_amount.h"

#include "nutrition/blanks.h"
#include "nutrition/exact_decimal.h"
#include "nutrition/text_forms.h"

#include <algorithm>

namespace recipes {
std::optional<int> ReadAmount(std::string_view text) {
    std::optional<nutrition::DecimalParts> parts = nutrition::SplitDecimal(nutrition::Trim(text));
    // A third decimal is refused, not rounded.
    if (!parts || parts->Decimals.size() > 2) {
        return std::nullopt;
    }
    // Leading zeros are allowed, so only the value decides what is too big.
    parts->Whole.remove_prefix(std::min(parts->Whole.find_first_not_of('0'), parts->Whole.size()));
    const std::optional<nutrition::Fraction> value = nutrition::DecimalValue(*parts, 4);
    if (!value) {
        return std::nullopt;
    }
    const auto hundredths = static_cast<int>(nutrition::RoundedScaled(*value, 2));
    if (hundredths <= 0 || hundredths > MaxAmountHundredths) {
        return std::nullopt;
    }
    return hundredths;
}

std::string AmountText(int hundredths) {
    return nutrition::PlainDecimalText(hundredths, 2);
}

nutrition::Real48 AmountAsReal(int hundredths) {
    return nutrition::TextToReal(AmountText(hundredths)).Value;
}

} // namespace recipes
