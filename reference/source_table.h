#pragma once

// The reference tables as the project keeps them: tab-separated text, one
// header line naming the columns, then one row a line.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

/// One table read whole: its column names and its rows' fields, each field a
/// view into the table's own text (no quoting: a field is what lies between
/// tabs). A trailing carriage return of a line is not part of its last field.
class SourceTable {
public:
    /// Reads text; nothing when a row's field count differs from the header's
    /// (or there is no header), with Error saying which line.
    static std::optional<SourceTable> Parse(std::string text, std::string* error = nullptr);

    const std::vector<std::string_view>& Columns() const { return columns_; }
    /// The index of the column named name, or nothing.
    std::optional<std::size_t> Column(std::string_view name) const;

    std::size_t RowCount() const { return columns_.empty() ? 0 : fields_.size() / Width() - 1; }
    std::string_view Field(std::size_t row, std::size_t column) const {
        return fields_[(row + 1) * Width() + column];
    }
    /// The 1-based line of the text that holds row (the header is line 1).
    int Line(std::size_t row) const { return lines_[row]; }

    SourceTable(SourceTable&&) noexcept = default;
    SourceTable& operator=(SourceTable&&) noexcept = default;
    SourceTable(const SourceTable&) = delete;
    SourceTable& operator=(const SourceTable&) = delete;

private:
    SourceTable() = default;
    std::size_t Width() const { return columns_.size(); }

    // Held on the heap so that the views stay valid when the table moves.
    std::unique_ptr<std::string> text_;
    std::vector<std::string_view> columns_;
    // Header fields first, then each row's, Width() a row.
    std::vector<std::string_view> fields_;
    std::vector<int> lines_;
};

} // namespace reference
