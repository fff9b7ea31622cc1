// Header cells that name the nutrients kept beside the data file: names,
// synonyms, tags and units, the cells that refuse a file, and the exported
// headings read back.
#include "exchange/nutrient_columns.h"

#include "exchange/column_names.h"
#include "nutrition/nutrients.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using exchange::ExtraColumn;
using exchange::ExtraColumnNamed;
using Kind = exchange::ExtraColumn::Kind;

struct Case {
    const char* Cell;
    Kind What;
    int Number;                     // for a nutrient
    std::vector<std::string> Units; // for a refusal
    const char* Unit = "";          // as the cell writes it
};

const Case Cases[] = {
    {"Protein", Kind::Nutrient, 203, {}},
    {" protein (g) ", Kind::Nutrient, 203, {}},
    {"PROCNT", Kind::Nutrient, 203, {}},
    {"procnt g", Kind::Nutrient, 203, {}},
    {"Carbs", Kind::Nutrient, 205, {}},
    {"Carbohydrate, by difference (g)", Kind::Nutrient, 205, {}},
    {"fiber", Kind::Nutrient, 291, {}},
    {"Fibre (g)", Kind::Nutrient, 291, {}},
    {"Fiber, total dietary (g)", Kind::Nutrient, 291, {}},
    {"Sat fat", Kind::Nutrient, 606, {}},
    {"Vitamin C", Kind::Nutrient, 401, {}},
    {"Vitamin C (mg)", Kind::Nutrient, 401, {}},
    {"Sodium mg", Kind::Nutrient, 307, {}},
    {"Glucose (dextrose)", Kind::Nutrient, 211, {}}, // parentheses that are part of the name
    {"18:1 c (g)", Kind::Nutrient, 674, {}},
    {"LUT+ZEA", Kind::Nutrient, 338, {}},
    // A name two nutrients share, chosen by its unit.
    {"Energy (kJ)", Kind::Nutrient, 268, {}},
    {"energy kj", Kind::Nutrient, 268, {}},
    {"Vitamin D (\xC2\xB5g)", Kind::Nutrient, 328, {}},
    {"Vitamin D (\xB5g)", Kind::Nutrient, 328, {}},     // a Latin-1 micro sign
    {"Vitamin D (\xCE\xBCg)", Kind::Nutrient, 328, {}}, // a Greek mu
    {"Vitamin D (mcg)", Kind::Nutrient, 328, {}},
    {"vitamin d ug", Kind::Nutrient, 328, {}},
    {"Vitamin D (IU)", Kind::Nutrient, 324, {}},
    {"VITD (iu)", Kind::Nutrient, 324, {}},
    {"Vitamin D (D2 + D3) (\xC2\xB5g)", Kind::Nutrient, 328, {}},
    {"Vitamin A (IU)", Kind::Nutrient, 318, {}},
    // The data file's three are named too, so a wrong unit on them is seen.
    {"Total lipid (fat) (g)", Kind::Nutrient, 204, {}},
    {"Serving (g)", Kind::Serving, 0, {}},
    {"serving weight g", Kind::Serving, 0, {}},
    {"Serving size (G)", Kind::Serving, 0, {}},
    // A unit not the nutrient's.
    {"Protein (mg)", Kind::WrongUnit, 0, {"g"}, "mg"},
    {"Protein %", Kind::WrongUnit, 0, {"g"}, "%"},
    {"Vitamin D (mg)", Kind::WrongUnit, 0, {"IU", "\xC2\xB5g"}, "mg"},
    {"Calories (kJ)", Kind::WrongUnit, 0, {"kcal"}, "kJ"},
    {"Fat (oz)", Kind::WrongUnit, 0, {"g"}, "oz"},
    {"Cholesterol (g)", Kind::WrongUnit, 0, {"mg"}, "g"},
    {"Serving (oz)", Kind::WrongUnit, 0, {"g"}, "oz"},
    // A name that needs its unit.
    {"Energy", Kind::UnitNeeded, 0, {"kcal", "kJ"}},
    {"Vitamin D", Kind::UnitNeeded, 0, {"IU", "\xC2\xB5g"}},
    {"Vitamin A", Kind::UnitNeeded, 0, {"\xC2\xB5g", "IU"}},
    // Nothing of ours.
    {"Notes", Kind::None, 0, {}},
    {"Serving", Kind::None, 0, {}},
    {"Glucose (sugar)", Kind::None, 0, {}},
    {"Fat ()", Kind::None, 0, {}},
    {"", Kind::None, 0, {}},
};

TEST(NutrientColumns, CellsNameNutrientsByNameSynonymOrTagWithTheirUnit) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Cell);
        const ExtraColumn column = ExtraColumnNamed(c.Cell);
        EXPECT_EQ(column.What, c.What);
        if (c.What == Kind::Nutrient) {
            ASSERT_NE(column.Nutrient, nullptr);
            EXPECT_EQ(column.Nutrient->Number, c.Number);
        }
        if (c.What == Kind::WrongUnit || c.What == Kind::UnitNeeded) {
            EXPECT_EQ(std::vector<std::string>(column.Units.begin(), column.Units.end()), c.Units);
            EXPECT_EQ(column.Unit, c.Unit);
        }
    }
}

TEST(NutrientColumns, EveryExportedHeadingReadsBackAsItsNutrientAndNoFoodColumn) {
    for (const nutrition::NutrientDefinition& nutrient : nutrition::AllNutrients) {
        if (nutrition::KeepingOf(nutrient) != nutrition::NutrientKeeping::UserDatabase) {
            continue;
        }
        const std::string heading = exchange::ColumnHeading(nutrient);
        SCOPED_TRACE(heading);
        EXPECT_FALSE(exchange::ColumnNamed(heading).has_value());
        const ExtraColumn column = ExtraColumnNamed(heading);
        ASSERT_EQ(column.What, Kind::Nutrient);
        EXPECT_EQ(column.Nutrient, &nutrient);
    }
    EXPECT_EQ(exchange::ColumnHeading(*nutrition::FindNutrient(291)), "Fiber, total dietary (g)");
    EXPECT_EQ(exchange::ColumnHeading(*nutrition::FindNutrient(317)), "Selenium, Se (\xC2\xB5g)");
    EXPECT_EQ(ExtraColumnNamed(exchange::ServingHeading).What, Kind::Serving);
}

} // namespace
