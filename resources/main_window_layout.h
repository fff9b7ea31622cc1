#pragma once

#include "resources/window_layout.h"

#include <span>

namespace resources {

/// The main window's children in the order they are made: the food list
/// pane (the one Custom row), the three buttons and the labels. Ids 307 and
/// 308 are shared by several labels; platform::FindControls finds them all,
/// in this order.
std::span<const WindowControl> MainWindowControls();

inline constexpr const char* MainWindowTitle = "Gramwise";
inline constexpr const char* ApplicationName = "GramWise";
/// The main window's place on the screen (its frame's top left corner) and
/// size, in pixels.
inline constexpr int MainWindowX = 0;
inline constexpr int MainWindowY = 0;
inline constexpr int MainWindowWidth = 600;
inline constexpr int MainWindowHeight = 350;

/// The food list pane's scroll bar, in the pane's client area.
struct Rect {
    int X, Y, Width, Height;
};
inline constexpr Rect FoodScrollBarRect{432, 0, 18, 220};

} // namespace resources
