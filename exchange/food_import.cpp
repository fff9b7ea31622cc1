/*
 * Turns the bytes of a CSV file into a plan against a food table, and carries such a plan out.
 * PlanImport finds the separator and hands rows and quote faults to a Planner, which has its
 * RowReader make a food of each row and then files it by folded name as held by the table, new or
 * refused. The first row that is not blank may set where the columns stand, so rows must come in
 * file order, and once a file problem is set the rows after it are passed over. The plan refers to
 * held foods by table index, so the table must not change between planning and ApplyImport.
 * FirstImported then looks the plan's foods up in the changed table.
 */
#include "exchange/food_import.h"

#include "exchange/column_names.h"
#include "exchange/csv_rows.h"
#include "exchange/name_text.h"
#include "exchange/nutrient_columns.h"
#include "nutrition/blanks.h"
#include "nutrition/food_name.h"
#include "nutrition/text_excerpt.h"
#include "nutrition/text_forms.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace exchange {
namespace {

using nutrition::FoodItem;
using nutrition::FoodList;

// UTF-8 for U+FEFF. PlanImport takes it off before anything else, as it would otherwise be part of
// the first cell's text.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Where each column stands in a row; -1 for one a header does not name.
// Without a header, the columns stand in their own order.
struct Columns {
    // Starts as 0, 1, 2 and so on, each column's cell index being its own enum value. TakeHeader
    // replaces every entry, so nothing of this order is left once a header is taken.
    std::array<int, FoodColumnCount> At = [] {
        std::array<int, FoodColumnCount> at{};
        for (std::size_t c = 0; c < at.size(); ++c) {
            at[c] = static_cast<int>(c);
        }
        return at;
    }();

    int operator[](FoodColumn column) const { return At[static_cast<std::size_t>(column)]; }

    // The columns of nutrients kept beside the data file, by nutrient
    // number (cell index, number), and the serving's (-1 for none).
    std::vector<std::pair<int, int>> Extras;
    int Serving = -1;

    // Only a header can make this true. Without one, cells beyond the food's own columns are not
    // read at all.
    bool HasExtras() const { return !Extras.empty() || Serving >= 0; }
};

// A column the header lacks and a row too short to reach it both give an empty cell. With the
// default columns a row of two cells has no cell 2, so its fat reads as blank. The view points
// into cells and lasts no longer than they do.
std::string_view CellAt(std::span<const std::string> cells, int column) {
    if (column < 0 || static_cast<std::size_t>(column) >= cells.size()) {
        return {};
    }
    return cells[static_cast<std::size_t>(column)];
}

// The name's key as the table compares it (FoodName::Folded). Held in place
// rather than as a string, so a file of many thousand rows does not allocate
// two keys a row.
using NameKey = std::array<char, FoodItem::NameLength>;

// Hashes the whole array, padding included, which agrees with the array's own equality: two keys
// are equal only when every byte is.
struct NameKeyHash {
    std::size_t operator()(const NameKey& key) const {
        return std::hash<std::string_view>{}(std::string_view(key.data(), key.size()));
    }
};

template <typename Value> using NameMap = std::unordered_map<NameKey, Value, NameKeyHash>;

// The cast matters where char is signed: a letter such as 0xE9 would be negative there and count
// as below 0x20. The upper range is DEL and the C1 controls.
bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || (byte >= 0x7F && byte <= 0x9F);
}

// A row's food, or why there is none.
struct RowReading {
    // Refusal means something only while this is empty, as its Problem starts out as NameEmpty
    // even for a good row. Planner::Row fills in the line, which the reader does not know.
    std::optional<FoodItem> Food;
    RefusedRow Refusal;
    int BlankCells = 0;
};

class RowReader {
public:
    // A comma can be a decimal sign only where it does not separate cells.
    explicit RowReader(char separator) : decimalComma_(separator != ',') {}

