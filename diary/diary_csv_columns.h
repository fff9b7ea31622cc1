#pragma once

// The columns of the diary's CSV files, which the export writes and the
// import reads back.
//
//   per entry  Date,Name,Servings,Grams,<nutrients>,Serving (g),Logged in
//   per day    Date,Entries,<nutrients, each with its "Entries without">
//
// The nutrients are headed "name (unit)": "Calories (kcal)", "Fat (g)" and
// "Cholesterol (mg)" first, then the others by the source's name in its
// order ("Protein (g)", "Sodium, Na (mg)").

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace diary {

inline constexpr std::string_view DateHeading = "Date";
inline constexpr std::string_view NameHeading = "Name";
inline constexpr std::string_view ServingsHeading = "Servings";
inline constexpr std::string_view GramsHeading = "Grams";
/// The weight of one serving of the entry's food, blank when not known.
inline constexpr std::string_view ServingWeightHeading = "Serving (g)";
/// Which of Servings and Grams the user gave; the other is worked out from
/// the serving's weight, or blank without one.
inline constexpr std::string_view LoggedInHeading = "Logged in";
inline constexpr std::string_view LoggedInServings = "servings";
inline constexpr std::string_view LoggedInGrams = "grams";

/// Per day: how many entries the day has.
inline constexpr std::string_view EntriesHeading = "Entries";
/// Per day, after a nutrient's total when some day's total lacks a part:
/// how many of the day's entries do not know the nutrient, so the total
/// beside it is at least that much ("Entries without Calories (kcal)").
inline constexpr std::string_view EntriesWithoutPrefix = "Entries without ";

/// The nutrients always exported, first: calories, fat, cholesterol.
inline constexpr int FirstNutrients[] = {208, 204, 601};

/// The nutrients of columns, by number, in the order the columns take:
/// FirstNutrients, then every other number of numbers (any order, repeats
/// allowed) in the source's order.
std::vector<int> ColumnNutrients(std::span<const int> numbers);

/// The heading of nutrient's column ("Calories (kcal)", "Protein (g)").
std::string NutrientHeading(int nutrient);

} // namespace diary
