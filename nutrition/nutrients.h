#pragma once

// The nutrients a food of the data file holds: one row for each, with what
// it is called, how its number is written and where it shows. Places that
// the program owns walk the table, so a nutrient added here shows there; the
// food list's row, the printed menu, the totals and the three daily goals
// show calories, fat and cholesterol by name, as they always have. Percent
// fat is no row: it is worked out from fat and calories. Every other
// nutrient of the source (AllNutrients) is kept beside the data file and
// shows only where a food has a value for it.

#include "nutrition/nutrient_table.h"
#include "nutrition/nutrient_values.h"
#include "nutrition/real48.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace nutrition {

/// Which nutrient a row is; also its index in Nutrients.
enum class NutrientId : std::uint8_t { Energy, TotalFat, Cholesterol };

/// Where a nutrient's value is kept.
enum class NutrientKeeping : std::uint8_t {
    /// One of the numbers of a food in the data file, held alike by meals and
    /// totals (NutrientValues): calories, fat and cholesterol.
    DataFile,
    /// Beside the data file, in the user's database, as thousandths of the
    /// unit (Thousandths); every nutrient of the source but those three.
    UserDatabase,
};

/// The places a nutrient shows, as a set of flags.
enum NutrientPlace : unsigned {
    /// The food list's row (name and three columns): fixed.
    ShownInFoodList = 1u << 0,
    /// The running totals and a meal's totals: fixed.
    ShownInTotals = 1u << 1,
    /// The printed menu's totals and daily lines: fixed.
    ShownInPrintout = 1u << 2,
    /// A column of the CSV files the program writes and reads.
    ShownInCsv = 1u << 3,
    /// A column of the Week Summary.
    ShownInWeekSummary = 1u << 4,
    /// What a screen reader is told of a food.
    ShownInSpeech = 1u << 5,
};

/// How a number is written in one place: right-aligned in a field of Width
/// (never cut to it), with Decimals digits after the point.
struct NumberForm {
    int Width = 0;
    int Decimals = 0;
};

/// One nutrient.
struct Nutrient {
    NutrientId Id;
    /// The USDA nutrient number (SR Legacy and FoodData Central).
    int UsdaNumber;
    /// The program's name for it, as headings and CSV headers show it.
    std::string_view Label;
    /// The USDA's name for it.
    std::string_view SourceName;
    /// Its unit, as the USDA writes it.
    std::string_view Unit;
    NutrientKeeping Keeping;
    /// Where in NutrientValues it is kept: a 16-bit whole number, or (when
    /// Whole is null) a Real48.
    std::int16_t NutrientValues::*Whole;
    Real48 NutrientValues::*Real;
    /// Its number in the food list's row and the totals, and in the printed
    /// daily lines and the Week Summary.
    NumberForm InRow;
    NumberForm InLine;
    /// Places it shows (NutrientPlace flags).
    unsigned Places;
    /// Said after its number: "95 calories", "0.3 grams fat".
    std::string_view SpokenUnit;
    /// The Week Summary's column heading and a cell's spoken name for it.
    std::string_view SummaryHeading;
    std::string_view SummarySpoken;
    /// Other names of its CSV column (lower case), with or without the
    /// unit, and one more that names it only with the unit ("Energy
    /// (kcal)"); empty when none.
    std::string_view CsvAlias;
    std::string_view CsvNameWithUnit;
};

inline constexpr std::array<Nutrient, 3> Nutrients{{
    {NutrientId::Energy,
     SourceNutrient(208).Number,
     "Calories",
     SourceNutrient(208).Name,
     SourceNutrient(208).Unit,
     NutrientKeeping::DataFile,
     &NutrientValues::Calories,
     nullptr,
     {5, 0},
     {5, 0},
     ShownInFoodList | ShownInTotals | ShownInPrintout | ShownInCsv | ShownInWeekSummary |
         ShownInSpeech,
     "calories",
     "Calories",
     "calories",
     "kcal",
     "energy"},
    {NutrientId::TotalFat,
     SourceNutrient(204).Number,
     "Fat",
     SourceNutrient(204).Name,
     SourceNutrient(204).Unit,
     NutrientKeeping::DataFile,
     nullptr,
     &NutrientValues::Fat,
     {5, 1},
     {6, 1},
     ShownInFoodList | ShownInTotals | ShownInPrintout | ShownInCsv | ShownInWeekSummary |
         ShownInSpeech,
     "grams fat",
     "Fat (g)",
     "fat in grams",
     "total fat",
     ""},
    {NutrientId::Cholesterol,
     SourceNutrient(601).Number,
     "Cholesterol",
     SourceNutrient(601).Name,
     SourceNutrient(601).Unit,
     NutrientKeeping::DataFile,
     &NutrientValues::Cholesterol,
     nullptr,
     {5, 0},
     {6, 0},
     ShownInFoodList | ShownInTotals | ShownInPrintout | ShownInCsv | ShownInWeekSummary |
         ShownInSpeech,
     "milligrams cholesterol",
     "Cholesterol",
     "cholesterol",
     "",
     ""},
}};

inline constexpr std::size_t NutrientCount = Nutrients.size();

/// The row of id.
constexpr const Nutrient& NutrientOf(NutrientId id) {
    return Nutrients[static_cast<std::size_t>(id)];
}

/// Where the values of the source's nutrient are kept: in the data file for
/// a nutrient of the table above, else in the user's database.
constexpr NutrientKeeping KeepingOf(const NutrientDefinition& nutrient) {
    for (const Nutrient& held : Nutrients) {
        if (held.UsdaNumber == nutrient.Number) {
            return held.Keeping;
        }
    }
    return NutrientKeeping::UserDatabase;
}

/// Whether nutrient shows in place (one NutrientPlace flag).
constexpr bool ShowsIn(const Nutrient& nutrient, NutrientPlace place) {
    return (nutrient.Places & place) != 0;
}

/// The nutrient's amount in values written in form, as IntToText writes a
/// whole number and RealToText a Real48, cut to capacity characters.
std::string AmountText(const NutrientValues& values, const Nutrient& nutrient, NumberForm form,
                       int capacity);

} // namespace nutrition
