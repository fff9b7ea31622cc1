#pragma once

#include "resources/window_layout.h"

#include <span>

namespace resources {

/// The meal window's ten controls in the order they are made: the list of
/// the meal's names (313), the Delete button (314) and four labels with
/// their values (315..322).
std::span<const WindowControl> MealWindowControls();

inline constexpr int IdMealList = 313;
inline constexpr int IdMealDeleteButton = 314;

/// Where the meal window appears each time it opens, in screen pixels.
inline constexpr int MealWindowX = 290;
inline constexpr int MealWindowY = 300;
inline constexpr int MealWindowWidth = 350;
inline constexpr int MealWindowHeight = 180;

} // namespace resources
