#include "nutrition/text_forms.h"

#include "nutrition/decimal_digits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace nutrition {

namespace {

// Widths and capacities are 16-bit counts; anything outside 0..32767 is
// taken to the nearer end, so no caller can ask for a giant string.
int FieldCount(int count) {
    return std::clamp(count, 0, 32767);
}

// Right-aligns the number's text in the field, blank-filled on the left: the
// field is never narrower than the text, and both are cut to the capacity.
std::string PlaceInField(const std::string& number, int width, int capacity) {
    capacity = FieldCount(capacity);
    const auto length = std::min(number.size(), static_cast<std::size_t>(capacity));
    const auto field =
        std::max(static_cast<std::size_t>(std::min(FieldCount(width), capacity)), length);
    std::string text(field - length, ' ');
    text.append(number, 0, length);
    return text;
}

} // namespace

std::string IntToText(std::int32_t value, int width, int capacity) {
    // The magnitude of -2^31 does not fit an int32.
    std::int64_t magnitude = value;
    if (magnitude < 0)
        magnitude = -magnitude;
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        digits.push_back('-');
    std::reverse(digits.begin(), digits.end());
    return PlaceInField(digits, width, capacity);
}

std::string RealToText(Real48 value, int width, int decimals, int capacity) {
    decimals = std::clamp(decimals, 0, 11);
    detail::DecimalDigits decimal = detail::TwelveDigits(value);
    std::array<std::uint8_t, 12>& digits = decimal.Digits;
    int k = decimal.Exponent;

    // Keep n digits, rounded half up on the digit after them; a carry out of
    // the first digit leaves a single 1 one decade higher.
    const int n = std::min(decimals + k + 1, 11);
    int remaining = std::max(n, 0);
    if (n >= 0 && digits[static_cast<std::size_t>(n)] >= 5) {
        int i = n - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == 9) {
            digits[static_cast<std::size_t>(i)] = 0;
            --i;
        }
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
        } else {
            digits[0] = 1;
            remaining = 1;
            ++k;
        }
    }

    int used = 0;
    auto nextDigit = [&]() -> char {
        if (used >= remaining)
            return '0';
        return static_cast<char>('0' + digits[static_cast<std::size_t>(used++)]);
    };

    std::string text;
    if (value.IsNegative())
        text.push_back('-');
    if (k < 0) {
        text.push_back('0');
    } else {
        for (int i = 0; i <= k; ++i)
            text.push_back(nextDigit());
    }
    if (decimals > 0) {
        text.push_back('.');
        const int leadingZeros = k < -1 ? std::min(decimals, -k - 1) : 0;
        text.append(static_cast<std::size_t>(leadingZeros), '0');
        for (int i = leadingZeros; i < decimals; ++i)
            text.push_back(nextDigit());
    }
    return PlaceInField(text, width, capacity);
}

} // namespace nutrition
