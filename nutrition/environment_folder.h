#pragma once

#include <filesystem>

namespace nutrition {

/// The folder an environment variable names (HOME, XDG_DATA_HOME and the
/// like), its bytes taken as they are; empty when the variable is unset or
/// not an absolute path, which the desktop's base directories ignore.
std::filesystem::path EnvironmentFolder(const char* variable);

} // namespace nutrition
