#pragma once

#include <QString>

#include <optional>

namespace platform {

/// A text as the value of a desktop entry key of string type: backslash,
/// newline, tab and carriage return escaped, and a space at either end
/// escaped so a reader that trims the value keeps it. Nothing when the text
/// holds another control character, which no value can carry.
std::optional<QString> DesktopStringValue(const QString& text);

/// The Exec value that starts exactly the program at path with no
/// arguments: the path quoted as one argument (", `, $ and \ escaped inside
/// the quotes), every % doubled, then escaped as a string value. Nothing
/// when the path cannot be a string value.
std::optional<QString> DesktopExecValue(const QString& path);

/// A name made safe as part of a file name: ASCII letters, digits and '-'
/// stay, every other byte of its UTF-8 form becomes '_' and two hex digits.
/// So no '/', '.', control character or empty name comes out, different
/// names give different ids, and a very long name is cut and made unique
/// with a hash of the whole.
QString SafeFileId(const QString& name);

} // namespace platform
