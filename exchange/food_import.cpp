#include "exchange/food_import.h"

#include "exchange/csv_rows.h"
#include "exchange/name_text.h"
#include "nutrition/text_forms.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace exchange {
namespace {

using nutrition::FoodItem;
using nutrition::FoodList;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Where each column stands in a row; -1 for a column the file lacks.
struct Columns {
    int Name = 0;
    int Calories = 1;
    int Fat = 2;
    int Cholesterol = 3;
};

bool SameWord(std::string_view cell, std::string_view word) {
    return cell.size() == word.size() &&
           std::equal(cell.begin(), cell.end(), word.begin(), [](char a, char b) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
               return lower(a) == lower(b);
           });
}

// The columns a header row names, or empty when the row names none.
std::optional<Columns> HeaderColumns(std::span<const std::string> cells) {
    Columns columns{-1, -1, -1, -1};
    bool named = false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string_view cell = TrimBlanks(UnguardFormula(TrimBlanks(cells[i])));
        const std::array<std::pair<std::string_view, int*>, 4> words = {{
            {"name", &columns.Name},
            {"calories", &columns.Calories},
            {"fat", &columns.Fat},
            {"cholesterol", &columns.Cholesterol},
        }};
        for (const auto& [word, column] : words) {
            if (*column < 0 && SameWord(cell, word)) {
                *column = static_cast<int>(i);
                named = true;
            }
        }
    }
    return named ? std::optional<Columns>(columns) : std::nullopt;
}

std::string_view CellAt(std::span<const std::string> cells, int column) {
    if (column < 0 || static_cast<std::size_t>(column) >= cells.size()) {
        return {};
    }
    return TrimBlanks(cells[static_cast<std::size_t>(column)]);
}

// The name's key as the table compares it: 33 characters, blanks after the
// name, a-z as capitals. Held in place rather than as a string, so a file of
// many thousand rows does not allocate two keys a row.
using NameKey = std::array<char, FoodItem::NameLength>;

struct NameKeyHash {
    std::size_t operator()(const NameKey& key) const {
        return std::hash<std::string_view>{}(std::string_view(key.data(), key.size()));
    }
};

template <typename Value> using NameMap = std::unordered_map<NameKey, Value, NameKeyHash>;

NameKey FoldedKey(std::string_view padded) {
    NameKey key{};
    for (std::size_t i = 0; i < key.size() && i < padded.size(); ++i) {
        const char c = padded[i];
        key[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return key;
}

bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || (byte >= 0x7F && byte <= 0x9F);
}

class RowReader {
public:
    RowReader(char separator, bool utf8) : decimalComma_(separator != ','), utf8_(utf8) {}

    // The food of a row, or why there is none.
    std::optional<FoodItem> Read(std::span<const std::string> cells, const Columns& columns,
                                 RowProblem& problem) {
        std::string name;
        if (!ReadName(CellAt(cells, columns.Name), name, problem)) {
            return std::nullopt;
        }
        const auto calories = ReadInt16(CellAt(cells, columns.Calories));
        if (!calories) {
            problem = RowProblem::CaloriesNotNumber;
            return std::nullopt;
        }
        const auto fat = ReadFat(CellAt(cells, columns.Fat));
        if (!fat) {
            problem = RowProblem::FatNotNumber;
            return std::nullopt;
        }
        const auto cholesterol = ReadInt16(CellAt(cells, columns.Cholesterol));
        if (!cholesterol) {
            problem = RowProblem::CholesterolNotNumber;
            return std::nullopt;
        }
        return FoodItem::Make(name, *calories, *fat, *cholesterol);
    }

private:
    bool ReadName(std::string_view cell, std::string& name, RowProblem& problem) const {
        if (utf8_) {
            auto single = Utf8ToLatin1(cell);
            if (!single) {
                problem = RowProblem::NameNotSingleByte;
                return false;
            }
            name = std::move(*single);
        } else {
            name = cell;
        }
        name = std::string(TrimBlanks(UnguardFormula(name)));
        if (name.empty()) {
            problem = RowProblem::NameEmpty;
            return false;
        }
        if (std::any_of(name.begin(), name.end(), IsControl)) {
            problem = RowProblem::NameControlCharacter;
            return false;
        }
        if (name.size() > FoodItem::NameLength) {
            problem = RowProblem::NameTooLong;
            return false;
        }
        return true;
    }

    // A number cell with a decimal comma, where the file's separator allows
    // one, as the program's number reading expects it.
    std::string NumberText(std::string_view cell) const {
        std::string text(cell);
        if (decimalComma_ && std::count(text.begin(), text.end(), ',') == 1 &&
            text.find('.') == std::string::npos) {
            std::replace(text.begin(), text.end(), ',', '.');
        }
        return text;
    }

    static std::optional<std::int16_t> ReadInt16(std::string_view cell) {
        if (cell.empty()) {
            return std::int16_t{0};
        }
        const auto reading = nutrition::TextToInt(cell);
        if (reading.Position != 0 || reading.Value < std::numeric_limits<std::int16_t>::min() ||
            reading.Value > std::numeric_limits<std::int16_t>::max() ||
            cell.find('\0') != std::string_view::npos) {
            return std::nullopt;
        }
        return static_cast<std::int16_t>(reading.Value);
    }

    std::optional<nutrition::Real48> ReadFat(std::string_view cell) const {
        if (cell.empty()) {
            return nutrition::Real48();
        }
        const std::string text = NumberText(cell);
        const auto reading = nutrition::TextToReal(text);
        if (reading.Position != 0 || text.find('\0') != std::string::npos) {
            return std::nullopt;
        }
        return reading.Value;
    }

    bool decimalComma_;
    bool utf8_;
};

RowProblem ProblemOf(CsvFault::Kind kind) {
    return kind == CsvFault::Kind::UnclosedQuote ? RowProblem::UnclosedQuote
                                                 : RowProblem::MisplacedQuote;
}

bool AllBlank(std::span<const std::string> cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [](const std::string& cell) { return TrimBlanks(cell).empty(); });
}

} // namespace

