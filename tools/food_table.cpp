/*
 * Turns the text of a food table into foods and error messages in one pass over its lines.
 * ParseFoodTable hands a line to ReadFood, which splits it at the bars and checks the fields from
 * left to right; the first fault ends that line, but later lines are still read. The number
 * readers write their result only when they return no error. Views point into the caller's text
 * until ReadFood copies the name, so the returned table does not depend on that text.
 */
#include "tools/food_table.h"

#include "nutrition/food_item.h"
#include "nutrition/text_forms.h"

#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace tools {
namespace {

constexpr std::string_view Blanks = " \t";
// What the food item dialog lets a user type into a number field.
constexpr std::size_t FieldLength = 5;
constexpr std::size_t FieldCount = 4;

std::string_view TrimRight(std::string_view text) {
    const auto end = text.find_last_not_of(Blanks);
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

std::string_view Trim(std::string_view text) {
    const auto begin = text.find_first_not_of(Blanks);
    return begin == std::string_view::npos ? std::string_view{} : TrimRight(text.substr(begin));
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The food list's key: a-z folded to capitals, nothing else changed.
std::string FoldedName(std::string_view name) {
    std::string key(name);
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return key;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
    // Empty fields are kept, so the count is one more than the number of bars: "a||b" gives "a",
    // "" and "b". ReadFood can therefore tell an empty field from a missing one.
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const auto bar = line.find('|', start);
        if (bar == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, bar - start));
        start = bar + 1;
    }
}

std::optional<std::string> CheckName(std::string_view rawName, std::string_view name) {
    // The untrimmed field is tested, so a field of blanks alone is reported here; "name is empty"
    // is left for a line that begins with the bar.
    if (!rawName.empty() && (rawName.front() == ' ' || rawName.front() == '\t')) {
        return "name starts with a blank";
    }
    if (name.empty()) {
        return "name is empty";
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A tab inside the name fails here too, as only trailing blanks were cut. The position
        // reported counts bytes from 1.
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c > 0x7E) {
            return "name holds a character that is not plain printable ASCII (character " +
                   std::to_string(i + 1) + ")";
        }
    }
    if (name.size() > nutrition::FoodItem::NameLength) {
        return "name is " + std::to_string(name.size()) + " characters long; at most " +
               std::to_string(nutrition::FoodItem::NameLength) + " fit";
    }
    return std::nullopt;
}

std::optional<std::string> CheckFieldText(std::string_view what, std::string_view text) {
    if (text.empty()) {
        return std::string(what) + " is missing";
    }
    // The text arrives trimmed, so blanks around a number do not count. "123456" stops here, while
    // "40000" passes and is left to the range check in ReadWhole.
    if (text.size() > FieldLength) {
        return std::string(what) + " " + Quoted(text) + " is longer than the " +
               std::to_string(FieldLength) + " characters a dialog field takes";
    }
    return std::nullopt;
}

std::optional<std::string> ReadWhole(std::string_view what, std::string_view text,
                                     std::int16_t& out) {
    if (auto error = CheckFieldText(what, text)) {
        return error;
    }
    const auto reading = nutrition::TextToInt(text);
    if (reading.Position != 0) {
        return std::string(what) + " " + Quoted(text) +
               " is not a whole number (reading stops at character " +
               std::to_string(reading.Position) + ")";
    }
    // Five characters can hold more than 16 bits do: without this test the cast below would turn
    // 40000 into -25536.
    if (reading.Value < std::numeric_limits<std::int16_t>::min() ||
        reading.Value > std::numeric_limits<std::int16_t>::max()) {
        return std::string(what) + " " + std::to_string(reading.Value) +
               " is outside -32768..32767";
    }
    out = static_cast<std::int16_t>(reading.Value);
    return std::nullopt;
}

std::optional<std::string> ReadFat(std::string_view text, nutrition::Real48& out) {
    if (auto error = CheckFieldText("fat", text)) {
        return error;
    }
    const auto reading = nutrition::TextToReal(text);
    if (reading.Position != 0) {
        return "fat " + Quoted(text) + " is not a number (reading stops at character " +
               std::to_string(reading.Position) + ")";
    }
    // The list shows one decimal; a finer figure would show rounded but be
    // stored exact, and an exponent hides how many decimals there are.
    if (text.find_first_of("eE") != std::string_view::npos) {
        return "fat " + Quoted(text) + " must be written without an exponent";
    }
    const auto point = text.find('.');
    // Counts the characters after the point: "12.5" has 4 - 2 - 1 = 1 and passes, "0.25" has 4 - 1
    // - 1 = 2 and is refused.
    if (point != std::string_view::npos && text.size() - point - 1 > 1) {
        return "fat " + Quoted(text) + " has more than one decimal";
    }
    out = reading.Value;
    return std::nullopt;
}

// Reads one food line; the error message when it cannot be used.
std::optional<std::string> ReadFood(std::string_view line, FoodTableEntry& food) {
    const auto fields = SplitFields(line);
    if (fields.size() != FieldCount) {
        return "expected 4 fields \"name | calories | fat | cholesterol\", found " +
               std::to_string(fields.size());
    }
    // Only the right end is trimmed, so that CheckName still sees a leading blank; the number
    // fields may have blanks on both sides.
    const auto name = TrimRight(fields[0]);
    if (auto error = CheckName(fields[0], name)) {
        return error;
    }
    food.Name = std::string(name);
    if (auto error = ReadWhole("calories", Trim(fields[1]), food.Calories)) {
        return error;
    }
    if (auto error = ReadFat(Trim(fields[2]), food.Fat)) {
        return error;
    }
    return ReadWhole("cholesterol", Trim(fields[3]), food.Cholesterol);
}

} // namespace

FoodTable ParseFoodTable(std::string_view text) {
    FoodTable table;
    // Folded name -> the line that used it first.
    std::map<std::string, int> seen;
    int lineNumber = 0;
    std::size_t start = 0;
    // Text that ends in a newline gives no extra line, because start then equals the size. Without
    // a final newline, end becomes the size and start moves past it, which ends the loop.
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        auto line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // A # counts only in the first column; after a blank the line goes to ReadFood as a food.
        // The blank test comes first, so front() is not called on an empty line.
        if (Trim(line).empty() || line.front() == '#') {
            continue;
        }
        FoodTableEntry food;
        food.Line = lineNumber;
        if (auto error = ReadFood(line, food)) {
            table.Errors.push_back({lineNumber, *error});
            continue;
        }
        // An existing entry is left alone by emplace, so a third use of a name still points to the
        // first line. Lines refused by ReadFood do not get here and so do not reserve their name.
        const auto [place, fresh] = seen.emplace(FoldedName(food.Name), lineNumber);
        if (!fresh) {
            table.Errors.push_back({lineNumber, "name " + Quoted(food.Name) +
                                                    " is already used on line " +
                                                    std::to_string(place->second) +
                                                    " (names are compared ignoring case)"});
            continue;
        }
        table.Foods.push_back(std::move(food));
    }
    return table;
}

} // namespace tools
