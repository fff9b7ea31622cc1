#include "exchange/fat_text.h"

#include "nutrition/text_forms.h"

#include <charconv>
#include <string_view>

namespace exchange {
namespace {

constexpr int MostDigits = 12;

// Within these decimal exponents the plain form is no longer than the one with
// an exponent, and a spreadsheet shows it as it is.
constexpr int PlainFrom = -5;
constexpr int PlainBelow = MostDigits;

// The digits of value rounded to count significant digits and the decimal
// exponent of the first one.
struct Decimal {
    std::string Digits;
    int Exponent = 0;
};

Decimal RoundedTo(double magnitude, int count) {
    char buffer[64];
    // d.ddddde+XX, correctly rounded from the exact double.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                       std::chars_format::scientific, count - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = text.find('e');
    Decimal decimal;
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            decimal.Digits.push_back(c);
        }
    }
    std::string_view exponent = text.substr(e + 1);
    if (exponent.starts_with('+')) {
        exponent.remove_prefix(1);
    }
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), decimal.Exponent);
    return decimal;
}

Decimal WithoutTrailingZeros(Decimal decimal) {
    while (decimal.Digits.size() > 1 && decimal.Digits.back() == '0') {
        decimal.Digits.pop_back();
    }
    return decimal;
}

// Without an exponent: the digits with a point, zeros added where the digits
// end before the units place. Empty outside the range where that is short.
std::string Plain(const Decimal& decimal) {
    const std::string& digits = decimal.Digits;
    const int k = decimal.Exponent;
    if (k < PlainFrom || k >= PlainBelow) {
        return {};
    }
    if (k < 0) {
        return "0." + std::string(static_cast<std::size_t>(-k - 1), '0') + digits;
    }
    const auto integerDigits = static_cast<std::size_t>(k) + 1;
    if (digits.size() <= integerDigits) {
        return digits + std::string(integerDigits - digits.size(), '0');
    }
    return digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

// d.dddEk: read as the digits gathered whole and one scaling by a power of
// ten, which is how a typed text such as 12E10 was read.
std::string WithExponent(const Decimal& decimal) {
    std::string text = decimal.Digits.substr(0, 1);
    if (decimal.Digits.size() > 1) {
        text += '.';
        text += decimal.Digits.substr(1);
    }
    return text + "E" + std::to_string(decimal.Exponent);
}

} // namespace

std::string FatText(nutrition::Real48 fat) {
    if (fat.IsZero()) {
        return "0";
    }
    const bool negative = fat.IsNegative();
    const std::string sign = negative ? "-" : "";
    const double magnitude = negative ? -fat.ToDouble() : fat.ToDouble();
    const auto readsBack = [&](const std::string& text) {
        const auto reading = nutrition::TextToReal(text);
        return reading.Position == 0 && reading.Value == fat;
    };
    // The reader gathers the digits and then scales once, so the same digits
    // with their trailing zeros kept (1.0E20 against 1E20) are read another
    // way and may give the value where the shorter text does not.
    for (int count = 1; count <= MostDigits; ++count) {
        const Decimal decimal = RoundedTo(magnitude, count);
        for (const std::string& form : {Plain(decimal), WithExponent(decimal)}) {
            if (!form.empty() && readsBack(sign + form)) {
                return sign + form;
            }
        }
    }
    const Decimal nearest = WithoutTrailingZeros(RoundedTo(magnitude, MostDigits));
    const std::string plain = Plain(nearest);
    return sign + (plain.empty() ? WithExponent(nearest) : plain);
}

} // namespace exchange
