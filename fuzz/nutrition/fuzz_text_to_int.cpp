// TextToInt on any bytes, and IntToText on any value, width and capacity.

#include "fuzz_support.h"

#include "nutrition/text_forms.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

using fuzzsupport::Check;
using fuzzsupport::Int32At;

// Blanks, an optional sign, then decimal digits, or a dollar sign and
// hexadecimal digits, and nothing else: the forms that are easy to read
// another way. Gives the digits with their leading zeros stripped.
struct PlainInteger {
    bool Negative = false;
    bool Hexadecimal = false;
    std::string Digits;
};

// False means only that the text is not in this simple form, so its value is not compared. The
// fields may be partly set by then, so pass a fresh number.
bool ParsePlain(std::string_view text, PlainInteger& number) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return false;
    // The increment steps over the sign while the old character is compared.
    if (text[i] == '+' || text[i] == '-')
        number.Negative = text[i++] == '-';
    // The dollar sign comes after the sign: "-$1F" is plain, "$-1F" is not.
    if (i < text.size() && text[i] == '$') {
        number.Hexadecimal = true;
        ++i;
    }
    const std::string_view digits = text.substr(i);
    // The cast matters: isxdigit is undefined for a negative char other than EOF, and input bytes
    // may be above 127.
    const bool valid = std::all_of(digits.begin(), digits.end(), [&](char c) {
        return number.Hexadecimal ? std::isxdigit(static_cast<unsigned char>(c)) != 0
                                  : (c >= '0' && c <= '9');
    });
    if (!valid)
        return false;
    // Without leading zeros the length alone tells Expected when a number is too big. "00042"
    // keeps "42", and all zeros leave nothing, which stands for 0.
    const std::size_t first = digits.find_first_not_of('0');
    number.Digits = first == std::string_view::npos ? "" : std::string(digits.substr(first));
    return true;
}

// What a plain text must give: empty when it does not fit.
std::optional<std::int32_t> Expected(const PlainInteger& number) {
    if (number.Digits.empty())
        return 0;
    std::uint32_t magnitude = 0;
    if (number.Hexadecimal) {
        // Eight hexadecimal digits fill 32 bits exactly, so a ninth cannot fit.
        if (number.Digits.size() > 8)
            return std::nullopt;
        magnitude = static_cast<std::uint32_t>(std::strtoul(number.Digits.c_str(), nullptr, 16));
    } else {
        // Ten digits are enough for INT32_MAX and far too few to overflow long long.
        if (number.Digits.size() > 10)
            return std::nullopt;
        const long long value = std::strtoll(number.Digits.c_str(), nullptr, 10);
        // The limit applies before the sign, so "-2147483648" is expected to fail although the
        // type could hold it.
        if (value > INT32_MAX)
            return std::nullopt;
        magnitude = static_cast<std::uint32_t>(value);
    }
    // Unsigned subtraction wraps without undefined behaviour. Hexadecimal uses all 32 bits:
    // "$FFFFFFFF" gives -1 and "-$FFFFFFFF" gives 1.
    return static_cast<std::int32_t>(number.Negative ? 0u - magnitude : magnitude);
}

// Any text must meet the position and zero-value rules; the exact result is compared only when
// ParsePlain can read the text.
void CheckReading(std::string_view text) {
    const nutrition::Reading<std::int32_t> reading = nutrition::TextToInt(text);
    // Only the part before the first zero byte counts. Without one, find gives npos and the whole
    // size is used.
    const std::size_t end = std::min(text.find('\0'), text.size());
    const std::string_view used = text.substr(0, end);

    // Position 0 means success, so failures count from 1: for "12" the largest allowed is 3.
    Check(reading.Position >= 0 && static_cast<std::size_t>(reading.Position) <= end + 1,
          "position within the text or just after it");
    if (reading.Position != 0)
        Check(reading.Value == 0, "a failed reading is zero");

    PlainInteger number;
    if (ParsePlain(used, number)) {
        const std::optional<std::int32_t> expected = Expected(number);
        Check(expected.has_value() == (reading.Position == 0),
              "plain text fails only when too big");
        Check(!expected || *expected == reading.Value, "plain text reads its value");
    }
    // INT32_MIN can be read from "$80000000", but its decimal form is refused, so it cannot make
    // the round trip.
    if (reading.Position == 0 && reading.Value != INT32_MIN) {
        const nutrition::Reading<std::int32_t> back =
            nutrition::TextToInt(nutrition::IntToText(reading.Value, 0, 11));
        Check(back.Position == 0 && back.Value == reading.Value, "shown value reads back");
    }
}

// The uncut, unpadded number serves as the reference for the result with the given width and
// capacity.
void CheckWriting(std::int32_t value, int width, int capacity) {
    const std::string text = nutrition::IntToText(value, width, capacity);
    const auto limit = static_cast<std::size_t>(std::clamp(capacity, 0, 32767));
    Check(text.size() <= limit, "never longer than the capacity");
    // Eleven characters hold the longest number, "-2147483648", so this one is never cut.
    const std::string whole = nutrition::IntToText(value, 0, 11);
    Check(whole.size() <= 11, "at most eleven characters");
    if (limit >= whole.size()) {
        const std::size_t blanks = text.size() - whole.size();
        Check(text.compare(blanks, std::string::npos, whole) == 0, "number at the right end");
        Check(text.find_first_not_of(' ') == blanks, "blanks on the left only");
        const auto field = static_cast<std::size_t>(std::clamp(width, 0, 32767));
        // Capacity limits the padding: 42 in width 5 takes five characters with capacity 20, but
        // three with capacity 3. Width 1 still shows both digits.
        Check(text.size() == std::max(std::min(field, limit), whole.size()), "field width");
    } else {
        // The front is kept: -12345 with capacity 3 gives "-12".
        Check(text == whole.substr(0, limit), "cut to the capacity from the left");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckReading(std::string_view(reinterpret_cast<const char*>(data), size));
    if (size >= 12) {
        // Small widths and capacities are the interesting ones; keep some huge.
        const std::int32_t value = Int32At(data);
        int width = Int32At(data + 4);
        int capacity = Int32At(data + 8);
        // With bit 0x100 clear the value is folded into -39 to 39; otherwise it stays as it came,
        // huge or negative.
        if ((width & 0x100) == 0)
            width %= 40;
        if ((capacity & 0x100) == 0)
            capacity %= 40;
        CheckWriting(value, width, capacity);
    }
    return 0;
}