    // Checks name, calories, fat and cholesterol in turn and stops at the first that fails, so a
    // row with several faults is refused for one reason. BlankCells may then be incomplete, but
    // the Planner adds it only for rows it accepts.
    RowReading Read(std::span<const std::string> cells, const Columns& columns) const {
        RowReading reading;
        std::string name;
        if (!ReadName(CellAt(cells, columns[FoodColumn::Name]), name, reading.Refusal)) {
            return reading;
        }
        // Counts a blank cell as it fetches it, so it is to be called once for each column.
        const auto number = [&](FoodColumn column) {
            const std::string_view cell = TrimBlanks(CellAt(cells, columns[column]));
            reading.BlankCells += cell.empty() ? 1 : 0;
            return cell;
        };
        const auto calories = ReadInt16(number(FoodColumn::Calories));
        if (!calories) {
            reading.Refusal.Problem = RowProblem::CaloriesNotNumber;
            return reading;
        }
        const auto fat = ReadFat(number(FoodColumn::Fat));
        if (!fat) {
            reading.Refusal.Problem = RowProblem::FatNotNumber;
            return reading;
        }
        const auto cholesterol = ReadInt16(number(FoodColumn::Cholesterol));
        if (!cholesterol) {
            reading.Refusal.Problem = RowProblem::CholesterolNotNumber;
            return reading;
        }
        reading.Food = FoodItem::Make(name, *calories, *fat, *cholesterol);
        return reading;
    }

    // A nutrient's cell: none when it is not a number, else the value, or
    // none inside for a blank cell (not known).
    std::optional<nutrition::NutrientAmount> ReadAmount(std::string_view cell) const {
        cell = TrimBlanks(cell);
        // The outer optional holds a value and the inner one does not, which lets ReadExtras tell
        // a value not known from a cell that is no number. Unlike calories or fat, a blank here is
        // not 0.
        if (cell.empty()) {
            return nutrition::NutrientAmount();
        }
        // Whole comes first, so the start of a cut cell is never taken for its value. In a file
        // separated by semicolons "1,5" becomes "1.5" and gives 1500 thousandths.
        const auto value =
            Whole(cell) ? nutrition::ReadThousandths(NumberText(cell)) : std::nullopt;
        if (!value) {
            return std::nullopt;
        }
        return nutrition::NutrientAmount(*value);
    }

    // Whether a cell that is not blank reads whole as a number.
    bool IsNumber(std::string_view cell) const {
        cell = TrimBlanks(cell);
        // The test for empty is needed because both readers take an empty cell as 0; without it a
        // header with one blank cell would seem to hold a number and be read as a food.
        return !cell.empty() && (ReadFat(cell) || ReadInt16(cell));
    }

private:
    // The cell is first brought to single bytes, then loses a formula's apostrophe and the blanks
    // at its end, and only the result is checked. On false, name may hold anything and refusal
    // says why.
    static bool ReadName(std::string_view cell, std::string& name, RefusedRow& refusal) {
        CellText text = ReadCellText(cell);
        if (!text.Latin1) {
            refusal.Problem =
                text.Character != 0 ? RowProblem::NameNotSingleByte : RowProblem::NameUndefinedByte;
            // One field serves both cases, and Problem tells whether it is a code point or a byte.
            refusal.Character = text.Character != 0 ? text.Character : text.UndefinedByte;
            return false;
        }
        // Blanks at the start stay (quotes keep them); those at the end are
        // what pads every name.
        name = nutrition::TrimEnd(UnguardFormula(*text.Latin1));
        if (TrimBlanks(name).empty()) {
            refusal.Problem = RowProblem::NameEmpty;
            return false;
        }
        if (std::any_of(name.begin(), name.end(), IsControl)) {
            refusal.Problem = RowProblem::NameControlCharacter;
            return false;
        }
        // Measured in single bytes once the guard and the padding are gone, so an accented letter
        // counts as one. A name of exactly NameLength passes, and a longer one is stopped here
        // before FoodItem::Make is given it.
        if (name.size() > FoodItem::NameLength) {
            refusal.Problem = RowProblem::NameTooLong;
            return false;
        }
        return true;
    }

