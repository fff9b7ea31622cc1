#pragma once

namespace resources {

/// Texts the main program shows in message boxes.
inline constexpr const char* ErrorCaption = "Error";
inline constexpr const char* MsgDataFileNotFound = "Food item table not found";
inline constexpr const char* MsgCannotWriteDataFile = "Cannot open Calorie.dbt for output";
inline constexpr const char* MsgHelpFileNotFound =
    "The help file gramwise.hlp was not found in the current folder.";
inline constexpr const char* HelpCaption = "Gramwise Help";
/// The data file read with bytes left out: its path, how many bytes, and
/// the name it is kept under.
inline constexpr const char* MsgDataFileDamaged =
    "The food table %1 is damaged: %2 of its bytes do not make up whole meals and foods, or lie "
    "past the most foods the list holds, and are left out. Before the table is first saved over "
    "it, the file as it is now is kept, whole, as %3.";
/// A packaged install with nowhere to keep the user's data.
inline constexpr const char* MsgNoDataHome =
    "Gramwise cannot tell where to keep your food table: HOME is not set to an absolute path, "
    "and neither is XDG_DATA_HOME. Set one of them and start Gramwise again.";

/// When the data file cannot be locked against a second copy: %1 is the data
/// file, %2 one of the reasons below (each naming the lock file as %1).
inline constexpr const char* MsgDataFileNotLocked =
    "Gramwise cannot make sure that it is the only copy using %1, because %2. It does not start, "
    "so that two copies never save over each other's changes.";
inline constexpr const char* LockIsFolder = "its lock %1 is a folder";
inline constexpr const char* LockIsLink = "its lock %1 is a symbolic link";
inline constexpr const char* LockIsNotFile = "its lock %1 is not a regular file";
/// %2 is the system's own words for the refusal.
inline constexpr const char* LockRefused = "its lock %1 cannot be made or locked (%2)";
/// When the data file has more than one name: %1 is the file, %2 the count.
inline constexpr const char* MsgDataFileHasLinks =
    "Gramwise does not start on %1, because the file has %2 names (hard links): a second copy "
    "could start on another name, and a save keeps the changes under this name only. Keep one "
    "name and remove the others.";

/// File names, without a directory.
inline constexpr const char* DataFileName = "calorie.dbt";
/// The recipes, kept beside the data file.
inline constexpr const char* RecipesFileName = "recipes.json";
inline constexpr const char* HelpFileName = "gramwise.hlp";
/// The sample week that ships with the program.
inline constexpr const char* SampleMenuFileName = "sample.mnu";

/// Exit codes of grws.
inline constexpr int ExitNormal = 0;
inline constexpr int ExitDataFileNotFound = 1;
inline constexpr int ExitCannotWriteDataFile = 2;

} // namespace resources
