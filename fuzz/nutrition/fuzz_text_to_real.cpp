// TextToReal on any bytes, and RealToText on any six bytes, width, decimals
// and capacity. Plain decimal texts are compared with strtod, and what
// RealToText shows must read back close to the value shown.

#include "fuzz_support.h"

#include "nutrition/text_forms.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using nutrition::Real48;

using fuzzsupport::Check;
using fuzzsupport::Int32At;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A text of blanks, sign, digits, point, digits and a decimal exponent, as
// strtod would read it too.
struct PlainNumber {
    // The point is left out: "0.0012" gives "12" here and 4 in FractionDigits.
    std::string Digits; // all mantissa digits, leading zeros stripped
    int FractionDigits = 0;
    long Exponent = 0;
    double Value = 0; // strtod's reading
};

// Builds a cleaned copy of the text for strtod while collecting the digits and exponent that
// CheckPlain needs. False means only that the text is not compared. Pass a fresh number, since the
// counts are added to.
bool ParsePlain(std::string_view text, PlainNumber& number) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return false;
    // The zero gives strtod an integer part when the text has none: "-.5" becomes "-0.5e0".
    std::string normal = "0";
    if (text[i] == '+' || text[i] == '-')
        normal.insert(0, 1, text[i++]);
    std::string digits;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        digits.push_back(text[i]);
    const bool integerDigits = !digits.empty();
    normal += digits + ".";
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            digits.push_back(text[i]);
            normal.push_back(text[i]);
            ++number.FractionDigits;
        }
    } else if (!integerDigits) {
        // Without a point there must be a digit first, so "e5" is not plain.
        return false;
    }
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        std::size_t count = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++count) {
            // Seven exponent digits pass and the eighth gives up, which keeps Exponent at 9999999
            // or less, within a long.
            if (count > 6)
                return false; // leave overflowing exponents to the other checks
            number.Exponent = number.Exponent * 10 + (text[i] - '0');
        }
        if (negative)
            number.Exponent = -number.Exponent;
    }
    // Anything left over, such as a trailing blank or a zero byte, makes the text not plain.
    if (i != text.size())
        return false;
    const std::size_t first = digits.find_first_not_of('0');
    number.Digits = first == std::string::npos ? "" : digits.substr(first);
    normal += "e" + std::to_string(number.Exponent);
    number.Value = std::strtod(normal.c_str(), nullptr);
    return true;
}

// The order matters: refusals by exponent come first, then failed readings, then tiny values, and
// only what is left is held to the tolerance.
void CheckPlain(const PlainNumber& number, const nutrition::Reading<Real48>& reading) {
    // The power of ten applied to the digits taken as a whole number: "1.25e3" is 125 with scale
    // 1.
    const long scale = number.Exponent - number.FractionDigits;
    // The digits gather in the accumulator before any scaling.
    const double gathered =
        number.Digits.empty() ? 0.0 : std::strtod(number.Digits.c_str(), nullptr);
    const double magnitude = std::fabs(number.Value);
    // The exponent and the scale are judged apart from the value, so "0e64" must fail although it
    // is zero, and "1e39" fails by its scale.
    const bool refused = number.Exponent < -63 || number.Exponent > 63 || scale > 38 || scale < -74;
    if (refused) {
        Check(reading.Position != 0, "exponent or scale out of range fails");
        return;
    }
    // Both the unscaled digits and the result must fit. A 1 with 39 zeros and "e-39" is just 1,
    // yet its digits reach 1e39, so it may fail. Near the limits either outcome is accepted.
    const bool mustRead = gathered < 1e38 && magnitude < 1.6e38;
    if (reading.Position != 0) {
        Check(!mustRead, "a plain number in range reads");
        return;
    }
    const double value = reading.Value.ToDouble();
    // The smallest nonzero Real48 is about 2.9e-39, so below this a relative tolerance would mean
    // nothing.
    if (magnitude < 2e-39) {
        Check(std::fabs(value) < 3e-39, "below the range reads as zero or the smallest");
        return;
    }
    if (magnitude < 1e-36)
        return; // the two-step division for tiny scales loses more
    // Twelve digits gather exactly, each later one may round; the power of
    // ten carries up to four roundings and the scaling one more.
    const double steps = static_cast<double>(std::max<std::size_t>(number.Digits.size(), 12) - 12);
    // Relative to the value: 15 digits give 3 steps and 22 units of 2^-40, about 2e-11. The max
    // above keeps the unsigned subtraction from wrapping for short numbers.
    const double tolerance = (2 * steps + 16) * 0x1p-40 * magnitude;
    Check(std::fabs(value - number.Value) <= tolerance, "plain number reads close to strtod");
}

