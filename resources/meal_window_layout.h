#pragma once

#include "resources/value_field.h"

#include <span>

namespace resources {

/// What kind of control the meal window makes for a row of its layout.
enum class MealControlKind { List, PushButton, Label };

/// One control of the meal window, in pixels of its client area.
struct MealControl {
    int Id;
    MealControlKind Kind;
    const char* Text;
    int X, Y, Width, Height;
    ValueField Shows = ValueField::None;
};

/// The meal window's ten controls in the order they are made: the list of
/// the meal's names (313), the Delete button (314) and four labels with
/// their values (315..322).
std::span<const MealControl> MealWindowControls();

inline constexpr int IdMealList = 313;
inline constexpr int IdMealDeleteButton = 314;

/// Where the meal window appears each time it opens, in screen pixels.
inline constexpr int MealWindowX = 290;
inline constexpr int MealWindowY = 300;
inline constexpr int MealWindowWidth = 350;
inline constexpr int MealWindowHeight = 180;

} // namespace resources
