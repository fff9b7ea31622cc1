#include "exchange/csv_rows.h"

#include <csv.h>

#include <algorithm>
#include <array>

namespace exchange {
namespace {

constexpr std::size_t CellBufferStep = 64 * 1024;

// What libcsv's callbacks build up, and the line the chunk being parsed
// comes from.
struct Collector {
    const CsvRowHandler& OnRow;
    // The cells of the current record: the first Used of Cells. The strings
    // are kept from record to record, so their room is allocated once.
    std::vector<std::string> Cells;
    std::size_t Used = 0;
    // Cells of the current record met so far, kept or not.
    std::size_t Met = 0;
    int Line = 1;
    // The line the current record started on, known when its first cell ends.
    int RowLine = 0;
    // The line the last cell ended started on: where an unclosed quote opened.
    int CellLine = 0;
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
    // A quoted cell may hold line breaks: it began that many lines before
    // the one it ends on.
    collector.CellLine = collector.Line - LineBreaksIn(cell);
    if (collector.Met++ == 0) {
        collector.RowLine = collector.CellLine;
    }
    if (collector.Used == MaxCsvCells) {
        return;
    }
    if (collector.Used == collector.Cells.size()) {
        collector.Cells.emplace_back();
    }
    collector.Cells[collector.Used++].assign(cell.substr(0, MaxCsvCellBytes));
}

void RowEnded(int /*terminator*/, void* context) {
    auto& collector = *static_cast<Collector*>(context);
    collector.OnRow(collector.RowLine,
                    std::span<const std::string>(collector.Cells.data(), collector.Used));
    collector.Used = 0;
    collector.Met = 0;
}

// The same, kept for the next step: the unclosed record is not handed on.
void HeldRowEnded(int /*terminator*/, void* context) {
    auto& collector = *static_cast<Collector*>(context);
    collector.Used = 0;
    collector.Met = 0;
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

// libcsv's parser, strict (a quote out of place is an error) or lenient (a
// quote inside a cell that did not start with one is kept as a character).
class Parser {
public:
    explicit Parser(char separator) : separator_(separator) { Start(true); }
    ~Parser() { csv_free(&parser_); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    void Restart(bool strict) {
        csv_free(&parser_);
        Start(strict);
    }
    csv_parser& Get() { return parser_; }
    // Whether the cell being read started with a quote.
    bool InQuotedCell() const { return parser_.quoted != 0; }

private:
    void Start(bool strict) {
        csv_init(&parser_, strict ? CSV_STRICT | CSV_STRICT_FINI : CSV_STRICT_FINI);
        csv_set_delim(&parser_, static_cast<unsigned char>(separator_));
        // The cell buffer grows by this much at a time: by the default 128
        // bytes, a long cell (a file that is one huge line) is copied over
        // and over wherever realloc cannot grow it in place.
        csv_set_blk_size(&parser_, CellBufferStep);
        if (separator_ == '\t') {
            csv_set_space_func(&parser_, IsSpaceOnly);
        }
    }

    char separator_;
    csv_parser parser_{};
};

} // namespace

char DetectSeparator(std::string_view text) {
    constexpr std::array<char, 3> byPreference = {'\t', ';', ','};
    std::array<int, 3> counts{};
    bool quoted = false;
    bool cellStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A doubled quote stands for one and leaves the cell open.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                ++i;
            } else if (c == '"') {
                quoted = false;
            }
            continue;
        }
        if (c == '\n' || c == '\r') {
            break;
        }
        if (c == '"' && cellStart) {
            quoted = true;
            continue;
        }
        bool separator = false;
        for (std::size_t k = 0; k < byPreference.size(); ++k) {
            if (c == byPreference[k]) {
                ++counts[k];
                separator = true;
            }
        }
        cellStart = separator || (cellStart && c == ' ');
    }
    const auto most = std::max_element(counts.begin(), counts.end());
    if (*most == 0) {
        return ',';
    }
    return byPreference[static_cast<std::size_t>(most - counts.begin())];
}

void ForEachCsvRow(std::string_view text, char separator, const CsvRowHandler& onRow,
                   const CsvFaultHandler& onFault) {
    Collector collector{onRow, {}, 0, 0, 1, 0, 0};
    Parser parser(separator);
    bool lenient = false;
    // Where the record being read began: records begin at the start of a
    // line, and a record read again leniently is read from there.
    std::size_t recordFrom = 0;
    int recordLine = 1;
    int lines = 0;
    // Fed one line at a time, so the callbacks know which line they are on.
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t to = LineEnd(text, from);
        const std::size_t used = csv_parse(&parser.Get(), text.data() + from, to - from, CellEnded,
                                           RowEnded, &collector);
        if (used < to - from && !lenient && !parser.InQuotedCell()) {
            // A quote inside an unquoted cell: the record is read again with
            // its quotes kept as characters. Nothing of it was handed on.
            parser.Restart(false);
            lenient = true;
            collector.Used = 0;
            collector.Met = 0;
            collector.Line = recordLine;
            from = recordFrom;
            continue;
        }
        if (used < to - from) {
            // The record is dropped and reading starts afresh on the next line.
            onFault({collector.Met == 0 ? collector.Line : collector.RowLine,
                     CsvFault::Kind::MisplacedQuote, 0});
            collector.Used = 0;
            collector.Met = 0;
            parser.Restart(true);
            lenient = false;
        }
        lines = std::max(lines, collector.Line);
        ++collector.Line;
        from = to;
        if (!parser.InQuotedCell()) {
            recordFrom = to;
            recordLine = collector.Line;
            if (lenient) {
                parser.Restart(true);
                lenient = false;
            }
        }
    }
    // A cell that only the end of the text closes ends on the last line, or
    // after it when the text ends in a line break.
    if (text.empty() || (text.back() != '\n' && text.back() != '\r')) {
        collector.Line = std::max(1, collector.Line - 1);
    }
    if (csv_fini(&parser.Get(), CellEnded, RowEnded, &collector) != 0) {
        // Read the open cell anyway, to learn the line its quote opens on.
        csv_set_opts(&parser.Get(), 0);
        csv_fini(&parser.Get(), CellEnded, HeldRowEnded, &collector);
        onFault({collector.CellLine, CsvFault::Kind::UnclosedQuote, lines});
    }
}

CsvRows ReadCsvRows(std::string_view text, char separator) {
    CsvRows rows;
    ForEachCsvRow(
        text, separator,
        [&](int line, std::span<const std::string> cells) {
            rows.Rows.push_back({line, std::vector<std::string>(cells.begin(), cells.end())});
        },
        [&](const CsvFault& fault) { rows.Faults.push_back(fault); });
    return rows;
}

} // namespace exchange
