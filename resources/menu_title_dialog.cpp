#include "resources/menu_title_dialog.h"

namespace resources {
namespace {

using enum DialogControlKind;

// The field is the only tab stop, so it has the focus when the dialog opens.
// It sets no length limit: it takes what its width shows. The title is
// printed from single bytes.
constexpr DialogControl TitleControls[] = {
    {IdMenuTitleOk, PushButton, "Ok", 25, 52, 27, 14, StyleDefaultButton},
    {IdMenuTitleCancel, PushButton, "Cancel", 84, 52, 27, 14},
    {IdMenuTitleField, Edit, DefaultMenuTitle, 16, 23, 104, 12,
     StyleBorder | StyleTabStop | StyleFitsWidth | StyleSingleBytes},
    {NoControlId, Static, "Enter menu title", 8, 9, 92, 8},
};

constexpr DialogTemplate MenuTitle{"DIALOG_4", "Menu Title", 15, 21, 138, 74, TitleControls};

} // namespace

const DialogTemplate& MenuTitleDialog() {
    return MenuTitle;
}

} // namespace resources
