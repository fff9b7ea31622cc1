// The readers of text_forms.h: TextToInt and TextToReal, for the numbers users type.

#include "nutrition/text_forms.h"

#include "nutrition/power_of_ten.h"
#include "nutrition/real48_parts.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

namespace nutrition {

namespace {

// A text ends at its end or at its first zero byte.
std::string_view UpToZero(std::string_view text) {
    const std::size_t zero = text.find('\0');
    return zero == std::string_view::npos ? text : text.substr(0, zero);
}

std::size_t SkipBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? text.size() : first;
}

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<std::uint32_t> HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<std::uint32_t>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<std::uint32_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return static_cast<std::uint32_t>(c - 'a' + 10);
    return std::nullopt;
}

// Positions are 1-based places in the text as given, blanks included.
template <typename T> Reading<T> FailAt(std::size_t index) {
    Reading<T> reading;
    reading.Position = static_cast<int>(std::min<std::size_t>(index + 1, INT_MAX));
    return reading;
}

struct IntegerScan {
    std::int32_t Value = 0;
    std::size_t End = 0; // index of the first character not read
    bool Overflow = false;
};

// An optional sign, then decimal digits or a dollar sign with hexadecimal
// digits, from index on. No digit at all reads as 0. On overflow, End is the
// digit that did not fit.
IntegerScan ScanInteger(std::string_view text, std::size_t index) {
    bool negative = false;
    if (index < text.size() && (text[index] == '+' || text[index] == '-')) {
        negative = text[index] == '-';
        ++index;
    }
    std::uint32_t magnitude = 0;
    if (index < text.size() && text[index] == '$') {
        // A 32-bit pattern: $FFFFFFFF is -1.
        for (++index; index < text.size(); ++index) {
            const std::optional<std::uint32_t> digit = HexDigitValue(text[index]);
            if (!digit)
                break;
            if ((magnitude >> 28) != 0)
                return {0, index, true};
            magnitude = (magnitude << 4) | *digit;
        }
    } else {
        for (; index < text.size() && IsDecimalDigit(text[index]); ++index) {
            const std::uint64_t next =
                std::uint64_t{magnitude} * 10 + static_cast<std::uint64_t>(text[index] - '0');
            if (next > INT32_MAX)
                return {0, index, true};
            magnitude = static_cast<std::uint32_t>(next);
        }
    }
    const std::uint32_t bits = negative ? 0u - magnitude : magnitude;
    return {static_cast<std::int32_t>(bits), index, false};
}

// accumulator * 10 + digit, each step rounded. The reader keeps its
// accumulator as an image to stay clear of std::optional in this loop.
detail::Rounded AppendDigit(std::uint64_t accumulator, char digit) {
    static const std::uint64_t ten = detail::Image(PowerOfTen(1));
    const detail::Rounded shifted = detail::MultiplyImages(accumulator, ten);
    if (shifted.Overflow)
        return shifted;
    return detail::AddImages(shifted.Bits, detail::Image(Real48::FromInt(digit - '0')));
}

} // namespace

Reading<std::int32_t> TextToInt(std::string_view text) {
    text = UpToZero(text);
    const std::size_t start = SkipBlanks(text);
    if (start == text.size())
        return FailAt<std::int32_t>(start);
    const IntegerScan scan = ScanInteger(text, start);
    if (scan.Overflow || scan.End < text.size())
        return FailAt<std::int32_t>(scan.End);
    return {scan.Value, 0};
}

std::optional<std::int16_t> TextToInt16(std::string_view text) {
    const Reading<std::int32_t> reading = TextToInt(text);
    if (reading.Position != 0 || reading.Value < std::numeric_limits<std::int16_t>::min() ||
        reading.Value > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(reading.Value);
}

// Failures found only once the whole number has been read (exponent range,
// scale, overflow) report the place just after the number.
Reading<Real48> TextToReal(std::string_view text) {
    text = UpToZero(text);
    std::size_t index = SkipBlanks(text);
    if (index == text.size())
        return FailAt<Real48>(index);

    bool negative = false;
    if (text[index] == '+' || text[index] == '-') {
        negative = text[index] == '-';
        ++index;
    }

    // Up to twelve significant digits gather exactly; later ones round.
    std::uint64_t accumulator = 0;
    bool integerDigits = false;
    for (; index < text.size() && IsDecimalDigit(text[index]); ++index) {
        const detail::Rounded next = AppendDigit(accumulator, text[index]);
        if (next.Overflow)
            return FailAt<Real48>(index);
        accumulator = next.Bits;
        integerDigits = true;
    }
    std::int64_t fractionDigits = 0;
    if (index < text.size() && text[index] == '.') {
        for (++index; index < text.size() && IsDecimalDigit(text[index]); ++index) {
            const detail::Rounded next = AppendDigit(accumulator, text[index]);
            if (next.Overflow)
                return FailAt<Real48>(index);
            accumulator = next.Bits;
            ++fractionDigits;
        }
    } else if (!integerDigits) {
        return FailAt<Real48>(index);
    }

    std::int64_t exponent = 0;
    if (index < text.size() && (text[index] == 'E' || text[index] == 'e')) {
        const IntegerScan scan = ScanInteger(text, index + 1);
        if (scan.Overflow)
            return FailAt<Real48>(scan.End);
        index = scan.End;
        if (scan.Value < -63 || scan.Value > 63)
            return FailAt<Real48>(index);
        exponent = scan.Value;
    }

    std::int64_t scale = exponent - fractionDigits;
    if (scale < -36) {
        // Two steps, so that scales down to -74 stay within the powers.
        accumulator = detail::DivideImages(accumulator, detail::Image(PowerOfTen(36))).Bits;
        scale += 36;
    }
    if (scale < -38 || scale > 38)
        return FailAt<Real48>(index);
    const std::uint64_t power =
        detail::Image(PowerOfTen(static_cast<int>(scale < 0 ? -scale : scale)));
    const detail::Rounded scaled = scale >= 0 ? detail::MultiplyImages(accumulator, power)
                                              : detail::DivideImages(accumulator, power);
    if (scaled.Overflow || index < text.size())
        return FailAt<Real48>(index);
    // The sign goes on last, and never onto a zero.
    const bool minus = negative && scaled.Bits != 0;
    return {detail::FromImage(scaled.Bits | (minus ? detail::SignBit : 0)), 0};
}

} // namespace nutrition
