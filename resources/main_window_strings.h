#pragma once

namespace resources {

/// Texts the main program shows in message boxes.
inline constexpr const char* ErrorCaption = "Error";
inline constexpr const char* MsgDataFileNotFound = "Food item table not found";
inline constexpr const char* MsgCannotWriteDataFile = "Cannot open Calorie.dbt for output";
inline constexpr const char* MsgHelpFileNotFound =
    "The help file gramwise.hlp was not found in the current folder.";
inline constexpr const char* HelpCaption = "Gramwise Help";

/// File names, without a directory.
inline constexpr const char* DataFileName = "calorie.dbt";
inline constexpr const char* HelpFileName = "gramwise.hlp";
/// The sample week that ships with the program.
inline constexpr const char* SampleMenuFileName = "sample.mnu";

/// Exit codes of grws.
inline constexpr int ExitNormal = 0;
inline constexpr int ExitDataFileNotFound = 1;
inline constexpr int ExitCannotWriteDataFile = 2;

} // namespace resources
