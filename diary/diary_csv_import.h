#pragma once

// Reading a diary file written one row per entry (ExportDiaryEntries) back
// into entries. A file is taken whole or not at all: each date of it will
// replace that date's entries, so a row left out would lose what was eaten.

#include "diary/diary_entry.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace diary {

/// Why a diary file is refused.
enum class DiaryFileProblem {
    /// It does not exist or may not be opened.
    CannotOpen,
    /// A folder, a pipe, a device: not a regular file.
    NotAFile,
    /// Larger than the import's limit (exchange::MaxImportFileSize).
    TooLarge,
    ReadFailed,
    /// No text at all (a program, an image).
    NotText,
    /// A cell that is not well-formed UTF-8 (Line, Column).
    NotUtf8,
    /// Empty, or a header and no entries.
    NoEntries,
    /// The file holds a row per day (ExportDiaryDays): totals, not entries.
    PerDayForm,
    /// The header lacks a column (Heading: the one missing).
    MissingColumn,
    /// A header cell that names no column of the diary (Column, Heading),
    /// or a cell of a row under no heading (Line, Column).
    UnknownColumn,
    /// A nutrient's heading whose unit is not the nutrient's, or which does
    /// not say the unit its name needs (Column, Heading, Unit, Units).
    ColumnUnit,
    /// A column named twice (Column: the second, Heading).
    RepeatedColumn,
    /// A quote that closes a cell in the middle of it (Line).
    MisplacedQuote,
    /// A quote that is never closed (Line: where it opens).
    UnclosedQuote,
    /// A date cell that is not a date written as 2027-01-05 (Line, Column).
    NotADate,
    /// A name that is empty or only blanks (Line, Column).
    NameEmpty,
    /// A name longer than a cell is read whole (Line, Column).
    NameTooLong,
    /// A name with a character a food name cannot hold (Character).
    NameNotSingleByte,
    /// "Logged in" neither servings nor grams (Line, Column).
    UnitNotKnown,
    /// An amount cell that is not a number (Line, Column).
    AmountNotNumber,
    /// An amount outside what can be logged (Line, Column).
    AmountOutOfRange,
    /// A serving's weight that is not a number above 0 (Line, Column).
    ServingNotWeight,
    /// An amount in grams of a food whose serving weight the row does not
    /// give (Line, Column of the serving).
    GramsWithoutServing,
    /// A nutrient's cell that is neither blank nor a number (Line, Column).
    ValueNotNumber,
    /// A nutrient's value below 0 (Line, Column).
    ValueNegative,
    /// A value that no value per serving gives for the row's amount at the
    /// thousandth kept (Line, Column).
    ValueNotReachable,
};

/// Where and why a file is refused.
struct DiaryFileFault {
    DiaryFileProblem Problem = DiaryFileProblem::NoEntries;
    /// 1-based line of the file, 0 for the whole file.
    int Line = 0;
    /// 1-based column (cell) of the row, 0 for none.
    int Column = 0;
    /// The column's heading as the file writes it (UTF-8), or the missing
    /// column's.
    std::string Heading;
    /// The cell as read, for showing (UTF-8).
    std::string Cell;
    /// For ColumnUnit: the unit written (empty for none) and those the
    /// nutrient may take.
    std::string Unit;
    std::vector<std::string> Units;
    /// For NameNotSingleByte: the character (a Unicode code point).
    std::uint32_t Character = 0;
};

/// The amounts a file may give, as logging takes them, in thousandths:
/// servings from 0.001 to 1000, grams from 0.1 to 100,000.
inline constexpr nutrition::Thousandths LeastServings = 1;
inline constexpr nutrition::Thousandths MostServings = 1000 * 1000;
inline constexpr nutrition::Thousandths LeastGrams = 100;
inline constexpr nutrition::Thousandths MostGrams = 100'000 * 1000;

/// A diary file read: its entries, or why there are none.
struct DiaryFileReading {
    /// In file order, each with Id 0 and a food snapshot whose values per
    /// serving give back the file's values exactly (PerServingFor).
    std::vector<Entry> Entries;
    std::optional<DiaryFileFault> Fault;
};

/// Reads the bytes of a diary file. Its first row names the columns, in any
/// order and case: Date, Name, Servings and Grams are needed; "Serving (g)",
/// "Logged in" and the nutrients ("name (unit)", read as Import Foods reads
/// them) may follow. Without "Logged in", an amount is in servings when the
/// Servings cell is not blank, else in grams. The cell of the amount not
/// given is only checked to be blank or a number. Numbers take a point
/// (the separator is the comma, semicolon or tab the header uses most).
/// A byte-order mark is skipped; the first fault refuses the file.
DiaryFileReading ReadDiaryFile(std::span<const std::uint8_t> bytes);

/// ReadDiaryFile of the file at path, read as Import Foods reads its files
/// (a regular file, no larger than its limit, holding text).
DiaryFileReading ReadDiaryFile(const std::filesystem::path& path);

} // namespace diary
