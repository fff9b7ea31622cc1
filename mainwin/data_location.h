#pragma once

#include <filesystem>

namespace mainwin {

/// Where grws keeps the user's data and finds the files it ships with.
struct DataLocation {
    /// The folder of calorie.dbt: made current at start, so Load Menu and
    /// Store Menu open in it; the lock of the running copy lies beside it.
    std::filesystem::path DataFolder;
    /// The folder of the program's own files: the help file, and for a
    /// packaged install the shipped table and sample week.
    std::filesystem::path ProgramFiles;
    /// True for a packaged install: DataFolder is the user's own, and its
    /// calorie.dbt is made from the shipped one on the first start.
    bool UserCopy = false;
    /// True for a packaged install whose user has no data home (see
    /// UserDataHome): there is then nowhere to keep the user's data, and the
    /// program must not start.
    bool NoDataHome = false;

    /// calorie.dbt in DataFolder.
    std::filesystem::path DataFile() const;
};

/// The user's data home: $XDG_DATA_HOME when it is an absolute path (the
/// desktop's base directories ignore a relative one), else
/// $HOME/.local/share when HOME is an absolute path; empty when neither is.
/// The variables' bytes are taken as they are, whatever their encoding.
std::filesystem::path UserDataHome();

/// Finds where the data of a grws in programFolder lives:
/// - a calorie.dbt (of any kind) in programFolder: that folder, for data and
///   program files alike (a folder the installer, scripts/run.sh or the build
///   filled);
/// - else, when programFolder/../share/gramwise holds the shipped calorie.dbt
///   (a packaged install), the user's folder dataHome/gramwise for the data
///   and that share folder for the program files;
///   With an empty dataHome that install has nowhere for the data:
///   NoDataHome, and no data folder;
/// - else programFolder, whose missing data file the start then reports.
/// dataHome is the user's data home (see UserDataHome).
DataLocation FindDataLocation(const std::filesystem::path& programFolder,
                              const std::filesystem::path& dataHome);

/// Makes the user's data folder of a packaged install when it is missing, with
/// any folder above it, each readable only by the user (mode 0700, as the
/// desktop's data home is made). Nothing for other locations. False when a
/// folder cannot be made.
bool MakeDataFolder(const DataLocation& location);

/// On the first start of a packaged install (no calorie.dbt in the user's data
/// folder yet): copies the shipped sample.mnu there unless the user has one,
/// then the shipped calorie.dbt, each through the safe writer, so the data
/// file appears only whole and last. Nothing for other locations or later
/// starts. False when a copy fails (the data file is then not there, and the
/// next start tries again).
bool MakeUserCopy(const DataLocation& location);

} // namespace mainwin