    // A number cell with a decimal comma, where the file's separator allows
    // one, as the program's number reading expects it.
    std::string NumberText(std::string_view cell) const {
        std::string text(cell);
        // Only a lone comma with no point beside it is changed: "2,75" becomes "2.75", while
        // "1.234,5" and "1,234,5" go on as they stand, since their commas might group digits.
        if (decimalComma_ && std::count(text.begin(), text.end(), ',') == 1 &&
            text.find('.') == std::string::npos) {
            std::replace(text.begin(), text.end(), ',', '.');
        }
        return text;
    }

    // A cell cut to the longest a cell is kept is no number, whatever its start.
    static bool Whole(std::string_view cell) {
        // A length equal to the limit already counts as cut, because a cell cut there and one that
        // just fits look alike.
        return cell.size() < MaxCsvCellBytes && cell.find('\0') == std::string_view::npos;
    }

    // The cell must come trimmed, as only a truly empty one is taken as 0. It does not pass
    // through NumberText, so a decimal comma is not turned into a point for a whole number.
    static std::optional<std::int16_t> ReadInt16(std::string_view cell) {
        if (cell.empty()) {
            return std::int16_t{0};
        }
        return Whole(cell) ? nutrition::TextToInt16(cell) : std::nullopt;
    }

    std::optional<nutrition::Real48> ReadFat(std::string_view cell) const {
        if (cell.empty()) {
            return nutrition::Real48();
        }
        const std::string text = NumberText(cell);
        const auto reading = nutrition::TextToReal(text);
        // Position is 0 only when the text was read to its end without an error; any other value
        // rejects the cell, even if a number stands at its start.
        if (reading.Position != 0 || !Whole(cell)) {
            return std::nullopt;
        }
        return reading.Value;
    }

    bool decimalComma_;
};

// Every kind other than UnclosedQuote comes out as MisplacedQuote, so a kind added to CsvFault
// needs a case here.
RowProblem ProblemOf(CsvFault::Kind kind) {
    return kind == CsvFault::Kind::UnclosedQuote ? RowProblem::UnclosedQuote
                                                 : RowProblem::MisplacedQuote;
}

// Also true of a row without cells, and of one that holds separators alone, such as ",,,".
bool AllBlank(std::span<const std::string> cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [](const std::string& cell) { return TrimBlanks(cell).empty(); });
}

// A food of the table: where it stands and the line of the file that named
// it first (0 while none has).
struct HeldFood {
    int Index = 0;
    // Lines count from 1, so 0 cannot be mistaken for one.
    int FirstLine = 0;
};

// Builds a plan row by row, keeping no more than the plan keeps.
class Planner {
public:
    Planner(const FoodList& table, char separator) : table_(table), reader_(separator) {
        // The first of equal names counts.
        inTable_.reserve(static_cast<std::size_t>(table.Count()));
        for (int i = 0; i < table.Count(); ++i) {
            // emplace leaves a key that is already there alone: with equal names at 2 and 5, index
            // 2 stays.
            inTable_.emplace(table.At(i).HeldName().Folded(), HeldFood{i, 0});
        }
        // Needs a table of at most MaxCount foods, since a negative difference would turn into a
        // huge size_t.
        room_ = static_cast<std::size_t>(FoodList::MaxCount - table.Count());
    }

