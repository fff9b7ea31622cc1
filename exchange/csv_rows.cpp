#include "exchange/csv_rows.h"

#include <csv.h>

#include <algorithm>
#include <array>

namespace exchange {
namespace {

// What libcsv's callbacks build up, and the line the chunk being parsed
// comes from.
struct Collector {
    CsvRows Result;
    std::vector<std::string> Cells;
    int Line = 1;
    // The line the current record started on, known when its first cell ends.
    int RowLine = 0;
};

int LineBreaksIn(std::string_view text) {
    int breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            ++breaks;
        }
    }
    return breaks;
}

void CellEnded(void* data, std::size_t size, void* context) {
    auto& collector = *static_cast<Collector*>(context);
    const std::string_view cell(static_cast<const char*>(data), data == nullptr ? 0 : size);
    if (collector.Cells.empty()) {
        // A quoted cell may hold line breaks: the record began that many
        // lines before the one its first cell ends on.
        collector.RowLine = collector.Line - LineBreaksIn(cell);
    }
    collector.Cells.emplace_back(cell);
}

void RowEnded(int /*terminator*/, void* context) {
    auto& collector = *static_cast<Collector*>(context);
    collector.Result.Rows.push_back({collector.RowLine, std::move(collector.Cells)});
    collector.Cells.clear();
}

// With a tab as separator only the space is a blank around cells.
int IsSpaceOnly(unsigned char c) {
    return c == CSV_SPACE ? 1 : 0;
}

// One physical line, its line break included: CR LF, LF, or a CR alone.
std::size_t LineEnd(std::string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '\n') {
            return i + 1;
        }
        if (text[i] == '\r') {
            return i + 1 < text.size() && text[i + 1] == '\n' ? i + 2 : i + 1;
        }
    }
    return text.size();
}

} // namespace

char DetectSeparator(std::string_view text) {
    constexpr std::array<char, 3> byPreference = {'\t', ';', ','};
    std::array<int, 3> counts{};
    bool quoted = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            break;
        } else if (!quoted) {
            for (std::size_t i = 0; i < byPreference.size(); ++i) {
                counts[i] += c == byPreference[i] ? 1 : 0;
            }
        }
    }
    const auto most = std::max_element(counts.begin(), counts.end());
    if (*most == 0) {
        return ',';
    }
    return byPreference[static_cast<std::size_t>(most - counts.begin())];
}

CsvRows ReadCsvRows(std::string_view text, char separator) {
    Collector collector;
    csv_parser parser{};
    const auto start = [&] {
        csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
        csv_set_delim(&parser, static_cast<unsigned char>(separator));
        if (separator == '\t') {
            csv_set_space_func(&parser, IsSpaceOnly);
        }
    };
    start();
    // Fed one line at a time, so the callbacks know which line they are on.
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t to = LineEnd(text, from);
        const std::size_t used =
            csv_parse(&parser, text.data() + from, to - from, CellEnded, RowEnded, &collector);
        if (used < to - from) {
            // The record is dropped and reading starts afresh on the next line.
            const int line = collector.Cells.empty() ? collector.Line : collector.RowLine;
            collector.Result.Faults.push_back({line, CsvFault::Kind::MisplacedQuote});
            collector.Cells.clear();
            csv_free(&parser);
            start();
        }
        ++collector.Line;
        from = to;
    }
    // A cell that only the end of the text closes ends on the last line, or
    // after it when the text ends in a line break.
    if (text.empty() || (text.back() != '\n' && text.back() != '\r')) {
        collector.Line = std::max(1, collector.Line - 1);
    }
    if (csv_fini(&parser, CellEnded, RowEnded, &collector) != 0) {
        // Read the open cell anyway, to learn the line its record starts on.
        csv_set_opts(&parser, 0);
        csv_fini(&parser, CellEnded, RowEnded, &collector);
        if (!collector.Result.Rows.empty()) {
            collector.Result.Faults.push_back(
                {collector.Result.Rows.back().Line, CsvFault::Kind::UnclosedQuote});
            collector.Result.Rows.pop_back();
        }
    }
    csv_free(&parser);
    return std::move(collector.Result);
}

} // namespace exchange
