#include "recipes/recipe_amount.h"

#include "nutrition/blanks.h"
#include "nutrition/exact_decimal.h"
#include "nutrition/text_forms.h"

namespace recipes {

std::optional<int> ReadAmount(std::string_view text) {
    const std::optional<nutrition::DecimalParts> parts =
        nutrition::SplitDecimal(nutrition::Trim(text));
    // A third decimal is refused, not rounded. Leading zeros are allowed, so
    // only the value decides what is too big.
    if (!parts || parts->Decimals.size() > 2) {
        return std::nullopt;
    }
    const std::optional<nutrition::WideInt> hundredths = nutrition::RoundedDecimal(*parts, 2);
    if (!hundredths || *hundredths <= 0 || *hundredths > MaxAmountHundredths) {
        return std::nullopt;
    }
    return static_cast<int>(*hundredths);
}

std::string AmountText(int hundredths) {
    return nutrition::PlainDecimalText(hundredths, 2);
}

nutrition::Real48 AmountAsReal(int hundredths) {
    return nutrition::TextToReal(AmountText(hundredths)).Value;
}

} // namespace recipes