ImportPlan PlanImport(std::span<const std::uint8_t> bytes, const FoodList& table) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    const char separator = DetectSeparator(text);

    // Every food of the table by its key; the first of equal ones counts.
    NameMap<int> inTable;
    inTable.reserve(static_cast<std::size_t>(table.Count()));
    for (int i = 0; i < table.Count(); ++i) {
        inTable.emplace(FoldedKey(table.At(i).Name()), i);
    }
    NameMap<int> seen;
    seen.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);

    ImportPlan plan;
    RowReader reader(separator, IsUtf8(text));
    Columns columns;
    bool firstRow = true;
    bool anyRow = false;
    bool noNameColumn = false;
    const auto onRow = [&](int line, std::span<const std::string> cells) {
        if (AllBlank(cells) || noNameColumn) {
            return;
        }
        if (firstRow) {
            firstRow = false;
            if (const auto header = HeaderColumns(cells)) {
                columns = *header;
                noNameColumn = columns.Name < 0;
                return;
            }
        }
        anyRow = true;
        RowProblem problem{};
        const auto food = reader.Read(cells, columns, problem);
        if (!food) {
            plan.Refused.push_back({line, problem, 0});
            return;
        }
        const NameKey key = FoldedKey(food->Name());
        const auto [earlier, isFirst] = seen.try_emplace(key, line);
        if (!isFirst) {
            plan.Refused.push_back({line, RowProblem::RepeatedName, earlier->second});
            return;
        }
        const auto found = inTable.find(key);
        if (found == inTable.end()) {
            plan.NewFoods.push_back(*food);
            return;
        }
        const FoodItem& held = table.At(found->second);
        if (held.Values() == food->Values()) {
            ++plan.UnchangedCount;
            return;
        }
        plan.ChangedFoods.push_back({found->second, FoodItem::Make(held.Name(), food->Calories,
                                                                   food->Fat, food->Cholesterol)});
    };
    const std::vector<CsvFault> faults = ForEachCsvRow(text, separator, onRow);
    if (noNameColumn) {
        return ImportPlan{FileProblem::NoNameColumn, {}, {}, 0, {}, 0};
    }
    for (const CsvFault& fault : faults) {
        plan.Refused.push_back({fault.Line, ProblemOf(fault.What), 0});
    }
    if (!anyRow && plan.Refused.empty()) {
        plan.Problem = FileProblem::NoRows;
        return plan;
    }
    std::stable_sort(plan.Refused.begin(), plan.Refused.end(),
                     [](const RefusedRow& a, const RefusedRow& b) { return a.Line < b.Line; });
    const auto room = static_cast<std::size_t>(FoodList::MaxCount - table.Count());
    if (plan.NewFoods.size() > room) {
        plan.WouldNotFit = static_cast<int>(plan.NewFoods.size() - room);
    }
    return plan;
}

int ApplyImport(const ImportPlan& plan, FoodList& table, bool takeFileValues) {
    if (!plan.CanImport()) {
        return -1;
    }
    if (takeFileValues) {
        for (const ChangedFood& changed : plan.ChangedFoods) {
            table.ReplaceAt(changed.Index, changed.Food);
        }
    }
    for (const FoodItem& food : plan.NewFoods) {
        table.Insert(food);
    }
    // In a table in order the first food in table order is the one with the
    // smallest name, found by halving. A loaded table may stand out of
    // order; then the foods are looked for by key over the whole table.
    std::vector<const FoodItem*> changedFoods;
    for (const FoodItem& food : plan.NewFoods) {
        changedFoods.push_back(&food);
    }
    if (takeFileValues) {
        for (const ChangedFood& changed : plan.ChangedFoods) {
            changedFoods.push_back(&changed.Food);
        }
    }
    if (changedFoods.empty()) {
        return -1;
    }
    const FoodItem* smallest = *std::min_element(
        changedFoods.begin(), changedFoods.end(), [](const FoodItem* a, const FoodItem* b) {
            // Bytes compare unsigned, as the table compares them.
            return std::memcmp(FoldedKey(a->Name()).data(), FoldedKey(b->Name()).data(),
                               FoodItem::NameLength) < 0;
        });
    const FoodList::SearchResult found = table.Search(smallest->Name());
    const bool inOrder = [&] {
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
    NameMap<bool> changedKeys;
    for (const FoodItem* food : changedFoods) {
        changedKeys.emplace(FoldedKey(food->Name()), true);
    }
    int firstChanged = -1;
    for (int i = 0; i < table.Count() && firstChanged < 0; ++i) {
        if (changedKeys.contains(FoldedKey(table.At(i).Name()))) {
            firstChanged = i;
        }
    }
    return firstChanged;
}

} // namespace exchange
