/*
 * Splits tab-separated text into one flat list of field views, header first, so that a row is
 * found by multiplying its index by the header's width. Parse puts the text on the heap before it
 * takes views of it, and gives up at the first row of another width, which keeps that arithmetic
 * right. Column turns a header name into the index that Field takes.
 */
#include "reference/source_table.h"

#include "nutrition/text_split.h"

#include <algorithm>

namespace reference {

std::optional<SourceTable> SourceTable::Parse(std::string text, std::string* error) {
    SourceTable table;
    table.text_ = std::make_unique<std::string>(std::move(text));
    const std::string_view all = *table.text_;
    const auto fail = [&](std::string message) -> std::optional<SourceTable> {
        if (error != nullptr) {
            *error = std::move(message);
        }
        return std::nullopt;
    };
    int line = 0;
    for (const std::string_view text : nutrition::LinesOf(all)) {
        ++line;
        if (text.empty() && line > 1) {
            continue;
        }
        const std::vector<std::string_view> fields = nutrition::SplitAt(text, '\t');
        table.fields_.insert(table.fields_.end(), fields.begin(), fields.end());
        const std::size_t count = fields.size();
        if (line == 1) {
            table.columns_.assign(table.fields_.begin(), table.fields_.end());
            continue;
        }
        if (count != table.Width()) {
            return fail("line " + std::to_string(line) + " has " + std::to_string(count) +
                        " fields; the header names " + std::to_string(table.Width()));
        }
        table.lines_.push_back(line);
    }
    if (table.columns_.empty()) {
        return fail("the table has no header line");
    }
    return table;
}

std::optional<std::size_t> SourceTable::Column(std::string_view name) const {
    // The match is exact, case included, and the first of two equal names wins.
    const auto found = std::find(columns_.begin(), columns_.end(), name);
    if (found == columns_.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - columns_.begin());
}

} // namespace reference
