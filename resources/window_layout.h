#pragma once

#include "resources/value_field.h"

#include <span>

namespace resources {

/// What a row of a window layout makes.
enum class WindowControlKind {
    /// A button that reports its id when pressed.
    PushButton,
    /// The window's default button: a push button marked as the one Enter
    /// presses. It answers Enter when it has the focus; the window presses
    /// it for Enter from its other controls.
    DefaultPushButton,
    /// A line of fixed text, left-aligned.
    Label,
    /// A list of text lines with a vertical scroll bar and a frame, one
    /// line selectable at a time.
    ListBox,
    /// A one-line text field with a frame, its text taken from the row.
    Edit,
    /// A control of the window's own, made by the window.
    Custom,
};

/// One child control of a window, in pixels of the window's client area.
struct WindowControl {
    /// The control id; 0 for a control that carries none.
    int Id;
    WindowControlKind Kind;
    /// Caption of a button or label, or the text a field starts with
    /// (single-byte characters).
    const char* Text;
    int X, Y, Width, Height;
    /// Which value of a totals display a label shows (None: its text stays).
    ValueField Shows = ValueField::None;
    /// Most characters an Edit row takes (0: no limit of its own).
    int Limit = 0;
};

} // namespace resources