// Checks the position and zero rules for any text, compares plain ones with strtod, then shows the
// value and reads it again.
void CheckReading(std::string_view text) {
    const nutrition::Reading<Real48> reading = nutrition::TextToReal(text);
    const std::size_t end = std::min(text.find('\0'), text.size());
    Check(reading.Position >= 0 && static_cast<std::size_t>(reading.Position) <= end + 1,
          "position within the text or just after it");
    if (reading.Position != 0) {
        Check(reading.Value == Real48{}, "a failed reading is six zero bytes");
        return;
    }
    const Real48 value = reading.Value;
    // In this format exponent 0 alone means zero, whatever the other bits hold, so a reading must
    // not leave a sign or mantissa behind.
    Check(value.Exponent() != 0 || value == Real48{}, "a zero is six zero bytes");

    PlainNumber number;
    if (ParsePlain(text.substr(0, end), number))
        CheckPlain(number, reading);

    // What is shown reads back close to the value.
    const double magnitude = std::fabs(value.ToDouble());
    // Reading back gathers all shown digits as one whole number, which must stay in range. Below
    // 1e26, eleven decimals keep it under about 1e37; larger values are shown without decimals for
    // the same reason.
    const int decimals = magnitude < 1e26 ? 11 : 0;
    if (magnitude < 1e37) {
        const std::string shown = nutrition::RealToText(value, 0, decimals, 64);
        const nutrition::Reading<Real48> back = nutrition::TextToReal(shown);
        Check(back.Position == 0, "a shown value reads back");
        // Half a unit of the last shown place for the rounding, plus a relative part for the
        // conversions: near 1000 the second dominates, at about 2e-7.
        const double tolerance = 0.5 * std::pow(10.0, -decimals) + 2e-10 * magnitude;
        Check(std::fabs(back.Value.ToDouble() - value.ToDouble()) <= tolerance,
              "a shown value reads back close to it");
    }
}

// Checks the form of the whole number first, then how width and capacity pad or cut it.
void CheckWriting(Real48 value, int width, int decimals, int capacity) {
    const std::string text = nutrition::RealToText(value, width, decimals, capacity);
    const auto limit = static_cast<std::size_t>(std::clamp(capacity, 0, 32767));
    Check(text.size() <= limit, "never longer than the capacity");

    // Mirrors the limits RealToText is held to: -3 counts as 0 and 15 as 11. The calls themselves
    // get the raw value.
    const int shownDecimals = std::clamp(decimals, 0, 11);
    const std::string whole = nutrition::RealToText(value, 0, decimals, 64);
    Check(whole.size() <= 53, "sign, 40 integer digits, point and 11 decimals at most");
    // The sign follows the value, not the rounded digits, so -0.001 without decimals must still
    // start with a minus.
    Check(value.IsNegative() == (whole[0] == '-'), "the sign shows exactly for negatives");
    const std::size_t digitsStart = value.IsNegative() ? 1 : 0;
    const std::size_t point = whole.find('.');
    if (shownDecimals == 0) {
        Check(point == std::string::npos, "no point without decimals");
    } else {
        Check(point != std::string::npos &&
                  whole.size() - point - 1 == static_cast<std::size_t>(shownDecimals),
              "exactly the decimals asked for");
    }
    const std::size_t integerEnd = point == std::string::npos ? whole.size() : point;
    Check(integerEnd > digitsStart, "an integer part");
    // Without a point, point is npos and matches no index, so every character after the sign must
    // be a digit.
    for (std::size_t i = digitsStart; i < whole.size(); ++i)
        Check(i == point || IsDigit(whole[i]), "only digits besides sign and point");
    // A single zero before the point is right, as in "0.50", but "07" is not.
    Check(integerEnd - digitsStart == 1 || whole[digitsStart] != '0', "no leading zeros");

    if (limit >= whole.size()) {
        const auto field = static_cast<std::size_t>(std::clamp(width, 0, 32767));
        // Four characters in width 12 with capacity 10 must give ten: capacity limits the padding,
        // but width never cuts the number.
        Check(text.size() == std::max(std::min(field, limit), whole.size()), "field width");
        Check(text.compare(text.size() - whole.size(), std::string::npos, whole) == 0,
              "number at the right end, blanks before it");
        Check(text.find_first_not_of(' ') == text.size() - whole.size(), "blanks only");
    } else {
        // "12.50" with capacity 4 must give "12.5", a plain cut without new rounding.
        Check(text == whole.substr(0, limit), "cut to the capacity from the left");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckReading(std::string_view(reinterpret_cast<const char*>(data), size));
    // Six bytes for the number and four each for width, decimals and capacity. The same bytes have
    // already been read as text.
    if (size >= 18) {
        Real48::Bytes bytes{};
        std::memcpy(bytes.data(), data, bytes.size());
        int width = Int32At(data + 6);
        // The remainder keeps its sign, so decimals run from -15 to 15, past both ends of the 0 to
        // 11 that can be shown.
        const int decimals = Int32At(data + 10) % 16;
        int capacity = Int32At(data + 14);
        // Folded into -63 to 63 unless bit 0x100 is set, so that most runs pad or cut near the
        // number's own length.
        if ((width & 0x100) == 0)
            width %= 64;
        if ((capacity & 0x100) == 0)
            capacity %= 64;
        CheckWriting(Real48::FromBytes(bytes), width, decimals, capacity);
    }
    return 0;
}
