#pragma once

// A food of the shipped table that the reference file the build makes knows,
// for tests of the values that come with it.

#include "nutrition/food_item.h"
#include "nutrition/text_forms.h"

#include <cstdint>
#include <filesystem>

namespace nutrientswin::testing {

inline const std::filesystem::path BuiltReference =
    std::filesystem::path(GRAMWISE_DIST_DIR) / "reference.db";

// USDA numbers.
inline constexpr int Protein = 203;
inline constexpr int Sodium = 307;
inline constexpr int Kcal = 208;

/// A food with its fat in its text form.
inline nutrition::FoodItem Food(const char* name, std::int16_t calories, const char* fat,
                                std::int16_t cholesterol) {
    return nutrition::FoodItem::Make(name, calories, nutrition::TextToReal(fat).Value, cholesterol);
}

/// The shipped "Butter, 1 tbsp": 14.2 g of butter, salted (01001) at 717
/// kcal, 81.11 g fat, 215 mg cholesterol, 0.85 g protein and 643 mg sodium in
/// 100 g.
inline const nutrition::FoodItem ShippedButter = Food("Butter, 1 tbsp", 102, "11.5", 31);

} // namespace nutrientswin::testing
