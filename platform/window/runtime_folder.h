#pragma once

#include <filesystem>

namespace platform {

/// Whether path is a folder that only this user can enter: a real folder (not
/// a link to one), owned by this user, with mode 0700.
bool IsPrivateFolder(const std::filesystem::path& path);

/// The folder for this user's sockets: runtime (the session's
/// XDG_RUNTIME_DIR) when it is an absolute path to a private folder;
/// otherwise "gramwise-" and the user id in temporary, made 0700 when it is
/// missing. Empty when that folder cannot be made or is not private, since
/// someone else may then have made it to catch the name.
std::filesystem::path UserRuntimeFolder(const std::filesystem::path& runtime,
                                        const std::filesystem::path& temporary);

/// UserRuntimeFolder for this process: XDG_RUNTIME_DIR, and TMPDIR or /tmp.
std::filesystem::path UserRuntimeFolder();

} // namespace platform