    void Row(int line, std::span<const std::string> cells) {
        // Blank rows leave before firstRow_ is touched, so blank lines above a header do not keep
        // it from being seen as one.
        if (AllBlank(cells) || plan_.Problem != FileProblem::None) {
            return;
        }
        if (firstRow_) {
            firstRow_ = false;
            if (IsHeader(cells)) {
                TakeHeader(cells);
                return;
            }
        }
        // Set before the row is read, so a file whose rows are all refused is reported through its
        // refusals and not as having no rows.
        anyRow_ = true;
        RowReading reading = reader_.Read(cells, columns_);
        if (!reading.Food) {
            reading.Refusal.Line = line;
            Refuse(reading.Refusal);
            return;
        }
        // Read only after the food itself was accepted. A bad nutrient cell in a row refused for
        // its name or numbers therefore does not refuse the whole file.
        std::optional<FoodExtras> extras;
        if (columns_.HasExtras()) {
            extras = ReadExtras(cells, line);
            // ReadExtras has set the plan's Problem by now, so this row is not counted and the
            // following ones stop at the top of Row.
            if (!extras) {
                return;
            }
        }
        // The key comes from the finished food, as the table's keys do, so both sides are padded
        // and folded alike.
        const NameKey key = reading.Food->HeldName().Folded();
        if (const auto found = inTable_.find(key); found != inTable_.end()) {
            Held(found->second, *reading.Food, line, reading.BlankCells, extras);
        } else {
            New(key, *reading.Food, line, reading.BlankCells, extras);
        }
    }

    void Fault(const CsvFault& fault) {
        RefusedRow refusal{fault.Line, ProblemOf(fault.What), 0, 0, fault.LastLine};
        // Kept apart as well, because the list of refusals may already be full when this one
        // comes, and the user must still learn that the rest was unread.
        if (refusal.Problem == RowProblem::UnclosedQuote) {
            plan_.UnclosedQuote = refusal;
        }
        Refuse(refusal);
    }

    // Moves the plan out, so it is called once, after the last row and fault.
    ImportPlan Finish() {
        if (plan_.Problem != FileProblem::None) {
            return std::move(plan_);
        }
        // A quote fault counts as a refusal without setting anyRow_, and a file with nothing but
        // such faults is not called empty.
        if (!anyRow_ && plan_.RefusedCount == 0) {
            plan_.Problem = FileProblem::NoRows;
            return std::move(plan_);
        }
        // With room for 5 and 8 new foods, WouldNotFit is 3 and NewFoods holds 6.
        if (static_cast<std::size_t>(plan_.NewCount) > room_) {
            plan_.WouldNotFit = plan_.NewCount - static_cast<int>(room_);
        }
        return std::move(plan_);
    }

private:
    // Both tests are needed. A food called Fat is kept as a food by the numbers in its row, and a
    // row with a name and blank cells is kept as one because it names no column.
    bool IsHeader(std::span<const std::string> cells) const {
        return std::none_of(cells.begin(), cells.end(),
                            [&](const std::string& cell) { return reader_.IsNumber(cell); }) &&
               std::any_of(cells.begin(), cells.end(),
                           [](const std::string& cell) { return ColumnNamed(cell).has_value(); });
    }

