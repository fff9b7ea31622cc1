#pragma once

namespace resources {

/// Texts of the food import and export: the file dialogs, the summary
/// before an import, the reasons a row is refused and the messages.
inline constexpr const char* ImportFoodsCaption = "Import Foods";
inline constexpr const char* ExportFoodsCaption = "Export Foods";
inline constexpr const char* FoodFileFilter = "CSV files (*.csv)";
/// Added to an export name typed without an extension.
inline constexpr const char* FoodFileExtension = ".csv";

/// Lines of the summary; %d is a count.
inline constexpr const char* SummaryNewFoods = "New foods: %d";
inline constexpr const char* SummaryChangedFoods = "Already in the food list with other values: %d";
inline constexpr const char* SummaryUnchangedFoods = "Already in the food list unchanged: %d";
inline constexpr const char* SummaryRefusedRows = "Rows refused: %d";
/// A refused row: its line and the reason.
inline constexpr const char* SummaryRefusal = "Line %d: %s";
/// After the first ten refused rows.
inline constexpr const char* SummaryMoreRefusals = "and %d more";
/// New foods that would not fit (a count), then the most the list holds.
inline constexpr const char* SummaryNoRoom =
    "%d of the new foods would not fit: the food list holds at most %d foods. "
    "Nothing can be imported.";

/// Why a row is refused.
inline constexpr const char* RefusedNameEmpty = "the name is empty";
inline constexpr const char* RefusedNameTooLong = "the name is longer than 33 characters";
inline constexpr const char* RefusedNameControl =
    "the name holds a line break or another control character";
inline constexpr const char* RefusedNameNotSingleByte =
    "the name holds a character that a food name cannot hold";
inline constexpr const char* RefusedCalories =
    "Calories is not a whole number from -32768 to 32767";
inline constexpr const char* RefusedFat = "Fat is not a number";
inline constexpr const char* RefusedCholesterol =
    "Cholesterol is not a whole number from -32768 to 32767";
/// %d is the line of the row with that name that counts.
inline constexpr const char* RefusedRepeated = "the same name as line %d";
inline constexpr const char* RefusedMisplacedQuote = "a quote stands inside a cell";
inline constexpr const char* RefusedUnclosedQuote = "a quote opens a cell and is never closed";

/// Messages about the file; each is followed by the file's path.
inline constexpr const char* MsgImportCannotOpen = "The file could not be opened:";
inline constexpr const char* MsgImportNotAFile = "Foods can only be imported from a file:";
inline constexpr const char* MsgImportTooLarge =
    "The file is too large to import foods from (more than 64 MB):";
inline constexpr const char* MsgImportReadFailed = "The file could not be read:";
inline constexpr const char* MsgImportNoRows = "The file holds no foods to import:";
inline constexpr const char* MsgImportNoNameColumn =
    "The file's first row names its columns, but none of them is Name:";
/// Followed by the path and the reason.
inline constexpr const char* MsgExportFailed = "The foods could not be exported to";

} // namespace resources
