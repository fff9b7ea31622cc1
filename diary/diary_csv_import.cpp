/*
 * Turns the bytes or the path of a diary CSV into entries, or into the first fault met. The path
 * form loads the file and hands its bytes to the byte form, which drops a byte-order mark, picks
 * the separator and feeds the parsed rows to one Reader. The Reader takes the first row that is
 * not blank as the header, which fixes where the columns are, and reads later rows against it.
 * Once a fault is stored, later rows are ignored, and Finish hands out either that fault or all
 * the entries.
 */
#include "diary/diary_csv_import.h"

#include "diary/calendar.h"
#include "diary/diary_csv_columns.h"
#include "diary/snapshot_rebuild.h"
#include "exchange/csv_rows.h"
#include "exchange/import_file.h"
#include "exchange/name_text.h"
#include "exchange/nutrient_columns.h"
#include "nutrition/name_bytes.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace diary {
namespace {

using nutrition::Thousandths;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

DiaryFileFault FaultOf(DiaryFileProblem problem, int line = 0) {
    DiaryFileFault fault;
    fault.Problem = problem;
    fault.Line = line;
    return fault;
}

// The columns of the entry form; each -1 while the header has not named it.
enum class Fixed { Date, Name, Servings, Grams, LoggedIn, Serving, Count };
// Indexed by Fixed, so the order must follow the enumerators. TakeHeader also takes the name of a
// missing column from here.
constexpr std::array<std::string_view, static_cast<std::size_t>(Fixed::Count)> FixedHeadings{
    DateHeading, NameHeading, ServingsHeading, GramsHeading, LoggedInHeading, ServingWeightHeading};

struct Columns {
    // Each slot needs its own -1: an enumerator added to Fixed without one here would start at 0,
    // which reads as a column found in the first cell.
    std::array<int, static_cast<std::size_t>(Fixed::Count)> At{-1, -1, -1, -1, -1, -1};
    // (cell index, nutrient number), in the header's order.
    std::vector<std::pair<int, int>> Nutrients;
    // One heading for each header cell, blank ones included, so that a cell's index in a row finds
    // its heading.
    std::vector<std::string> Headings;

    int& operator[](Fixed column) { return At[static_cast<std::size_t>(column)]; }
    int operator[](Fixed column) const { return At[static_cast<std::size_t>(column)]; }
};

// The form in which headings and "Logged in" cells are compared, so " GRAMS " and "grams" count as
// the same.
std::string Lowered(std::string_view cell) {
    return exchange::LowerAscii(exchange::TrimBlanks(cell));
}

// The fixed column a header cell names. On nullopt, TakeHeader goes on to try the cell as a
// nutrient's heading.
std::optional<Fixed> FixedNamed(std::string_view cell) {
    const std::string name = Lowered(cell);
    for (std::size_t i = 0; i < FixedHeadings.size(); ++i) {
        // "Serving (g)" is the nutrient tables' serving column, in any of
        // its spellings.
        if (static_cast<Fixed>(i) != Fixed::Serving &&
            name == exchange::LowerAscii(FixedHeadings[i])) {
            return static_cast<Fixed>(i);
        }
    }
    if (exchange::ExtraColumnNamed(cell).What == exchange::ExtraColumn::Kind::Serving) {
        return Fixed::Serving;
    }
    return std::nullopt;
}

// The second test is on the start only, because a nutrient's heading follows the prefix.
bool IsPerDayHeading(std::string_view cell) {
    const std::string name = Lowered(cell);
    return name == exchange::LowerAscii(EntriesHeading) ||
           name.starts_with(exchange::LowerAscii(EntriesWithoutPrefix));
}

class Reader {
public:
    // Takes the next row. A row that adds neither a header nor an entry is either blank or has set
    // fault_.
    void Row(int line, std::span<const std::string> cells) {
        if (fault_) {
            return;
        }
        // Checked before anything else, so the heading, name and number readers below get
        // well-formed UTF-8. This covers the header row too.
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!nutrition::IsUtf8(cells[i])) {
                Refuse(DiaryFileProblem::NotUtf8, line, static_cast<int>(i), cells);
                return;
            }
        }
        // A row of blank cells or separators alone is passed over wherever it stands, so blank
        // rows may also come before the header.
        if (std::ranges::all_of(cells, [](const std::string& cell) {
                return exchange::TrimBlanks(cell).empty();
            })) {
            return;
        }
        if (!headerRead_) {
            headerRead_ = true;
            TakeHeader(cells);
            return;
        }
        ReadEntry(line, cells);
    }

    // Takes a quoting fault from the CSV parser. It is dropped when a row has been refused
    // already, so the fault reported is the first one.
    void Fault(const exchange::CsvFault& fault) {
        if (!fault_) {
            fault_ = DiaryFileFault{};
            fault_->Problem = fault.What == exchange::CsvFault::Kind::UnclosedQuote
                                  ? DiaryFileProblem::UnclosedQuote
                                  : DiaryFileProblem::MisplacedQuote;
            fault_->Line = fault.Line;
        }
    }

    // Moves the entries or the fault out of the Reader, so it is to be called once, after the last
    // row.
    DiaryFileReading Finish() {
        DiaryFileReading reading;
        if (!fault_ && entries_.empty()) {
            fault_ = DiaryFileFault{};
        }
        if (fault_) {
            reading.Fault = std::move(fault_);
        } else {
            reading.Entries = std::move(entries_);
        }
        return reading;
    }

