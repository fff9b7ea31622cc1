#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace installer {

/// True when text holds a character that would change the structure of a
/// Program Manager command: [ ] ( ) , or a double quote.
bool HasRefusedCharacter(std::string_view text);

/// The first character of text that HasRefusedCharacter refuses, if any, so
/// that the user can be told which one to take out.
std::optional<char> FirstRefusedCharacter(std::string_view text);

/// The command that makes the group, shows it and adds the program's item:
/// [CreateGroup(group)][ShowGroup(group,1)][AddItem(program,Gramwise,program,0)]
/// with the texts as given (check them with HasRefusedCharacter first).
std::string GroupCommandText(std::string_view group, std::string_view programPath);

} // namespace installer
