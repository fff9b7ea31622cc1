#include "exchange/food_export.h"

#include "exchange/fat_text.h"
#include "exchange/name_text.h"

#include <csv.h>

#include <charconv>

namespace exchange {
namespace {

constexpr std::string_view Header = "Name,Calories,Fat,Cholesterol\r\n";

// The name as the food holds it, without the blanks that pad it to 33
// characters; a zero byte ends it.
std::string_view NameOf(const nutrition::FoodItem& food) {
    std::string_view name = food.Name();
    name = name.substr(0, name.find('\0'));
    const std::size_t last = name.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : name.substr(0, last + 1);
}

void AppendCell(std::string& out, std::string_view cell) {
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += cell;
        return;
    }
    // libcsv writes the quotes and doubles the ones inside; at most twice the
    // cell and the two enclosing quotes.
    const std::size_t at = out.size();
    out.resize(at + 2 * cell.size() + 2);
    const std::size_t written =
        csv_write(out.data() + at, out.size() - at, cell.data(), cell.size());
    out.resize(at + written);
}

void AppendInt(std::string& out, int value) {
    char buffer[12];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

} // namespace

std::string ExportFoods(const nutrition::FoodList& foods) {
    std::string out(Header);
    out.reserve(Header.size() + static_cast<std::size_t>(foods.Count()) * 48);
    for (int i = 0; i < foods.Count(); ++i) {
        const nutrition::FoodItem& food = foods.At(i);
        AppendCell(out, Latin1ToUtf8(GuardFormula(NameOf(food))));
        out += ',';
        AppendInt(out, food.Calories);
        out += ',';
        out += FatText(food.Fat);
        out += ',';
        AppendInt(out, food.Cholesterol);
        out += "\r\n";
    }
    return out;
}

} // namespace exchange
