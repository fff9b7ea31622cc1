#pragma once

// The running totals' extra values: for each nutrient, the sum of the
// amounts of the foods added that have one, and how many foods added lack
// one, so that a total can say "at least".

#include "userdb/food_extras.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace userdb {

/// One nutrient of the totals: its sum, and how many of the foods counted
/// have an amount for it.
struct NutrientTotal {
    int Nutrient = 0;
    std::int64_t Thousandths = 0;
    std::int64_t KnownFoods = 0;
    friend bool operator==(const NutrientTotal&, const NutrientTotal&) = default;
};

/// The extra values of the running totals, in step with the three totals of
/// the data file. Either known (from the last Clear on, every Add and
/// Subtract counted) or not known at all (they no longer go with the data
/// file's totals), until the next Clear.
class ExtraTotals {
public:
    /// Known totals of nothing: what Clear leaves.
    ExtraTotals() = default;
    /// Totals that are not known until the next Clear.
    static ExtraTotals NotKnown();
    /// Known totals as kept: foods counted, and each nutrient's sum and known
    /// foods (ordered by nutrient, each once; a nutrient no food had may be
    /// left out).
    static ExtraTotals Kept(std::int64_t foods, std::vector<NutrientTotal> nutrients);

    /// Counts a food in: its amounts join the sums, and each nutrient it
    /// lacks counts one more food lacking it. Nothing while not known.
    void Add(const FoodExtras& food);
    /// Counts a food out: its amounts leave the sums, and each nutrient it
    /// lacks counts one food fewer lacking it. Nothing while not known.
    void Subtract(const FoodExtras& food);
    /// Totals of nothing, known again.
    void Clear() { *this = ExtraTotals(); }

    bool Known() const { return known_; }
    /// Foods added less foods subtracted since the last Clear.
    std::int64_t Foods() const { return foods_; }
    /// The sum of nutrient, 0 when no food counted had it; nothing while not
    /// known.
    std::optional<std::int64_t> Sum(int nutrient) const;
    /// Foods added lacking nutrient less those subtracted lacking it: while
    /// not 0 the sum is "at least". 0 while not known.
    std::int64_t Lacking(int nutrient) const;
    /// Every nutrient some food counted had, in order.
    const std::vector<NutrientTotal>& Nutrients() const { return nutrients_; }

    friend bool operator==(const ExtraTotals&, const ExtraTotals&) = default;

private:
    void Count(const FoodExtras& food, int sign);
    const NutrientTotal* TotalOf(int nutrient) const;

    bool known_ = true;
    std::int64_t foods_ = 0;
    // Kept as known foods rather than lacking ones, so that a nutrient no
    // food has needs no row, and the table of nutrients none at all here.
    std::vector<NutrientTotal> nutrients_;
};

} // namespace userdb
