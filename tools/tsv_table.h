#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

/// A tab-separated table with one header line naming its columns, read
/// whole. Cells are the file's text between tabs, unchanged; lines end in LF.
/// A line that starts with '#' is a comment, before the header or after it.
class TsvTable {
public:
    /// Reads path; on failure Error() says why as "path: why" or
    /// "path:line: why" (a line with the wrong number of cells).
    explicit TsvTable(const std::filesystem::path& path);

    const std::string& Error() const { return error_; }
    /// The index of the column with this header name, or nothing.
    std::optional<std::size_t> Column(std::string_view name) const;
    /// Rows after the header, comments left out.
    std::size_t RowCount() const { return rows_.size(); }
    /// The file's line number of a row, for messages.
    std::size_t LineOf(std::size_t row) const { return lines_[row]; }
    std::string_view Cell(std::size_t row, std::size_t column) const { return rows_[row][column]; }

private:
    std::string text_;
    std::vector<std::string_view> header_;
    std::vector<std::vector<std::string_view>> rows_;
    std::vector<std::size_t> lines_;
    std::string error_;
};

} // namespace tools
