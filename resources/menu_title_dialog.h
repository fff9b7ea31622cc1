#pragma once

#include "resources/dialog_template.h"

namespace resources {

/// Control ids of the "Menu Title" dialog.
inline constexpr int IdMenuTitleOk = 1;
inline constexpr int IdMenuTitleCancel = 2;
inline constexpr int IdMenuTitleField = 103;

/// The field's text each time the dialog opens.
inline constexpr const char* DefaultMenuTitle = "Weekly Menu";
/// Characters of the field that OK keeps as the printed title.
inline constexpr int MenuTitleLength = 31;

/// "DIALOG_4": asks for the title printed above the week.
const DialogTemplate& MenuTitleDialog();

} // namespace resources
