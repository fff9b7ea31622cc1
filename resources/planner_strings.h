#pragma once

namespace resources {

/// Texts of the menu planner: the full-meal refusal, the menu file dialog
/// and the menu file errors.
inline constexpr const char* MsgMealFull = "Menu selection can only have 10 items";
inline constexpr const char* MealFullCaption = "Too Much Food";

inline constexpr const char* MenuFileDialogCaption = "File Open";
inline constexpr const char* MenuFileFilter = "*.mnu";
/// Added to a menu file name typed without an extension.
inline constexpr const char* MenuFileExtension = ".mnu";

/// Store Menu could not write its file; followed by the path and the reason.
inline constexpr const char* MsgCannotStoreMenu = "The menu could not be stored in";
/// Load Menu could not open its file; followed by the path.
inline constexpr const char* MsgCannotLoadMenu = "The menu file could not be opened:";
inline constexpr const char* MsgMenuUnchanged = "The weekly menu was not changed.";

} // namespace resources
