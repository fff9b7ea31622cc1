#include "findfood/amount_text.h"

#include <limits>

namespace findfood {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::optional<Decimal> ReadDecimal(std::string_view text) {
    text = Trimmed(text);
    Decimal value;
    int digits = 0;
    bool point = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9' || ++digits > MaxAmountDigits) {
            return std::nullopt;
        }
        value.Digits = value.Digits * 10 + static_cast<std::uint64_t>(c - '0');
        if (point) {
            ++value.Scale;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> ReadAmount(std::string_view text) {
    const std::optional<Decimal> value = ReadDecimal(text);
    if (!value || value->Digits == 0) {
        return std::nullopt;
    }
    return DecimalText(*value);
}

std::optional<Decimal> Multiply(const Decimal& a, const Decimal& b) {
    constexpr std::uint64_t Limit = 999'999'999'999'999'999ULL;
    if (a.Digits != 0 && b.Digits > Limit / a.Digits) {
        return std::nullopt;
    }
    return Decimal{a.Digits * b.Digits, a.Scale + b.Scale};
}

std::string DecimalText(const Decimal& value) {
    std::uint64_t digits = value.Digits;
    int scale = value.Scale;
    while (scale > 0 && digits % 10 == 0) {
        digits /= 10;
        --scale;
    }
    std::string text = std::to_string(digits);
    if (scale == 0) {
        return text;
    }
    if (static_cast<int>(text.size()) <= scale) {
        text.insert(0, static_cast<std::size_t>(scale) + 1 - text.size(), '0');
    }
    text.insert(text.size() - static_cast<std::size_t>(scale), 1, '.');
    return text;
}

} // namespace findfood
