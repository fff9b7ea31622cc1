#pragma once

#include <span>

namespace resources {

/// What a row of a dialog template makes. A ComboBox is a drop-down list
/// without an edit field that keeps its rows in the order added; a CheckBox
/// is a box with its text beside it, unchecked at first; a ListBox is a
/// framed list of rows, in the order added, one of them selected at a time,
/// that scrolls when they do not fit. A ScrollGroup is a framed area that
/// scrolls up and down through rows of caption, edit field and unit, which
/// the dialog gives it once built (platform/window/scroll_group.h).
enum class DialogControlKind { PushButton, Edit, Static, ComboBox, CheckBox, ListBox, ScrollGroup };

/// Style bits of a dialog control; combine with |.
enum DialogControlStyle : unsigned {
    StyleNone = 0,
    /// Reached with the Tab key, in the template's row order.
    StyleTabStop = 1u << 0,
    /// Starts a group of controls (kept for completeness; nothing moves by
    /// arrow keys between our controls).
    StyleGroup = 1u << 1,
    /// A one-pixel frame around the control.
    StyleBorder = 1u << 2,
    /// Text centred in the control instead of left-aligned.
    StyleCentered = 1u << 3,
    /// The button drawn as the default, whose command Enter gives unless
    /// the focus is on another push button. Without one Enter gives command
    /// 1 ("Ok").
    StyleDefaultButton = 1u << 4,
    /// An edit field that does not scroll sideways: it takes no more text
    /// than its width shows.
    StyleFitsWidth = 1u << 5,
    /// An edit field whose text is kept as single bytes (Latin-1): it refuses
    /// any character that one byte cannot hold.
    StyleSingleBytes = 1u << 6,
};

constexpr DialogControlStyle operator|(DialogControlStyle a, DialogControlStyle b) {
    return static_cast<DialogControlStyle>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// Controls that no code looks up carry this id.
inline constexpr int NoControlId = -1;

/// The commands of a dialog's Ok and Cancel: Enter gives IdOk when no button
/// is marked as the default, Esc always gives IdCancel.
inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;

/// One control of a dialog, in dialog units of its client area: a quarter
/// of the dialog font's average character width across, an eighth of its
/// height down.
struct DialogControl {
    int Id;
    DialogControlKind Kind;
    /// Caption of a button or label, starting text of an edit field
    /// (single-byte characters).
    const char* Text;
    int X, Y, Width, Height;
    DialogControlStyle Style = StyleNone;
    /// Most characters an edit field takes from the keyboard; 0 for no limit.
    int MaxLength = 0;
};

/// A modal dialog with a caption, a system menu and a fixed frame, in the
/// system font. Position (relative to the owner's client area) and size are
/// in dialog units; the size is that of the client area. Every template is
/// listed in DialogTemplates() (dialog_templates.h), so that the checks over
/// all dialogs meet it.
struct DialogTemplate {
    /// The resource name the dialog is known by ("DIALOG_1").
    const char* Name;
    const char* Caption;
    int X, Y, Width, Height;
    /// Controls in creation and tab order.
    std::span<const DialogControl> Controls;
};

} // namespace resources
