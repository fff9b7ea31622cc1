#include "reference/serving_values.h"

#include "nutrition/exact_decimal.h"
#include "nutrition/text_forms.h"

namespace reference {
namespace {

using nutrition::Fraction;
using nutrition::WideInt;

constexpr int MaxDigits = 9;
constexpr int MaxWhole = 32767;
// The dialog's fat field holds 5 characters: "999.9" in tenths.
constexpr WideInt MaxFatTenths = 9999;
constexpr int MaxGramsDecimals = 6;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// count x grams / amount. A text of at most 9 digits is below 10^9 over at
// most 10^9, so a value times the serving's share of 100 g is below 10^36
// over 10^38, and in the fat's tenths below 10^37: inside WideInt (1.7 x
// 10^38) at every step.
Fraction WeightOf(const Fraction& count, const Fraction& grams, const Fraction& amount) {
    return nutrition::Divide(nutrition::Multiply(count, grams), amount);
}

struct Reader {
    std::string Error;

    std::optional<Fraction> Read(std::string_view what, std::string_view text) {
        auto value = nutrition::ReadDecimal(text, MaxDigits);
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
    if (amount->Numerator == 0) {
        result.Error = "amount " + Quoted(weight.Amount) + " is zero";
        return result;
    }
    // per_100g x (count x grams / amount) / 100, to the places each is kept.
    const Fraction share = nutrition::Divide(WeightOf(*count, *grams, *amount), Fraction{100, 1});
    const auto serving = [&](const Fraction& value, int decimals) {
        return nutrition::RoundedScaled(nutrition::Multiply(value, share), decimals);
    };
    const WideInt wholeCalories = serving(*calories, 0);
    const WideInt fatTenths = serving(*fat, 1);
    const WideInt wholeCholesterol = serving(*cholesterol, 0);
    if (wholeCalories > MaxWhole) {
        result.Error = "calories " + nutrition::FixedPointText(wholeCalories, 0) + " exceed 32767";
        return result;
    }
    if (wholeCholesterol > MaxWhole) {
        result.Error =
            "cholesterol " + nutrition::FixedPointText(wholeCholesterol, 0) + " exceeds 32767";
        return result;
    }
    if (fatTenths > MaxFatTenths) {
        result.Error = "fat " + nutrition::FixedPointText(fatTenths, 1) +
                       " g does not fit the 5 characters of "
                       "the fat field";
        return result;
    }
    ServingValues values;
    values.Calories = static_cast<std::int16_t>(wholeCalories);
    values.Cholesterol = static_cast<std::int16_t>(wholeCholesterol);
    values.FatText = nutrition::FixedPointText(fatTenths, 1);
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
    const auto count = nutrition::ReadDecimal(weight.Count, MaxDigits);
    const auto grams = nutrition::ReadDecimal(weight.Grams, MaxDigits);
    const auto amount = nutrition::ReadDecimal(weight.Amount, MaxDigits);
    if (!count || !grams || !amount || amount->Numerator == 0) {
        return {};
    }
    return nutrition::RoundedText(WeightOf(*count, *grams, *amount), decimals);
}

} // namespace reference