private:
    // Stores a fault at a cell, given by its 0-based index; the fault's Column is 1-based, so
    // index 2 becomes column 3. The index must not be negative. It may lie past the end of the
    // row, as in a short row, and Cell then stays empty. The reference returned lets the caller
    // add details such as Unit or Character.
    DiaryFileFault& Refuse(DiaryFileProblem problem, int line, int cell,
                           std::span<const std::string> cells) {
        fault_ = DiaryFileFault{};
        fault_->Problem = problem;
        fault_->Line = line;
        fault_->Column = cell + 1;
        const auto at = static_cast<std::size_t>(cell);
        // While the header has not been taken there are no stored headings, so a bad header cell
        // serves as its own heading.
        if (at < columns_.Headings.size()) {
            fault_->Heading = columns_.Headings[at];
        } else if (!headerRead_ && at < cells.size()) {
            fault_->Heading = exchange::CellForDisplay(cells[at]);
        }
        if (at < cells.size()) {
            fault_->Cell = exchange::CellForDisplay(exchange::TrimBlanks(cells[at]));
        }
        return *fault_;
    }

    void TakeHeader(std::span<const std::string> cells) {
        // All headings are stored before any is judged, so that Refuse can name the column at
        // fault.
        for (const std::string& cell : cells) {
            columns_.Headings.push_back(exchange::CellForDisplay(exchange::TrimBlanks(cell)));
        }
        // Looked for before the columns are judged one by one, so that a per-day file is refused
        // for its form and not for its first unknown heading. A Name column rules this out, since
        // totals by day have no names.
        const bool perDay = std::ranges::any_of(cells, IsPerDayHeading) &&
                            std::ranges::none_of(cells, [](const std::string& cell) {
                                return FixedNamed(cell) == Fixed::Name;
                            });
        if (perDay) {
            fault_ = FaultOf(DiaryFileProblem::PerDayForm, 1);
            return;
        }
        std::vector<int> nutrients;
        for (std::size_t i = 0; i < cells.size() && !fault_; ++i) {
            const int cell = static_cast<int>(i);
            const int line = 1;
            // A blank heading is allowed as long as the cells under it are blank too, which
            // AllUnderHeadings checks for each row.
            if (exchange::TrimBlanks(cells[i]).empty()) {
                continue;
            }
            if (const auto fixed = FixedNamed(cells[i])) {
                if (columns_[*fixed] >= 0) {
                    Refuse(DiaryFileProblem::RepeatedColumn, line, cell, cells);
                }
                columns_[*fixed] = cell;
                continue;
            }
            const exchange::ExtraColumn named = exchange::ExtraColumnNamed(cells[i]);
            switch (named.What) {
            case exchange::ExtraColumn::Kind::Nutrient:
                if (std::ranges::find(nutrients, named.Nutrient->Number) != nutrients.end()) {
                    Refuse(DiaryFileProblem::RepeatedColumn, line, cell, cells);
                }
                nutrients.push_back(named.Nutrient->Number);
                columns_.Nutrients.emplace_back(cell, named.Nutrient->Number);
                break;
            case exchange::ExtraColumn::Kind::WrongUnit:
            case exchange::ExtraColumn::Kind::UnitNeeded: {
                DiaryFileFault& fault = Refuse(DiaryFileProblem::ColumnUnit, line, cell, cells);
                fault.Unit = named.Unit;
                fault.Units.assign(named.Units.begin(), named.Units.end());
                break;
            }
            case exchange::ExtraColumn::Kind::None:
            case exchange::ExtraColumn::Kind::Serving:
                // A column whose values would be dropped is refused: the
                // import could not give the entries back as they were.
                Refuse(DiaryFileProblem::UnknownColumn, line, cell, cells);
                break;
            }
        }
        if (fault_) {
            return;
        }
        // "Logged in" and the serving's weight may be missing; ReadUnit and ReadAmount deal with
        // that. Of several missing columns, the first in this order is reported.
        for (const Fixed needed : {Fixed::Date, Fixed::Name, Fixed::Servings, Fixed::Grams}) {
            if (columns_[needed] < 0) {
                fault_ = FaultOf(DiaryFileProblem::MissingColumn, 1);
                fault_->Heading = std::string(FixedHeadings[static_cast<std::size_t>(needed)]);
                return;
            }
        }
    }

    // The trimmed cell, or an empty text when the column is absent (-1) or the row is too short,
    // so both read as a blank cell.
    static std::string_view CellAt(std::span<const std::string> cells, int at) {
        return at >= 0 && static_cast<std::size_t>(at) < cells.size()
                   ? exchange::TrimBlanks(cells[static_cast<std::size_t>(at)])
                   : std::string_view();
    }

    // A number cell: none inside for a blank one, none for one that is not
    // a number (refused).
    std::optional<nutrition::NutrientAmount> Number(std::span<const std::string> cells, int at,
                                                    int line, DiaryFileProblem notNumber) {
        const std::string_view cell = CellAt(cells, at);
        if (cell.empty()) {
            return nutrition::NutrientAmount();
        }
        // A cell cut to the longest a cell is kept is no number, whatever
        // its start.
        const auto value = cell.size() < exchange::MaxCsvCellBytes
                               ? nutrition::ReadThousandths(cell)
                               : std::nullopt;
        if (!value) {
            Refuse(notNumber, line, at, cells);
            return std::nullopt;
        }
        return nutrition::NutrientAmount(*value);
    }

    // Works on the raw cell instead of CellAt, which would trim it, and sets name only when every
    // check has passed.
    bool ReadName(std::span<const std::string> cells, int line, std::string& name) {
        const int at = columns_[Fixed::Name];
        // Blanks a quoted name holds at its ends are the name's.
        const std::string_view cell = static_cast<std::size_t>(at) < cells.size()
                                          ? cells[static_cast<std::size_t>(at)]
                                          : std::string_view();
        if (cell.size() >= exchange::MaxCsvCellBytes) {
            Refuse(DiaryFileProblem::NameTooLong, line, at, cells);
            return false;
        }
        // The apostrophe guard that the export puts before formula-like names comes off first, so
        // the name is stored without it.
        const nutrition::Utf8Reading bytes =
            nutrition::Utf8ToLatin1(exchange::UnguardFormula(cell));
        if (!bytes.Latin1) {
            Refuse(DiaryFileProblem::NameNotSingleByte, line, at, cells).Character = bytes.Beyond;
            return false;
        }
        if (exchange::TrimBlanks(*bytes.Latin1).empty()) {
            Refuse(DiaryFileProblem::NameEmpty, line, at, cells);
            return false;
        }
        name = *bytes.Latin1;
        return true;
    }

    std::optional<AmountUnit> ReadUnit(std::span<const std::string> cells, int line) {
        const int at = columns_[Fixed::LoggedIn];
        if (at < 0) {
            // With both amount cells blank this gives grams, and ReadAmount then refuses the blank
            // Grams cell.
            return CellAt(cells, columns_[Fixed::Servings]).empty() ? AmountUnit::Grams
                                                                    : AmountUnit::Servings;
        }
        const std::string unit = Lowered(CellAt(cells, at));
        if (unit == LoggedInServings) {
            return AmountUnit::Servings;
        }
        if (unit == LoggedInGrams) {
            return AmountUnit::Grams;
        }
        Refuse(DiaryFileProblem::UnitNotKnown, line, at, cells);
        return std::nullopt;
    }

    // The amount, the serving's weight and the unit of a row, into entry.
    bool ReadAmount(std::span<const std::string> cells, int line, Entry& entry) {
        const auto unit = ReadUnit(cells, line);
        if (!unit) {
            return false;
        }
        const bool inServings = *unit == AmountUnit::Servings;
        const int givenAt = columns_[inServings ? Fixed::Servings : Fixed::Grams];
        const int otherAt = columns_[inServings ? Fixed::Grams : Fixed::Servings];
        const auto given = Number(cells, givenAt, line, DiaryFileProblem::AmountNotNumber);
        // The other amount is read only to refuse text that is no number; its value is not
        // compared with the given one.
        if (!given || !Number(cells, otherAt, line, DiaryFileProblem::AmountNotNumber)) {
            return false;
        }
        const Thousandths least = inServings ? LeastServings : LeastGrams;
        const Thousandths most = inServings ? MostServings : MostGrams;
        // Both limits are allowed values. In grams, 0.05 is 50 thousandths, below LeastGrams
        // (100), and is refused as out of range, while a blank cell is refused as not a number.
        if (!*given || **given < least || **given > most) {
            Refuse(*given ? DiaryFileProblem::AmountOutOfRange : DiaryFileProblem::AmountNotNumber,
                   line, givenAt, cells);
            return false;
        }
        entry.Eaten = {**given, *unit};
        const int servingAt = columns_[Fixed::Serving];
        const auto serving = Number(cells, servingAt, line, DiaryFileProblem::ServingNotWeight);
        if (!serving) {
            return false;
        }
        // A blank weight passes here, but a weight of zero or less does not.
        if (*serving && **serving <= 0) {
            Refuse(DiaryFileProblem::ServingNotWeight, line, servingAt, cells);
            return false;
        }
        // An amount in grams can be turned into servings only through the serving's weight. An
        // amount in servings does without it.
        if (!inServings && !*serving) {
            // Without a Serving column, the fault names where it would go.
            Refuse(DiaryFileProblem::GramsWithoutServing, line,
                   servingAt >= 0 ? servingAt : static_cast<int>(columns_.Headings.size()), cells)
                .Heading = std::string(ServingWeightHeading);
            return false;
        }
        entry.Food.ServingGrams = *serving;
        return true;
    }

    // Needs entry.Eaten and the serving's weight, so it must run after ReadAmount.
    bool ReadValues(std::span<const std::string> cells, int line, Entry& entry) {
        entry.Food.PerServing.reserve(columns_.Nutrients.size());
        for (const auto& [at, nutrient] : columns_.Nutrients) {
            const auto value = Number(cells, at, line, DiaryFileProblem::ValueNotNumber);
            if (!value) {
                return false;
            }
            // A blank cell leaves the nutrient out, which marks it as not known; a 0 is kept as a
            // known value.
            if (!*value) {
                continue;
            }
            if (**value < 0) {
                Refuse(DiaryFileProblem::ValueNegative, line, at, cells);
                return false;
            }
            // The file holds the value for the amount eaten, the entry the value per serving. With
            // 2 servings, 3.000 becomes 1.500 per serving. With 1000 servings, a step of 0.001 per
            // serving moves the value by 1, so 0.5 cannot be given back and is refused.
            const auto perServing = PerServingFor(**value, entry.Eaten, entry.Food.ServingGrams);
            if (!perServing) {
                Refuse(DiaryFileProblem::ValueNotReachable, line, at, cells);
                return false;
            }
            entry.Food.PerServing.push_back({nutrient, *perServing});
        }
        // The header may name nutrients in any order; the snapshot is put in order of nutrient
        // number.
        std::ranges::sort(entry.Food.PerServing, std::ranges::less{}, &Value::Nutrient);
        return true;
    }

    // A value under no heading would be lost.
    bool AllUnderHeadings(std::span<const std::string> cells, int line) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if ((i >= columns_.Headings.size() || columns_.Headings[i].empty()) &&
                !exchange::TrimBlanks(cells[i]).empty()) {
                Refuse(DiaryFileProblem::UnknownColumn, line, static_cast<int>(i), cells);
                return false;
            }
        }
        return true;
    }

    void ReadEntry(int line, std::span<const std::string> cells) {
        if (!AllUnderHeadings(cells, line)) {
            return;
        }
        Entry entry;
        const int dateAt = columns_[Fixed::Date];
        const auto date = ReadDateText(CellAt(cells, dateAt));
        if (!date) {
            Refuse(DiaryFileProblem::NotADate, line, dateAt, cells);
            return;
        }
        entry.Day = *date;
        // The order matters, and && stops at the first refusal, so that a later step neither
        // overwrites the fault nor works on a half-read amount.
        if (ReadName(cells, line, entry.Name) && ReadAmount(cells, line, entry) &&
            ReadValues(cells, line, entry)) {
            entries_.push_back(std::move(entry));
        }
    }

    Columns columns_;
    bool headerRead_ = false;
    std::vector<Entry> entries_;
    std::optional<DiaryFileFault> fault_;
};

