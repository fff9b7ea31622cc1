#pragma once

// What the shipped food table needs of the reference tables: each food's
// energy, fat and cholesterol per 100 g, and its household measures.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace tools {

/// A household measure of a source food: Amount of Measure weighs Grams,
/// the texts as the source writes them (".5", "cup, chopped", "14.2").
struct SourceMeasure {
    std::string Amount;
    std::string Measure;
    std::string Grams;
};

/// One source food: the per-100 g texts it gives (nothing where the source
/// has no value) and its measures by number.
struct SourceFood {
    std::optional<std::string> Calories;
    std::optional<std::string> Fat;
    std::optional<std::string> Cholesterol;
    std::map<int, SourceMeasure> Measures;
};

/// The source's foods by their number ("01001").
using SourceFoods = std::map<std::string, SourceFood, std::less<>>;

/// The foods, or why the tables cannot be used ("weights.tsv:7: ...").
struct SourceReading {
    SourceFoods Foods;
    std::string Error;
};

/// Reads the texts of foods.tsv, weights.tsv and values.tsv. Needs the
/// columns ndb (all three), seq, amount, measure and grams (weights), nutrient
/// and per_100g (values); energy is nutrient 208 (kcal), fat 204, cholesterol
/// 601. A measure or value of a food that foods.tsv lacks, a measure number
/// that is not a number above zero or a measure given twice is an error.
SourceReading ParseSourceFoods(std::string foods, std::string weights, std::string values);

/// ParseSourceFoods over the three files of folder.
SourceReading ReadSourceFoods(const std::filesystem::path& folder);

} // namespace tools
