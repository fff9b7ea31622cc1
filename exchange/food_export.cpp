#include "exchange/food_export.h"

#include "exchange/column_names.h"
#include "exchange/csv_cell_writer.h"
#include "exchange/fat_text.h"
#include "exchange/name_text.h"
#include "exchange/nutrient_columns.h"
#include "nutrition/blanks.h"
#include "nutrition/name_bytes.h"
#include "nutrition/nutrients.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace exchange {
namespace {

// The table's nutrients that the files hold, in its order: the columns
// after the name.
std::vector<const nutrition::Nutrient*> CsvNutrients() {
    std::vector<const nutrition::Nutrient*> columns;
    for (const nutrition::Nutrient& nutrient : nutrition::Nutrients) {
        if (nutrition::ShowsIn(nutrient, nutrition::ShownInCsv)) {
            columns.push_back(&nutrient);
        }
    }
    return columns;
}

// The columns after the data file's nutrients: those of the other nutrients
// some food has, in the source's order, and whether any food has a serving.
struct ExtraColumns {
    std::vector<const nutrition::NutrientDefinition*> Nutrients;
    bool Serving = false;
};

ExtraColumns ExtraColumnsOf(const nutrition::FoodList& foods, const FoodExtrasAt& extrasAt) {
    ExtraColumns columns;
    if (!extrasAt) {
        return columns;
    }
    std::vector<bool> had(nutrition::AllNutrients.size(), false);
    for (int i = 0; i < foods.Count(); ++i) {
        const FoodExtras* extras = extrasAt(i);
        if (extras == nullptr) {
            continue;
        }
        columns.Serving = columns.Serving || extras->ServingGrams.has_value();
        for (const NutrientThousandths& value : extras->Values) {
            if (const auto* nutrient = nutrition::FindNutrient(value.Number)) {
                had[static_cast<std::size_t>(nutrient - nutrition::AllNutrients.data())] = true;
            }
        }
    }
    for (std::size_t n = 0; n < had.size(); ++n) {
        const nutrition::NutrientDefinition& nutrient = nutrition::AllNutrients[n];
        if (had[n] && nutrition::KeepingOf(nutrient) == nutrition::NutrientKeeping::UserDatabase) {
            columns.Nutrients.push_back(&nutrient);
        }
    }
    return columns;
}

void AppendInt(std::string& out, int value) {
    char buffer[12];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// "Name,Calories,Fat,Cholesterol", then the other columns.
std::string Header(const std::vector<const nutrition::Nutrient*>& columns,
                   const ExtraColumns& extras) {
    std::string header(ColumnLabel(FoodColumn::Name));
    for (const nutrition::Nutrient* nutrient : columns) {
        header += ',';
        header += nutrient->Label;
    }
    for (const nutrition::NutrientDefinition* nutrient : extras.Nutrients) {
        header += ',';
        AppendCsvCell(header, ColumnHeading(*nutrient));
    }
    if (extras.Serving) {
        header += ',';
        header += ServingHeading;
    }
    return header + "\r\n";
}

// The cells of a food's other values, blank where a value is not known.
void AppendExtras(std::string& out, const ExtraColumns& columns, const FoodExtras* extras) {
    for (const nutrition::NutrientDefinition* nutrient : columns.Nutrients) {
        out += ',';
        if (extras == nullptr) {
            continue;
        }
        const auto found = std::lower_bound(
            extras->Values.begin(), extras->Values.end(), nutrient->Number,
            [](const NutrientThousandths& value, int number) { return value.Number < number; });
        if (found != extras->Values.end() && found->Number == nutrient->Number) {
            out += nutrition::ThousandthsText(found->Value);
        }
    }
    if (columns.Serving) {
        out += ',';
        if (extras != nullptr && extras->ServingGrams) {
            out += nutrition::ThousandthsText(*extras->ServingGrams);
        }
    }
}

// The texts of one export's Real48 numbers (FatText), by the value's six
// bytes: a table holds few distinct values, and finding the shortest text is
// the slow part.
class RealTexts {
public:
    const std::string& Of(nutrition::Real48 value) {
        std::uint64_t key = 0;
        for (std::uint8_t byte : value.ToBytes()) {
            key = key << 8 | byte;
        }
        auto [at, isNew] = texts_.try_emplace(key);
        if (isNew) {
            at->second = FatText(value);
        }
        return at->second;
    }

private:
    std::unordered_map<std::uint64_t, std::string> texts_;
};

} // namespace

std::string ExportFoods(const nutrition::FoodList& foods) {
    return ExportFoods(foods, FoodExtrasAt());
}

std::string ExportFoods(const nutrition::FoodList& foods, const FoodExtrasAt& extrasAt) {
    RealTexts reals;
    const std::vector<const nutrition::Nutrient*> columns = CsvNutrients();
    const ExtraColumns extraColumns = ExtraColumnsOf(foods, extrasAt);
    const bool anyExtras = !extraColumns.Nutrients.empty() || extraColumns.Serving;
    // Each name as written, before its quotes; its room serves every row.
    std::string name;
    std::string out = Header(columns, extraColumns);
    out.reserve(out.size() + static_cast<std::size_t>(foods.Count()) * 48);
    for (int i = 0; i < foods.Count(); ++i) {
        const nutrition::FoodItem& food = foods.At(i);
        // Every byte the food holds but the padding, a zero or a control
        // character too: the import refuses such a name with its reason
        // rather than read another one.
        const std::string_view held = nutrition::TrimEnd(food.Name());
        name.assign(NeedsFormulaGuard(held) ? "'" : "");
        nutrition::AppendLatin1AsUtf8(name, held);
        AppendCsvCell(out, name);
        const nutrition::NutrientValues values = food.Values();
        for (const nutrition::Nutrient* nutrient : columns) {
            out += ',';
            if (nutrient->Whole != nullptr) {
                AppendInt(out, values.*nutrient->Whole);
            } else {
                out += reals.Of(values.*nutrient->Real);
            }
        }
        if (anyExtras) {
            AppendExtras(out, extraColumns, extrasAt(i));
        }
        out += "\r\n";
    }
    return out;
}

} // namespace exchange