    // A column named twice is not ours: neither place is taken.
    void TakeHeader(std::span<const std::string> cells) {
        // Differs from -1 so that a third naming is not taken for the first: for cells 1, 3 and 4
        // the place goes 1, -2, -2. Both values are negative, so the tests below treat the column
        // as absent.
        constexpr int Twice = -2;
        columns_.At.fill(-1);
        // An ordered map, which gives ExtraNutrients and each food's Values their ascending order.
        std::map<int, int> extras;
        int serving = -1;
        std::optional<ColumnProblem> unitProblem;
        const auto take = [](int& at, std::size_t i) {
            at = at == -1 ? static_cast<int>(i) : Twice;
        };
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (const auto column = ColumnNamed(cells[i])) {
                take(columns_.At[static_cast<std::size_t>(*column)], i);
                continue;
            }
            const ExtraColumn extra = ExtraColumnNamed(cells[i]);
            switch (extra.What) {
            case ExtraColumn::Kind::None:
                break;
            case ExtraColumn::Kind::Nutrient:
                // The data file's three have their own columns.
                if (nutrition::KeepingOf(*extra.Nutrient) ==
                    nutrition::NutrientKeeping::UserDatabase) {
                    // try_emplace puts in -1 only the first time a number is met; after that it
                    // returns the place already noted, which take turns into Twice.
                    take(extras.try_emplace(extra.Nutrient->Number, -1).first->second, i);
                }
                break;
            case ExtraColumn::Kind::Serving:
                take(serving, i);
                break;
            case ExtraColumn::Kind::WrongUnit:
            case ExtraColumn::Kind::UnitNeeded:
                // Only the first such column is told of. It is held back until the required
                // columns are checked, because missing ones are reported in its stead.
                if (!unitProblem) {
                    unitProblem.emplace();
                    unitProblem->Column = CellForDisplay(cells[i]);
                    unitProblem->Unit = extra.Unit;
                    unitProblem->Units.assign(extra.Units.begin(), extra.Units.end());
                }
                break;
            }
        }
        for (std::size_t c = 0; c < columns_.At.size(); ++c) {
            // A required column named twice is negative too, and so is listed as missing.
            if (columns_.At[c] < 0 && IsRequiredColumn(static_cast<FoodColumn>(c))) {
                plan_.MissingColumns.push_back(static_cast<FoodColumn>(c));
            }
        }
        if (!plan_.MissingColumns.empty()) {
            plan_.Problem = FileProblem::MissingColumns;
            for (const std::string& cell : cells) {
                plan_.Header.push_back(CellForDisplay(cell));
            }
            return;
        }
        if (unitProblem) {
            plan_.Problem = FileProblem::ColumnUnit;
            plan_.Column = std::move(unitProblem);
            return;
        }
        for (const auto& [number, at] : extras) {
            // Drops the nutrients named twice; their columns are then ignored without a message.
            if (at >= 0) {
                columns_.Extras.emplace_back(at, number);
                plan_.ExtraNutrients.push_back(number);
            }
        }
        // Brings Twice back to -1, the one value Columns uses for no serving.
        columns_.Serving = serving >= 0 ? serving : -1;
        plan_.ServingColumn = serving >= 0;
        // A copy, since the cells belong to the caller's current row and ReadExtras needs the
        // heading when a much later row has a bad cell.
        header_ = {cells.begin(), cells.end()};
    }

    // The row's other values, or none when a cell is no number: the file
    // is refused then.
    std::optional<FoodExtras> ReadExtras(std::span<const std::string> cells, int line) {
        FoodExtras extras;
        // The place came from the header, so it is within header_ even when the row itself is
        // shorter; CellAt then gives a blank, which means not known.
        const auto read = [&](int at) {
            const std::string_view cell = CellAt(cells, at);
            auto amount = reader_.ReadAmount(cell);
            if (!amount) {
                plan_.Problem = FileProblem::NutrientNotNumber;
                plan_.Column = ColumnProblem{CellForDisplay(header_[static_cast<std::size_t>(at)]),
                                             {},
                                             {},
                                             line,
                                             CellForDisplay(TrimBlanks(cell))};
            }
            return amount;
        };
        for (const auto& [at, number] : columns_.Extras) {
            const auto amount = read(at);
            if (!amount) {
                return std::nullopt;
            }
            // The outer optional was checked above; this one asks whether the cell held a value. A
            // blank leaves the nutrient out of Values instead of storing 0.
            if (*amount) {
                extras.Values.push_back({number, **amount});
            }
        }
        if (columns_.Serving >= 0) {
            const auto amount = read(columns_.Serving);
            if (!amount) {
                return std::nullopt;
            }
            // A blank cell leaves the serving empty here as well.
            extras.ServingGrams = *amount;
        }
        return extras;
    }

    void KeepExtras(int index, std::string_view name, const std::optional<FoodExtras>& extras) {
        // Empty only when the file has no such columns. A row whose extra cells are all blank
        // still gets an entry, which says that its values are not known.
        if (extras) {
            plan_.Extras.push_back({index, std::string(nutrition::TrimEnd(name)), *extras});
        }
    }

    void Refuse(const RefusedRow& refusal) {
        // Goes on counting once the list is full: 12 refused rows give a count of 12 and the first
        // ten in the list.
        ++plan_.RefusedCount;
        if (plan_.Refused.size() < KeptRefusals) {
            plan_.Refused.push_back(refusal);
        }
    }

    void Held(HeldFood& held, const FoodItem& food, int line, int blankCells,
              const std::optional<FoodExtras>& extras) {
        // Changes the entry in inTable_, so the first row for a food counts and any later one is
        // refused with that row's line. A refused repeat adds nothing to the blank cells.
        if (held.FirstLine != 0) {
            Refuse({line, RowProblem::RepeatedName, held.FirstLine});
            return;
        }
        held.FirstLine = line;
        plan_.BlankNumberCells += blankCells;
        const FoodItem& inTable = table_.At(held.Index);
        // Comes before the comparison because an unchanged food may still have other values to
        // take over.
        KeepExtras(held.Index, inTable.Name(), extras);
        if (nutrition::SameValues(inTable.Values(), food.Values())) {
            ++plan_.UnchangedCount;
            return;
        }
        // The name is taken from the table, so a file that differs only in what folding evens out
        // does not alter how the name is written.
        plan_.ChangedFoods.push_back(
            {held.Index, FoodItem::Make(inTable.Name(), food.Calories, food.Fat, food.Cholesterol),
             inTable});
    }

    // Beyond one more than the room, new foods are only counted: the plan
    // cannot be carried out then, and a repeat among them goes unnoticed.
    void New(const NameKey& key, const FoodItem& food, int line, int blankCells,
             const std::optional<FoodExtras>& extras) {
        if (const auto earlier = newSeen_.find(key); earlier != newSeen_.end()) {
            Refuse({line, RowProblem::RepeatedName, earlier->second});
            return;
        }
        ++plan_.NewCount;
        plan_.BlankNumberCells += blankCells;
        // Allows one food past the room: with room_ 2 the sizes 0, 1 and 2 pass and three foods
        // are kept. The keys and other values are added under the same test, so they stay bounded
        // too.
        if (plan_.NewFoods.size() <= room_) {
            plan_.NewFoods.push_back(food);
            newSeen_.emplace(key, line);
            KeepExtras(-1, food.Name(), extras);
        }
    }

    // Held by reference and read again through the indexes in inTable_, so the table must outlive
    // the planner and stay as it was.
    const FoodList& table_;
    RowReader reader_;
    NameMap<HeldFood> inTable_;
    NameMap<int> newSeen_;
    std::size_t room_ = 0;
    Columns columns_;
    std::vector<std::string> header_;
    bool firstRow_ = true;
    bool anyRow_ = false;
    ImportPlan plan_;
};

} // namespace

