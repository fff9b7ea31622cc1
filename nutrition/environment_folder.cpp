/*
 * Turns an environment variable into a folder path; unset, empty and relative values all give the
 * empty path.
 */
#include "nutrition/environment_folder.h"

#include <cstdlib>

namespace nutrition {

std::filesystem::path EnvironmentFolder(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] == '/' ? std::filesystem::path(value)
                                               : std::filesystem::path();
}

} // namespace nutrition
