#pragma once

#include "resources/value_field.h"

#include <span>

namespace resources {

/// What kind of child the main window makes for a row of its layout.
enum class ChildKind { FoodListPane, PushButton, StaticText };

/// One child of the main window, in pixels of its client area.
struct ChildControl {
    int Id;
    ChildKind Kind;
    const char* Text;
    int X, Y, Width, Height;
    ValueField Shows = ValueField::None;
};

/// The main window's children in the order they are made. Ids 307 and 308
/// are shared by several labels; nothing looks them up by id.
std::span<const ChildControl> MainWindowChildren();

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
