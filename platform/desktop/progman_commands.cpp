/*
 * Splits a command text into names and parameters in one pass from left to right, giving up on the
 * whole text at the first malformed command.
 */
#include "platform/desktop/progman_commands.h"

namespace platform {

std::optional<std::vector<ProgmanCommand>> ParseProgmanCommands(const QString& text) {
    std::vector<ProgmanCommand> commands;
    qsizetype at = 0;
    while (at < text.size()) {
        if (text[at] != u'[') {
            return std::nullopt;
        }
        const qsizetype close = text.indexOf(u']', at + 1);
        if (close < 0) {
            return std::nullopt;
        }
        const QString body = text.mid(at + 1, close - at - 1);
        at = close + 1;

        ProgmanCommand command;
        const qsizetype open = body.indexOf(u'(');
        if (open < 0) {
            command.Name = body;
        } else {
            // The first ')' must also be the last character, which rules out nested parentheses
            // and text after them.
            if (body.indexOf(u')') != body.size() - 1 || body.indexOf(u'(', open + 1) >= 0) {
                return std::nullopt;
            }
            command.Name = body.left(open);
            // For "ShowGroup(G,1)" open is 9 and the size 14, so three characters from 10 on,
            // "G,1", are split. Empty parentheses give one empty parameter.
            command.Parameters = body.mid(open + 1, body.size() - open - 2).split(u',');
        }
        if (command.Name.isEmpty() || command.Name.contains(u'[')) {
            return std::nullopt;
        }
        commands.push_back(std::move(command));
    }
    if (commands.empty()) {
        return std::nullopt;
    }
    return commands;
}

} // namespace platform
