#include "exchange/csv_cell_writer.h"

#include "nutrition/food_item.h"

#include <csv.h>

#include <algorithm>

namespace exchange {
namespace {

bool IsBlankOrControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
}

} // namespace

bool NeedsCsvQuotes(std::string_view cell) {
    if (cell.empty()) {
        return false;
    }
    if (IsBlankOrControl(cell.front()) || IsBlankOrControl(cell.back())) {
        return true;
    }
    return std::any_of(cell.begin(), cell.end(), [](char c) {
        return c == ',' || c == '"' || static_cast<unsigned char>(c) < 0x20;
    });
}

void AppendCsvCell(std::string& out, std::string_view cell) {
    if (!NeedsCsvQuotes(cell)) {
        out += cell;
        return;
    }
    // libcsv writes the quotes and doubles the ones inside: at most twice the
    // cell and the two enclosing quotes, which for a name fits on the stack.
    constexpr std::size_t NameRoom = 2 * 2 * nutrition::FoodItem::NameLength + 2;
    char quoted[NameRoom];
    if (2 * cell.size() + 2 <= NameRoom) {
        out.append(quoted, csv_write(quoted, NameRoom, cell.data(), cell.size()));
        return;
    }
    const std::size_t at = out.size();
    out.resize(at + 2 * cell.size() + 2);
    const std::size_t written =
        csv_write(out.data() + at, out.size() - at, cell.data(), cell.size());
    out.resize(at + written);
}

} // namespace exchange
