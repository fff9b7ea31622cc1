// Any bytes as a CSV file to import into a small table: planning must stay
// in bounds and change nothing, every count must add up, and carrying the
// plan out must give a table that is still sorted, holds every new food once
// and writes a data file of the right length. The table exported and
// imported into itself must find every food there unchanged: nothing new,
// changed or refused (a fat whose shortest text cannot give its bytes back
// aside).
#include "exchange/fat_text.h"
#include "exchange/food_export.h"
#include "exchange/food_import.h"
#include "nutrition/data_file.h"
#include "nutrition/text_forms.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

namespace {

using namespace nutrition;

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

FoodList SmallTable() {
    FoodList table;
    const char* names[] = {"Apple, raw, 1 medium", "Bread, white, 1 slice", "Milk, whole, 1 cup"};
    std::int16_t calories = 81;
    for (const char* name : names) {
        table.Insert(FoodItem::Make(name, calories, Real48::FromInt(calories / 10), 0));
        calories = static_cast<std::int16_t>(calories + 40);
    }
    return table;
}

std::size_t LinesIn(std::span<const std::uint8_t> bytes) {
    std::size_t lines = 1;
    for (std::uint8_t byte : bytes) {
        lines += byte == '\n' || byte == '\r' ? 1 : 0;
    }
    return lines;
}

// Every food of a table the import made has a distinct name, not blank and
// free of control characters: its export imported into it changes nothing.
void CheckRoundTrip(const FoodList& table) {
    const std::string csv = exchange::ExportFoods(table);
    const exchange::ImportPlan again = exchange::PlanImport(
        std::span(reinterpret_cast<const std::uint8_t*>(csv.data()), csv.size()), table);
    Check(again.Problem == exchange::FileProblem::None, "an export is refused whole");
    Check(again.NewCount == 0, "an exported table read back gives new foods");
    Check(again.RefusedCount == 0, "an exported table read back has refused rows");
    for (const exchange::ChangedFood& changed : again.ChangedFoods) {
        const Real48 held = changed.Held.Fat;
        Check(changed.Held.Calories == changed.Food.Calories &&
                  changed.Held.Cholesterol == changed.Food.Cholesterol &&
                  TextToReal(exchange::FatText(held)).Value != held,
              "an exported table read back changes a food");
    }
    Check(again.UnchangedCount + static_cast<int>(again.ChangedFoods.size()) == table.Count(),
          "an exported table read back misses foods");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    FoodList table = SmallTable();
    const exchange::ImportPlan plan = exchange::PlanImport(bytes, table);
    Check(table.Count() == 3, "planning changed the table");

    const std::size_t rows = static_cast<std::size_t>(plan.NewCount) + plan.ChangedFoods.size() +
                             static_cast<std::size_t>(plan.UnchangedCount) +
                             static_cast<std::size_t>(plan.RefusedCount);
    Check(rows <= LinesIn(bytes), "more rows than lines");
    Check(plan.NewFoods.size() <= static_cast<std::size_t>(plan.NewCount), "more new foods kept");
    Check(plan.Refused.size() <= exchange::KeptRefusals &&
              plan.Refused.size() <= static_cast<std::size_t>(plan.RefusedCount),
          "more refusals kept than counted");
    for (std::size_t i = 0; i < plan.Refused.size(); ++i) {
        const exchange::RefusedRow& row = plan.Refused[i];
        Check(row.Line >= 1 && static_cast<std::size_t>(row.Line) <= LinesIn(bytes),
              "a refused row's line is outside the file");
        Check(i == 0 || plan.Refused[i - 1].Line <= row.Line, "refusals out of line order");
        Check(row.Problem != exchange::RowProblem::RepeatedName ||
                  (row.FirstLine >= 1 && row.FirstLine <= row.Line),
              "a repeated name points after itself");
    }
    for (const exchange::ChangedFood& changed : plan.ChangedFoods) {
        Check(changed.Index >= 0 && changed.Index < table.Count(), "a changed food outside");
        Check(changed.Food.Name() == table.At(changed.Index).Name(),
              "a changed food lost the table's name");
    }

    const int first = exchange::ApplyImport(plan, table, size % 2 == 0);
    if (!plan.CanImport()) {
        Check(first == -1 && table.Count() == 3, "a plan that cannot be imported changed things");
        CheckRoundTrip(table);
        return 0;
    }
    Check(table.Count() == 3 + static_cast<int>(plan.NewFoods.size()), "a new food was lost");
    for (int i = 1; i < table.Count(); ++i) {
        Check(table.Compare(table.At(i - 1), table.At(i).Name()) < 0, "the table is out of order");
    }
    const auto file = SerializeDataFile({}, {}, table);
    Check(file.size() ==
              DataFileHeadSize + FoodItem::Size * static_cast<std::size_t>(table.Count()),
          "the data file's length");

    CheckRoundTrip(table);
    return 0;
}
