#pragma once

#include "reference/reference_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

/// How much of a reference food: Count of a household measure (Seq > 0,
/// the food's measure of that seq), of 100 g (Seq 0) or of grams (Seq -1).
/// Count is decimal text as the user types it ("1", "2.5", ".5").
struct Portion {
    static constexpr int HundredGrams = 0;
    static constexpr int Grams = -1;
    int Seq = HundredGrams;
    std::string Count = "1";
};

/// The amount of one nutrient in a portion.
struct NutrientAmount {
    const Nutrient* Of = nullptr; ///< into ReferenceFile::Nutrients()
    /// The amount in thousandths of the nutrient's unit, worked out exactly
    /// from the source's digits as per_100g x weight / 100 and rounded once
    /// half away from zero; nothing when the source does not give it.
    std::optional<std::int64_t> Thousandths;
    /// The amount rounded half away from zero (from the exact value, not
    /// from Thousandths) to the nutrient's decimals, as text ("11.5");
    /// empty when not known.
    std::string Text;
};

/// The weight of a portion in thousandths of a gram, rounded half away from
/// zero, or nothing when Count is not a plain decimal number of at most 12
/// digits (blanks around it allowed), the Seq names no measure of the food,
/// or the measure's own texts are not numbers.
std::optional<std::int64_t> PortionMilligrams(const ReferenceFood& food, const Portion& portion);

/// Every nutrient of nutrients (the reference's, in its order) in the given
/// portion of food, or nothing when the portion is not valid (see
/// PortionMilligrams).
std::optional<std::vector<NutrientAmount>> PortionAmounts(const ReferenceFood& food,
                                                          const std::vector<Nutrient>& nutrients,
                                                          const Portion& portion);

} // namespace reference
