#pragma once

#include "resources/window_layout.h"

#include <span>

namespace resources {

/// The installer window's title, and its place and size on the screen in
/// pixels, frame included.
inline constexpr const char* InstallWindowTitle = "Gramwise Installation";
inline constexpr int InstallWindowX = 50;
inline constexpr int InstallWindowY = 50;
inline constexpr int InstallWindowWidth = 300;
inline constexpr int InstallWindowHeight = 250;

inline constexpr int IdInstallButton = 101;
inline constexpr int IdCancelButton = 102;
inline constexpr int IdProgressText = 107;
inline constexpr int IdDirectoryField = 105;
inline constexpr int IdGroupNameField = 106;

/// Most characters of the Group Name field. The Directory field has no limit
/// of its own: it takes any path the file system takes.
inline constexpr int GroupNameLimit = 31;

/// The installer window's seven controls in creation and Tab order, in
/// pixels of the window's client area. The Directory field's text is empty
/// here: the window fills in the user's home folder.
std::span<const WindowControl> InstallWindowControls();

} // namespace resources
