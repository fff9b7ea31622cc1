#pragma once

namespace resources {

/// Texts of the food import and export: the file dialogs, the summary
/// before an import, the reasons a row is refused and the messages. The
/// summary's texts are UTF-8: they name characters a file holds.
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
/// A new food as it will be stored: name, calories, fat (%s, as exported),
/// cholesterol.
inline constexpr const char* SummaryNewFood = "%s: %d calories, %s g fat, %d mg cholesterol";
/// A food already in the list with other values: name, then each value as
/// the list holds it and as the file gives it.
inline constexpr const char* SummaryChangedFood =
    "%s: calories %d \u2192 %d, fat %s \u2192 %s g, cholesterol %d \u2192 %d mg";
/// Number cells that were blank (or missing from a short row) and read as 0.
inline constexpr const char* SummaryBlankCells = "Number cells left blank and read as 0: %d";
/// How many new and changed foods the summary lists by name.
inline constexpr int SummaryListedFoods = 5;
/// A refused row: its line and the reason.
inline constexpr const char* SummaryRefusal = "Line %d: %s";
/// After the first ten refused rows, and after the first listed foods.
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
/// The character, then its code point.
inline constexpr const char* RefusedNameNotSingleByte =
    "the name holds \u201C%s\u201D (U+%04X), which a food name cannot hold";
/// The byte, in hexadecimal.
inline constexpr const char* RefusedNameUndefinedByte =
    "the name holds the byte 0x%02X, which is no character in Windows-1252";
inline constexpr const char* RefusedCalories =
    "Calories is not a whole number from -32768 to 32767";
inline constexpr const char* RefusedFat = "Fat is not a number";
inline constexpr const char* RefusedCholesterol =
    "Cholesterol is not a whole number from -32768 to 32767";
/// %d is the line of the row with that name that counts.
inline constexpr const char* RefusedRepeated = "the same name as line %d";
inline constexpr const char* RefusedMisplacedQuote = "a quote stands inside a cell";
/// The line of the quote, again, then the last line of the file.
inline constexpr const char* RefusedUnclosedQuote =
    "this quote is never closed; lines %d to %d were not read";

/// Messages about the file; each is followed by the file's path.
inline constexpr const char* MsgImportCannotOpen = "The file could not be opened:";
inline constexpr const char* MsgImportNotAFile = "Foods can only be imported from a file:";
inline constexpr const char* MsgImportTooLarge =
    "The file is too large to import foods from (more than 64 MB):";
inline constexpr const char* MsgImportReadFailed = "The file could not be read:";
inline constexpr const char* MsgImportNotText =
    "The file is not a CSV file: it does not hold text, so no food is imported from it:";
inline constexpr const char* MsgImportNoRows = "The file holds no foods to import:";
/// The columns the header lacks ("Fat and Cholesterol"), then the path; the
/// header as read follows on a line of its own (MsgImportHeaderAsRead).
inline constexpr const char* MsgImportMissingColumns =
    "The file's first row names its columns, but not %s, so no food is imported from it:";
/// The header's cells, each in quotes, separated by commas.
inline constexpr const char* MsgImportHeaderAsRead = "Its first row as read: %s";
/// Joins the last two of the missing columns.
inline constexpr const char* ColumnsAnd = " and ";
/// Followed by the path and the reason.
inline constexpr const char* MsgImportOtherValues =
    "The foods are in the food list with their calories, fat and cholesterol, but their other "
    "values cannot be kept:";
inline constexpr const char* MsgExportOtherValues =
    "The foods are exported with their calories, fat and cholesterol only: their other values "
    "cannot be read:";
inline constexpr const char* MsgExportFailed = "The foods could not be exported to";

} // namespace resources
