/*
 * Turns arbitrary text into forms that a desktop entry or a file name can carry. DesktopExecValue
 * quotes a path for the command line first and then passes it through DesktopStringValue, since a
 * reader undoes the two layers in the opposite order. SafeFileId stands apart and works on UTF-8
 * bytes.
 */
#include "platform/desktop/desktop_entry_text.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace platform {
namespace {

// Keeps a file name made from an id well under the usual 255-byte limit,
// with room for a prefix and a suffix.
constexpr qsizetype LongestId = 120;
constexpr qsizetype HashDigits = 16;

} // namespace

std::optional<QString> DesktopStringValue(const QString& text) {
    QString value;
    value.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\') {
            value += QStringLiteral("\\\\");
        } else if (c == u'\n') {
            value += QStringLiteral("\\n");
        } else if (c == u'\t') {
            value += QStringLiteral("\\t");
        } else if (c == u'\r') {
            value += QStringLiteral("\\r");
        } else if (c == u' ' && (i == 0 || i == text.size() - 1)) {
            value += QStringLiteral("\\s");
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            return std::nullopt;
        } else {
            value += c;
        }
    }
    return value;
}

std::optional<QString> DesktopExecValue(const QString& path) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
            quoted += u'\\';
        } else if (c == u'%') {
            quoted += u'%'; // %% is a literal percent sign, not a field code
        }
        quoted += c;
    }
    quoted += u'"';
    // The second pass doubles every backslash added above: $ becomes \$ and then \\$, and a
    // backslash in the path ends up as four. The outer quotes keep spaces at the path's ends from
    // becoming \s.
    return DesktopStringValue(quoted);
}

QString SafeFileId(const QString& name) {
    const QByteArray bytes = name.toUtf8();
    QString id;
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        const bool plain =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        if (plain) {
            id += QChar(c);
        } else {
            // The underscore is escaped too, as _5F, so "a b" gives a_20b while "a_20b" gives
            // a_5F20b.
            id += u'_' + QString::number(c, 16).toUpper().rightJustified(2, u'0');
        }
    }
    if (id.isEmpty()) {
        // A lone underscore cannot come from other input, where two hex digits follow each one.
        return QStringLiteral("_");
    }
    if (id.size() > LongestId) {
        const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
        // Keeps 120 - 16 - 1 = 103 characters, then a dash and 16 hash digits, 120 in all. The
        // hash covers the original bytes, so names that differ only after the cut still get
        // different endings.
        id =
            id.left(LongestId - HashDigits - 1) + u'-' + QString::fromLatin1(hash.left(HashDigits));
    }
    return id;
}

} // namespace platform
