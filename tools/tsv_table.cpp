/*
 * Loads a whole file into one string and cuts it in a single pass into a header, rows and the line
 * number of each row. Header names and cells are views into that string, so text_ must stay
 * unaltered while they are in use. The constructor stops at the first problem and leaves the
 * reason in error_.
 */
#include "tools/tsv_table.h"

#include "nutrition/file_io.h"

namespace tools {

namespace {

std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    for (;;) {
        // At the last cell tab is npos, and substr then takes all that is left. "a\t\tb" gives
        // "a", "" and "b"; an empty line gives one empty cell.
        const auto tab = line.find('\t');
        cells.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) {
            return cells;
        }
        line.remove_prefix(tab + 1);
    }
}

} // namespace

TsvTable::TsvTable(const std::filesystem::path& path) {
    const auto bytes = nutrition::ReadWholeFile(path);
    if (!bytes) {
        error_ = path.string() + ": cannot be read";
        return;
    }
    text_.assign(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::string_view rest = text_;
    std::size_t lineNumber = 0;
    bool headerRead = false;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const auto line = rest.substr(0, end);
        // Without the npos case, end + 1 would wrap to 0 and a last line lacking its LF would be
        // read forever.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        // Counted before comments are skipped, so messages match the file's own numbering.
        ++lineNumber;
        if (line.starts_with('#')) {
            continue;
        }
        auto cells = SplitCells(line);
        if (!headerRead) {
            header_ = std::move(cells);
            headerRead = true;
            continue;
        }
        if (cells.size() != header_.size()) {
            error_ = path.string() + ':' + std::to_string(lineNumber) + ": " +
                     std::to_string(cells.size()) + " cells where the header names " +
                     std::to_string(header_.size());
            return;
        }
        rows_.push_back(std::move(cells));
        lines_.push_back(lineNumber);
    }
    if (!headerRead) {
        error_ = path.string() + ": empty, no header line";
    }
}

std::optional<std::size_t> TsvTable::Column(std::string_view name) const {
    for (std::size_t i = 0; i < header_.size(); ++i) {
        if (header_[i] == name) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace tools
