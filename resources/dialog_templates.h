#pragma once

#include "resources/dialog_template.h"

#include <span>

namespace resources {

/// Every dialog template the programs build. A new template is added here,
/// and the checks that walk all dialogs (that every text fits its control)
/// then cover it too.
std::span<const DialogTemplate* const> DialogTemplates();

} // namespace resources
