#include "reference/serving_values.h"

#include "nutrition/text_forms.h"

#include <cstddef>
#include <initializer_list>

namespace reference {
namespace {

// Three texts of at most 9 digits multiply to below 10^27; with every scale
// folded in, a numerator stays below 10^36 and a denominator below 10^38,
// both inside 128 bits (3.4 x 10^38), so no product can overflow.
__extension__ using Wide = unsigned __int128;

constexpr std::size_t MaxDigits = 9;
constexpr int MaxWhole = 32767;
// The dialog's fat field holds 5 characters: "999.9" in tenths.
constexpr Wide MaxFatTenths = 9999;
constexpr int MaxGramsDecimals = 6;

// A decimal text as Digits / 10^Scale.
struct Decimal {
    Wide Digits = 0;
    int Scale = 0;
};

std::optional<Decimal> ReadDecimal(std::string_view text) {
    Decimal value;
    std::size_t digits = 0;
    bool point = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            value.Digits = value.Digits * 10 + static_cast<unsigned>(c - '0');
            value.Scale += point ? 1 : 0;
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || digits > MaxDigits) {
        return std::nullopt;
    }
    return value;
}

Wide TimesPowerOfTen(Wide value, int exponent) {
    for (int i = 0; i < exponent; ++i) {
        value *= 10;
    }
    return value;
}

// An exact non-negative fraction, kept unreduced: it is only ever rounded.
struct Fraction {
    Wide Numerator = 0;
    Wide Denominator = 1;
};

// Numerator / Denominator rounded half away from zero (all values are >= 0).
Wide RoundHalfAway(const Fraction& value) {
    const Wide quotient = value.Numerator / value.Denominator;
    const Wide remainder = value.Numerator % value.Denominator;
    return remainder >= value.Denominator - remainder ? quotient + 1 : quotient;
}

// factors[0] x factors[1] x ... / (divisor x 10^places) scaled by 10^decimals,
// every scale of the decimals folded into one power of ten.
Fraction Scaled(std::initializer_list<Decimal> factors, Decimal divisor, int places, int decimals) {
    Wide numerator = 1;
    int exponent = decimals + divisor.Scale - places;
    for (const auto& factor : factors) {
        numerator *= factor.Digits;
        exponent -= factor.Scale;
    }
    return Fraction{TimesPowerOfTen(numerator, exponent > 0 ? exponent : 0),
                    TimesPowerOfTen(divisor.Digits, exponent < 0 ? -exponent : 0)};
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string WideToText(Wide value) {
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return text;
}

// The text of units / 10^decimals with exactly decimals places.
std::string FixedText(Wide units, int decimals) {
    auto text = WideToText(units);
    if (decimals == 0) {
        return text;
    }
    if (text.size() <= static_cast<std::size_t>(decimals)) {
        text.insert(0, static_cast<std::size_t>(decimals) + 1 - text.size(), '0');
    }
    text.insert(text.size() - static_cast<std::size_t>(decimals), 1, '.');
    return text;
}

struct Reader {
    std::string Error;

    std::optional<Decimal> Read(std::string_view what, std::string_view text) {
        auto value = ReadDecimal(text);
        if (!value && Error.empty()) {
            Error = std::string(what) + " " + Quoted(text) +
                    " is not a decimal number of at most " + std::to_string(MaxDigits) + " digits";
        }
        return value;
    }
};

} // namespace

ServingResult ServingValuesFor(const Per100Grams& per100g, const ServingWeight& weight) {
    ServingResult result;
    Reader reader;
    const auto calories = reader.Read("calories", per100g.Calories);
    const auto fat = reader.Read("fat", per100g.Fat);
    const auto cholesterol = reader.Read("cholesterol", per100g.Cholesterol);
    const auto count = reader.Read("count", weight.Count);
    const auto grams = reader.Read("grams", weight.Grams);
    const auto amount = reader.Read("amount", weight.Amount);
    if (!reader.Error.empty()) {
        result.Error = reader.Error;
        return result;
    }
    if (amount->Digits == 0) {
        result.Error = "amount " + Quoted(weight.Amount) + " is zero";
        return result;
    }
    // per_100g x (count x grams / amount) / 100, to the places each is kept.
    const auto serving = [&](const Decimal& value, int decimals) {
        return Scaled({value, *count, *grams}, *amount, 2, decimals);
    };
    const Wide wholeCalories = RoundHalfAway(serving(*calories, 0));
    const Wide fatTenths = RoundHalfAway(serving(*fat, 1));
    const Wide wholeCholesterol = RoundHalfAway(serving(*cholesterol, 0));
    if (wholeCalories > MaxWhole) {
        result.Error = "calories " + WideToText(wholeCalories) + " exceed 32767";
        return result;
    }
    if (wholeCholesterol > MaxWhole) {
        result.Error = "cholesterol " + WideToText(wholeCholesterol) + " exceeds 32767";
        return result;
    }
    if (fatTenths > MaxFatTenths) {
        result.Error = "fat " + FixedText(fatTenths, 1) +
                       " g does not fit the 5 characters of "
                       "the fat field";
        return result;
    }
    ServingValues values;
    values.Calories = static_cast<std::int16_t>(wholeCalories);
    values.Cholesterol = static_cast<std::int16_t>(wholeCholesterol);
    values.FatText = FixedText(fatTenths, 1);
    // The dialog reads what the user would type, so the stored fat is the
    // Real48 nearest that one-decimal text, not the exact figure.
    values.Fat = nutrition::TextToReal(values.FatText).Value;
    result.Values = std::move(values);
    return result;
}

std::string ServingGramsText(const ServingWeight& weight, int decimals) {
    if (decimals < 0 || decimals > MaxGramsDecimals) {
        return {};
    }
    const auto count = ReadDecimal(weight.Count);
    const auto grams = ReadDecimal(weight.Grams);
    const auto amount = ReadDecimal(weight.Amount);
    if (!count || !grams || !amount || amount->Digits == 0) {
        return {};
    }
    return FixedText(RoundHalfAway(Scaled({*count, *grams}, *amount, 0, decimals)), decimals);
}

} // namespace reference
