#include "recipes/recipe_amount.h"

#include "nutrition/blanks.h"
#include "nutrition/text_forms.h"

#include <charconv>

namespace recipes {
namespace {

bool AllDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

std::optional<int> ReadAmount(std::string_view text) {
    text = nutrition::Trim(text);
    if (text.empty()) {
        return std::nullopt;
    }
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (!AllDigits(whole) || !AllDigits(fraction) || fraction.size() > 2 ||
        (whole.empty() && fraction.empty())) {
        return std::nullopt;
    }
    // Leading zeros are allowed, so only the value decides what is too big.
    const auto significant = whole.find_first_not_of('0');
    if (significant != std::string_view::npos && whole.size() - significant > 2) {
        return std::nullopt;
    }
    int wholeValue = 0;
    if (significant != std::string_view::npos) {
        std::from_chars(whole.data() + significant, whole.data() + whole.size(), wholeValue);
    }
    int fractionValue = 0;
    if (!fraction.empty()) {
        std::from_chars(fraction.data(), fraction.data() + fraction.size(), fractionValue);
        if (fraction.size() == 1) {
            fractionValue *= 10;
        }
    }
    const int hundredths = wholeValue * 100 + fractionValue;
    if (hundredths <= 0 || hundredths > MaxAmountHundredths) {
        return std::nullopt;
    }
    return hundredths;
}

std::string AmountText(int hundredths) {
    std::string text = std::to_string(hundredths / 100);
    const int fraction = hundredths % 100;
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) {
            text += static_cast<char>('0' + fraction % 10);
        }
    }
    return text;
}

nutrition::Real48 AmountAsReal(int hundredths) {
    return nutrition::TextToReal(AmountText(hundredths)).Value;
}

} // namespace recipes
