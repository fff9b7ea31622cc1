#include "exchange/csv_rows.h"

#include <csv.h>

#include <algorithm>
#include <array>

namespace exchange {
namespace {

// What libcsv's callbacks build up, and the line the chunk being parsed
// comes from.
struct Collector {
    const CsvRowHandler& OnRow;
    std::vector<CsvFault> Faults;
    // The cells of the current record: the first Used of Cells. The strings
    // are kept from record to record, so their room is allocated once.
    std::vector<std::string> Cells;
    std::size_t Used = 0;
    int Line = 1;
    // The line the current record started on, known when its first cell ends.
    int RowLine = 0;
    // The last record handed on, for a quote that only the end closes.
    int LastRowLine = 0;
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
    if (collector.Used == 0) {
        // A quoted cell may hold line breaks: the record began that many
        // lines before the one its first cell ends on.
        collector.RowLine = collector.Line - LineBreaksIn(cell);
    }
    if (collector.Used == collector.Cells.size()) {
        collector.Cells.emplace_back();
    }
    collector.Cells[collector.Used++].assign(cell);
}

void RowEnded(int /*terminator*/, void* context) {
    auto& collector = *static_cast<Collector*>(context);
    collector.OnRow(collector.RowLine,
                    std::span<const std::string>(collector.Cells.data(), collector.Used));
    collector.LastRowLine = collector.RowLine;
    collector.Used = 0;
}

// The same, kept for the next step: the unclosed record is not handed on.
void HeldRowEnded(int /*terminator*/, void* context) {
    auto& collector = *static_cast<Collector*>(context);
    collector.LastRowLine = collector.RowLine;
    collector.Used = 0;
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

std::vector<CsvFault> ForEachCsvRow(std::string_view text, char separator,
                                    const CsvRowHandler& onRow) {
    Collector collector{onRow, {}, {}, 0, 1, 0, 0};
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
            const int line = collector.Used == 0 ? collector.Line : collector.RowLine;
            collector.Faults.push_back({line, CsvFault::Kind::MisplacedQuote});
            collector.Used = 0;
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
        csv_fini(&parser, CellEnded, HeldRowEnded, &collector);
        collector.Faults.push_back({collector.LastRowLine, CsvFault::Kind::UnclosedQuote});
    }
    csv_free(&parser);
    return std::move(collector.Faults);
}

CsvRows ReadCsvRows(std::string_view text, char separator) {
    CsvRows rows;
    rows.Faults = ForEachCsvRow(text, separator, [&](int line, std::span<const std::string> cells) {
        rows.Rows.push_back({line, std::vector<std::string>(cells.begin(), cells.end())});
    });
    return rows;
}

} // namespace exchange