ImportPlan PlanImport(std::span<const std::uint8_t> bytes, const FoodList& table) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    // Settled before the Planner is built, since it also decides whether a decimal comma is
    // allowed.
    const char separator = DetectSeparator(text);
    Planner planner(table, separator);
    ForEachCsvRow(
        text, separator,
        [&](int line, std::span<const std::string> cells) { planner.Row(line, cells); },
        [&](const CsvFault& fault) { planner.Fault(fault); });
    return planner.Finish();
}

std::string ColumnProblemText(const ImportPlan& plan) {
    if (!plan.Column) {
        return {};
    }
    const ColumnProblem& column = *plan.Column;
    std::string units;
    // Two units are joined as "g or mg", a single one stands alone.
    for (const std::string& unit : column.Units) {
        units += (units.empty() ? "" : " or ") + unit;
    }
    // Both come from the file, which may hold a line of any length.
    const std::string quoted = "\"" + nutrition::Excerpt(column.Column) + "\"";
    const std::string refused = ", so no food is imported from the file:";
    switch (plan.Problem) {
    case FileProblem::ColumnUnit:
        // No unit in the heading means the name is shared by several nutrients, so the text asks
        // for a unit instead of contradicting one.
        if (column.Unit.empty()) {
            return "The column " + quoted + " does not say its unit, which may be " + units +
                   refused;
        }
        return "The column " + quoted + " gives its values in " + column.Unit +
               ", but they are kept in " + units + refused;
    case FileProblem::NutrientNotNumber:
        return "Line " + std::to_string(column.Line) + " has \"" + nutrition::Excerpt(column.Cell) +
               "\" in the column " + quoted + ", which is not a number" + refused;
    case FileProblem::None:
    case FileProblem::NoRows:
    case FileProblem::MissingColumns:
        break;
    }
    return {};
}

