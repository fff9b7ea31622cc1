#pragma once

// A reader of desktop entries for tests, written from the Desktop Entry
// rules and sharing nothing with the writer, so the two check each other.

#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform_test {

/// The keys of a file's [Desktop Entry] group with their raw values.
inline QMap<QString, QString> ReadDesktopEntry(const QString& path) {
    QFile file(path);
    QMap<QString, QString> keys;
    if (!file.open(QIODevice::ReadOnly)) {
        return keys;
    }
    bool inGroup = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.startsWith(u'[')) {
            inGroup = line == QStringLiteral("[Desktop Entry]");
        } else if (inGroup && line.contains(u'=') && !line.startsWith(u'#')) {
            const qsizetype eq = line.indexOf(u'=');
            keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
        }
    }
    return keys;
}

/// A string value with its escapes undone; nothing for a bad escape.
inline std::optional<QString> UnescapeString(const QString& value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\') {
            text += value[i];
            continue;
        }
        if (++i == value.size()) {
            return std::nullopt;
        }
        switch (value[i].unicode()) {
        case u's':
            text += u' ';
            break;
        case u'n':
            text += u'\n';
            break;
        case u't':
            text += u'\t';
            break;
        case u'r':
            text += u'\r';
            break;
        case u'\\':
            text += u'\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return text;
}

/// The arguments of an Exec value: string escapes undone, split at
/// unquoted spaces, quotes and the escapes inside them removed, %% made %.
/// Nothing when the value breaks the rules (an unclosed quote, a bad escape
/// inside quotes, a reserved character outside them, a field code).
inline std::optional<QStringList> ParseExec(const QString& value) {
    const std::optional<QString> line = UnescapeString(value);
    if (!line) {
        return std::nullopt;
    }
    const QString reserved = QStringLiteral("\t\n\"'\\><~|&;$*?#()`");
    QStringList arguments;
    QString current;
    bool inArgument = false;
    for (qsizetype i = 0; i < line->size(); ++i) {
        const QChar c = line->at(i);
        if (c == u' ') {
            if (inArgument) {
                arguments.append(current);
                current.clear();
                inArgument = false;
            }
            continue;
        }
        inArgument = true;
        if (c == u'"') {
            for (++i;; ++i) {
                if (i == line->size()) {
                    return std::nullopt;
                }
                const QChar q = line->at(i);
                if (q == u'"') {
                    break;
                }
                if (q == u'\\') {
                    if (++i == line->size()) {
                        return std::nullopt;
                    }
                    const QChar e = line->at(i);
                    if (e != u'"' && e != u'`' && e != u'$' && e != u'\\') {
                        return std::nullopt;
                    }
                    current += e;
                } else if (q == u'%') {
                    if (++i == line->size() || line->at(i) != u'%') {
                        return std::nullopt;
                    }
                    current += u'%';
                } else {
                    current += q;
                }
            }
        } else if (c == u'%') {
            if (++i == line->size() || line->at(i) != u'%') {
                return std::nullopt;
            }
            current += u'%';
        } else if (reserved.contains(c)) {
            return std::nullopt;
        } else {
            current += c;
        }
    }
    if (inArgument) {
        arguments.append(current);
    }
    return arguments;
}

} // namespace platform_test
