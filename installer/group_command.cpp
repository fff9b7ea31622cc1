/*
 * Builds one string of bracketed Program Manager commands and finds characters that would break
 * its syntax; nothing is escaped, so texts need checking before they are joined.
 */
#include "installer/group_command.h"

#include "resources/installer_strings.h"

namespace installer {

bool HasRefusedCharacter(std::string_view text) {
    return FirstRefusedCharacter(text).has_value();
}

std::optional<char> FirstRefusedCharacter(std::string_view text) {
    // Both checks rest on this one set. The earliest match wins: "a)b(" gives ')'.
    const std::size_t at = text.find_first_of("[](),\"");
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    return text[at];
}

std::string GroupCommandText(std::string_view group, std::string_view programPath) {
    std::string command;
    command.append("[CreateGroup(").append(group);
    command.append(")][ShowGroup(").append(group);
    command.append(",1)][AddItem(").append(programPath);
    command.append(",").append(resources::ProgramItemName);
    command.append(",").append(programPath);
    command.append(",0)]");
    return command;
}

} // namespace installer