int ApplyImport(const ImportPlan& plan, FoodList& table, bool takeFileValues) {
    if (!plan.CanImport()) {
        return -1;
    }
    // Replaced before anything is inserted: the indexes are those of the table as planned, and an
    // insertion may move the foods behind it. When the file's values are not wanted, the changed
    // foods are left alone and do not count towards the result.
    if (takeFileValues) {
        for (const ChangedFood& changed : plan.ChangedFoods) {
            table.ReplaceAt(changed.Index, changed.Food);
        }
    }
    for (const FoodItem& food : plan.NewFoods) {
        table.Insert(food);
    }
    return FirstImported(plan, table, takeFileValues);
}

int FirstImported(const ImportPlan& plan, const FoodList& table, bool takeFileValues) {
    if (!plan.CanImport()) {
        return -1;
    }
    // In a table in order the first food in table order is the one with the
    // smallest name, found by halving. A loaded table may stand out of
    // order; then the foods are looked for by key over the whole table.
    std::vector<const FoodItem*> changedFoods;
    // Pointers into the plan, which spares copying the foods; they are used only within this call.
    for (const FoodItem& food : plan.NewFoods) {
        changedFoods.push_back(&food);
    }
    if (takeFileValues) {
        for (const ChangedFood& changed : plan.ChangedFoods) {
            changedFoods.push_back(&changed.Food);
        }
    }
    // Also keeps min_element below from returning the end of an empty range, which must not be
    // dereferenced.
    if (changedFoods.empty()) {
        return -1;
    }
    const FoodItem* smallest = *std::min_element(
        changedFoods.begin(), changedFoods.end(), [](const FoodItem* a, const FoodItem* b) {
            // Bytes compare unsigned, as the table compares them.
            return std::memcmp(a->HeldName().Folded().data(), b->HeldName().Folded().data(),
                               FoodItem::NameLength) < 0;
        });
    // The result can be relied on only in an ordered table, so it is used below only together with
    // inOrder.
    const FoodList::SearchResult found = table.Search(smallest->Name());
    const bool inOrder = [&] {
        // Compares neighbours only, which is enough for the whole order. Equal names side by side
        // pass, and so does a table of one food or none.
        for (int i = 1; i < table.Count(); ++i) {
            if (table.Compare(table.At(i - 1), table.At(i).Name()) > 0) {
                return false;
            }
        }
        return true;
    }();
    if (found.Found && inOrder) {
        return found.Index;
    }
    // Only the presence of a key matters, the value is not read. The set lets the table be walked
    // once, however many foods were changed.
    NameMap<bool> changedKeys;
    for (const FoodItem* food : changedFoods) {
        changedKeys.emplace(food->HeldName().Folded(), true);
    }
    int firstChanged = -1;
    // Stops at the first match, which is the lowest index; if no food of the plan is in the table,
    // the result stays -1.
    for (int i = 0; i < table.Count() && firstChanged < 0; ++i) {
        if (changedKeys.contains(table.At(i).HeldName().Folded())) {
            firstChanged = i;
        }
    }
    return firstChanged;
}

} // namespace exchange
