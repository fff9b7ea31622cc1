#pragma once

#include "resources/main_menu.h"

#include <functional>
#include <span>

class QMenuBar;
class QWidget;

namespace platform {

/// Fills a menu bar from a menu table. Every item's action carries its
/// command as control id and calls onCommand with it when chosen. Each menu
/// is named for screen readers by its title without the mnemonic.
void BuildMenuBar(QMenuBar* bar, std::span<const resources::MenuNode> menu,
                  const std::function<void(int)>& onCommand);

/// Installs an accelerator table on window: each key gives its command
/// wherever the focus is in any of the program's windows, but not while a
/// modal dialog is up.
void AttachAccelerators(QWidget* window, std::span<const resources::Accelerator> table,
                        const std::function<void(int)>& onCommand);

} // namespace platform
