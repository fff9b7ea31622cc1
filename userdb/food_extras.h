#pragma once

// What the user's database keeps of one food beyond the data file's three
// values. Every amount is a whole number of thousandths of its nutrient's
// unit; a nutrient with no amount is not known, which is not 0.

#include <cstdint>
#include <optional>
#include <vector>

namespace userdb {

/// The largest amount kept, in thousandths: 999,999,999.999 of any unit,
/// room for any food or total while sums of them stay far from overflow.
inline constexpr std::int64_t MaxAmount = 999'999'999'999;

/// One nutrient's amount: the nutrient by its USDA number, the amount in
/// thousandths of its unit.
struct NutrientAmount {
    int Nutrient = 0;
    std::int64_t Thousandths = 0;
    friend bool operator==(const NutrientAmount&, const NutrientAmount&) = default;
};

/// A food's extra values, its serving weight and its reference number; each
/// may be not known.
struct FoodExtras {
    /// Ordered by nutrient number, each nutrient at most once.
    std::vector<NutrientAmount> Values;
    /// The weight of one serving in thousandths of a gram (milligrams).
    std::optional<std::int64_t> ServingMilligrams;
    /// The food's number in the USDA tables (NDB number).
    std::optional<std::int64_t> Ndb;

    /// The amount of nutrient, or nothing when it is not known.
    std::optional<std::int64_t> ValueOf(int nutrient) const;
    /// Sets the amount of nutrient, keeping the order; nothing makes it not
    /// known.
    void Set(int nutrient, std::optional<std::int64_t> thousandths);
    friend bool operator==(const FoodExtras&, const FoodExtras&) = default;
};

/// Whether extras can be kept: nutrient numbers above 0, in order without
/// repeats, amounts and the serving weight within 0..MaxAmount, the number
/// above 0. Otherwise the reason, for the caller's own message.
std::optional<const char*> WhyNotKept(const FoodExtras& extras);

} // namespace userdb
