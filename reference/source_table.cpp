#include "reference/source_table.h"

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
    std::size_t start = 0;
    int line = 0;
    while (start < all.size()) {
        auto end = all.find('\n', start);
        if (end == std::string_view::npos) {
            end = all.size();
        }
        auto text = all.substr(start, end - start);
        start = end + 1;
        ++line;
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
        }
        if (text.empty() && line > 1) {
            continue;
        }
        const std::size_t before = table.fields_.size();
        std::size_t from = 0;
        while (true) {
            const auto tab = text.find('\t', from);
            table.fields_.push_back(text.substr(
                from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
            if (tab == std::string_view::npos) {
                break;
            }
            from = tab + 1;
        }
        const std::size_t count = table.fields_.size() - before;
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
    const auto found = std::find(columns_.begin(), columns_.end(), name);
    if (found == columns_.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - columns_.begin());
}

} // namespace reference