DiaryFileReading Refused(DiaryFileProblem problem) {
    DiaryFileReading reading;
    reading.Fault = FaultOf(problem);
    return reading;
}

} // namespace

DiaryFileReading ReadDiaryFile(std::span<const std::uint8_t> bytes) {
    // Checked here as well as in the file reading, because callers may pass bytes directly.
    if (bytes.size() > exchange::MaxImportFileSize) {
        return Refused(DiaryFileProblem::TooLarge);
    }
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Has to go before the header is read, or the mark would become part of the first heading,
    // which would then match no column.
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    const char separator = exchange::DetectSeparator(text);
    Reader reader;
    exchange::ForEachCsvRow(
        text, separator,
        [&](int line, std::span<const std::string> cells) { reader.Row(line, cells); },
        [&](const exchange::CsvFault& fault) { reader.Fault(fault); });
    return reader.Finish();
}

DiaryFileReading ReadDiaryFile(const std::filesystem::path& path) {
    auto read = exchange::ReadImportText(path);
    if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&read)) {
        return ReadDiaryFile(std::span<const std::uint8_t>(*bytes));
    }
    switch (std::get<exchange::ImportFileProblem>(read)) {
    case exchange::ImportFileProblem::CannotOpen:
        return Refused(DiaryFileProblem::CannotOpen);
    case exchange::ImportFileProblem::NotAFile:
        return Refused(DiaryFileProblem::NotAFile);
    case exchange::ImportFileProblem::TooLarge:
        return Refused(DiaryFileProblem::TooLarge);
    case exchange::ImportFileProblem::ReadFailed:
        return Refused(DiaryFileProblem::ReadFailed);
    // Leaves the switch for the return below it.
    case exchange::ImportFileProblem::NotText:
        break;
    }
    return Refused(DiaryFileProblem::NotText);
}

} // namespace diary
