#pragma once

#include <span>

namespace resources {

/// One entry of a menu: an item with its command, a separator (no text), or
/// a popup (children). An ampersand marks the mnemonic letter.
struct MenuNode {
    const char* Text = nullptr;
    int Command = 0;
    std::span<const MenuNode> Children{};

    constexpr bool IsSeparator() const { return Text == nullptr; }
    constexpr bool IsPopup() const { return !Children.empty(); }
};

/// The main window's menu bar, "MENU_1".
std::span<const MenuNode> MainMenu();

/// One keyboard accelerator: a virtual-key code without shift state.
struct Accelerator {
    int VirtualKey;
    int Command;
};

/// "accelerators_1": F1 gives the Help command.
std::span<const Accelerator> MainAccelerators();

inline constexpr int VirtualKeyF1 = 0x70;

} // namespace resources
