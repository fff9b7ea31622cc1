#include "platform/window/runtime_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

} // namespace

bool IsPrivateFolder(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & 07777) == 0700;
}

std::filesystem::path UserRuntimeFolder(const std::filesystem::path& runtime,
                                        const std::filesystem::path& temporary) {
    if (runtime.is_absolute() && IsPrivateFolder(runtime)) {
        return runtime;
    }
    if (temporary.empty()) {
        return {};
    }
    const std::filesystem::path folder = temporary / ("gramwise-" + std::to_string(::geteuid()));
    // mkdir never makes a folder wider than asked (the umask can only take
    // bits away), and an existing one, whoever made it, is checked below.
    if (::mkdir(folder.c_str(), 0700) == 0) {
        // A umask that takes the owner's own bits away would leave a folder
        // its maker cannot use; it is ours, so it gets exactly 0700.
        ::chmod(folder.c_str(), 0700);
    } else if (errno != EEXIST) {
        return {};
    }
    return IsPrivateFolder(folder) ? folder : std::filesystem::path();
}

std::filesystem::path UserRuntimeFolder() {
    std::filesystem::path temporary = FromEnvironment("TMPDIR");
    if (!temporary.is_absolute()) {
        temporary = "/tmp";
    }
    return UserRuntimeFolder(FromEnvironment("XDG_RUNTIME_DIR"), temporary);
}

} // namespace platform
