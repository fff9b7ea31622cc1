#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform {

/// One command of a Program Manager command text: its name and its
/// parameters as written.
struct ProgmanCommand {
    QString Name;
    QStringList Parameters;
};

/// Splits a command text such as "[CreateGroup(G)][ShowGroup(G,1)]" into its
/// commands, in order. Each command is a name in brackets, with parameters
/// in parentheses separated by commas; parameters are taken as written,
/// spaces included. Nothing when the text is not a sequence of such
/// commands (an unclosed bracket, text between commands, no command at all).
std::optional<std::vector<ProgmanCommand>> ParseProgmanCommands(const QString& text);

} // namespace platform
