#pragma once

namespace resources {

/// Texts of the diary's export and import: why a file is refused and the
/// summary before an import. UTF-8: they quote what a file holds.
inline constexpr const char* ExportDiaryCaption = "Export Diary";
inline constexpr const char* ImportDiaryCaption = "Import Diary";

/// Ends every refusal; the file's path follows it.
inline constexpr const char* DiaryNothingImported = ", so nothing is imported from the file:";

/// The file as a whole.
inline constexpr const char* DiaryCannotOpen = "The file could not be opened";
inline constexpr const char* DiaryNotAFile = "A diary can only be imported from a file";
/// %d is the limit in MB.
inline constexpr const char* DiaryTooLarge = "The file is larger than %d MB";
inline constexpr const char* DiaryReadFailed = "The file could not be read";
inline constexpr const char* DiaryNotText = "The file holds no text, so it is no CSV file";
inline constexpr const char* DiaryNoEntries = "The file holds no diary entries";
inline constexpr const char* DiaryPerDayForm =
    "The file holds the diary's daily totals, a row per day; only a file with a row per "
    "entry can be imported";

/// The header; %s is a column's heading.
inline constexpr const char* DiaryMissingColumn =
    "The file's first row names no \u201C%s\u201D column";
inline constexpr const char* DiaryUnknownColumn =
    "The column \u201C%s\u201D is not one the diary keeps";
inline constexpr const char* DiaryRepeatedColumn = "The column \u201C%s\u201D is named twice";
/// The heading, then the unit it gives.
inline constexpr const char* DiaryWrongUnit =
    "The column \u201C%s\u201D gives its values in %s, but they are kept in %s";
/// The heading, then the units it may take.
inline constexpr const char* DiaryUnitNeeded =
    "The column \u201C%s\u201D does not say its unit, which may be %s";
/// Joins the units a name may take.
inline constexpr const char* DiaryUnitsOr = " or ";

/// A line's quotes; %d is the line.
inline constexpr const char* DiaryMisplacedQuote = "Line %d: a quote stands inside a cell";
inline constexpr const char* DiaryUnclosedQuote =
    "Line %d: a quote opens a cell and is never closed";

/// A cell: the line, the cell as read, the column's heading, then why.
inline constexpr const char* DiaryCellFault =
    "Line %d has \u201C%s\u201D in the column \u201C%s\u201D, %s";
inline constexpr const char* DiaryNotUtf8 = "which is not UTF-8 text";
inline constexpr const char* DiaryNotADate = "which is not a date written as 2027-01-05";
inline constexpr const char* DiaryUnitNotKnown = "which is neither servings nor grams";
inline constexpr const char* DiaryAmountNotNumber = "which is not an amount";
inline constexpr const char* DiaryServingsOutOfRange =
    "which is not an amount from 0.001 to 1000 servings";
inline constexpr const char* DiaryGramsOutOfRange =
    "which is not an amount from 0.1 to 100000 grams";
inline constexpr const char* DiaryServingNotWeight = "which is not a weight above 0 grams";
inline constexpr const char* DiaryValueNotNumber = "which is not a number";
inline constexpr const char* DiaryValueNegative = "which is below 0";
inline constexpr const char* DiaryValueNotReachable =
    "which the line's amount cannot give at the thousandth a value is kept to";
/// A line and the column's heading.
inline constexpr const char* DiaryNameEmpty = "Line %d has no name in the column \u201C%s\u201D";
inline constexpr const char* DiaryNameTooLong =
    "Line %d has a name in the column \u201C%s\u201D of 4096 bytes or more";
/// A line and the number of its cell.
inline constexpr const char* DiaryCellWithoutColumn =
    "Line %d has a value in its cell %d, under no column the first row names";
inline constexpr const char* DiaryGramsWithoutServing =
    "Line %d gives grams eaten but no serving weight in the column \u201C%s\u201D";
/// The line, the character, its code point.
inline constexpr const char* DiaryNameNotSingleByte =
    "Line %d has a name holding \u201C%s\u201D (U+%04X), which a food name cannot hold";

/// The summary before an import.
inline constexpr const char* DiarySummaryChanged = "Dates whose entries would be replaced: %d";
inline constexpr const char* DiarySummaryUnchanged = "Dates already as the file has them: %d";
/// A date (2027-01-05), the entries stored, the entries of the file.
inline constexpr const char* DiarySummaryDate = "%s: %d entries now, %d from the file";
inline constexpr const char* DiarySummaryNothing = "Importing the file would change nothing.";
/// How many changed dates the summary names.
inline constexpr int DiarySummaryListedDates = 10;
inline constexpr const char* DiarySummaryMore = "and %d more";

} // namespace resources
