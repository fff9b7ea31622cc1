#include "mainwin/data_location.h"

#include "nutrition/environment_folder.h"
#include "nutrition/file_io.h"
#include "resources/main_window_strings.h"

#include <cerrno>
#include <system_error>

#include <sys/stat.h>

namespace mainwin {
namespace {

namespace fs = std::filesystem;

// A name is there when anything stands under it, even a dangling link: the
// start then reads it, or says it cannot.
bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Copies from to to through the safe writer; to takes 0666 less the umask.
bool CopyWhole(const fs::path& from, const fs::path& to) {
    const auto bytes = nutrition::ReadWholeFile(from);
    return bytes && nutrition::SaveFileSafely(to, *bytes) == nutrition::SaveError::None;
}

} // namespace

fs::path DataLocation::DataFile() const {
    return DataFolder / resources::DataFileName;
}

fs::path UserDataHome() {
    if (fs::path data = nutrition::EnvironmentFolder("XDG_DATA_HOME"); !data.empty()) {
        return data;
    }
    const fs::path home = nutrition::EnvironmentFolder("HOME");
    return home.empty() ? home : home / ".local" / "share";
}

DataLocation FindDataLocation(const fs::path& programFolder, const fs::path& dataHome) {
    if (Exists(programFolder / resources::DataFileName)) {
        return {programFolder, programFolder, false};
    }
    const fs::path shipped = (programFolder / ".." / "share" / "gramwise").lexically_normal();
    if (IsFile(shipped / resources::DataFileName)) {
        if (dataHome.empty()) {
            return {{}, shipped, false, true};
        }
        return {dataHome / "gramwise", shipped, true};
    }
    return {programFolder, programFolder, false};
}

bool MakeDataFolder(const DataLocation& location) {
    if (!location.UserCopy) {
        return true;
    }
    // Made from the top down, so that each folder made here gets 0700 (a
    // umask can only take bits away); folders already there are left as
    // they are.
    fs::path folder;
    for (const fs::path& part : location.DataFolder) {
        folder /= part;
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
    }
    std::error_code error;
    return fs::is_directory(location.DataFolder, error);
}

bool MakeUserCopy(const DataLocation& location) {
    if (!location.UserCopy || Exists(location.DataFile())) {
        return true;
    }
    const fs::path menu = location.DataFolder / resources::SampleMenuFileName;
    if (!Exists(menu) && !CopyWhole(location.ProgramFiles / resources::SampleMenuFileName, menu)) {
        return false;
    }
    return CopyWhole(location.ProgramFiles / resources::DataFileName, location.DataFile());
}

} // namespace mainwin
