#pragma once

#include "nutrition/food_item.h"
#include "nutrition/food_list.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace exchange {

/// Why a row of an import file does not become a food.
enum class RowProblem {
    NameEmpty,
    /// Longer than the 33 characters a food name holds (never cut: two long
    /// names cut alike would merge).
    NameTooLong,
    /// A control character: a line break inside quotes, a tab, NUL.
    NameControlCharacter,
    /// A character that a single byte cannot hold.
    NameNotSingleByte,
    CaloriesNotNumber,
    FatNotNumber,
    CholesterolNotNumber,
    /// An earlier row of the file has the same name.
    RepeatedName,
    /// A quote closes a cell in the middle of it.
    MisplacedQuote,
    /// A quoted cell never closes.
    UnclosedQuote,
};

struct RefusedRow {
    /// 1-based line of the file the row starts on.
    int Line = 0;
    RowProblem Problem = RowProblem::NameEmpty;
    /// For RepeatedName: the line of the row that counts.
    int FirstLine = 0;
};

/// Why a file gives nothing to look at.
enum class FileProblem {
    None,
    /// Empty, only blank lines, or only a header row.
    NoRows,
    /// A header row without a Name column.
    NoNameColumn,
};

/// A food of the table that the file gives other values.
struct ChangedFood {
    /// Its index in the table the plan was made against.
    int Index = 0;
    /// The food with the table's name and the file's values.
    nutrition::FoodItem Food;
};

/// What importing a file would do to a table; nothing is changed by making it.
struct ImportPlan {
    FileProblem Problem = FileProblem::None;
    /// Foods not in the table, in file order, each built as Add Item builds it.
    std::vector<nutrition::FoodItem> NewFoods;
    /// Foods in the table to which the file gives other values.
    std::vector<ChangedFood> ChangedFoods;
    /// Rows whose food is in the table with the same values.
    int UnchangedCount = 0;
    /// Every refused row, in line order.
    std::vector<RefusedRow> Refused;
    /// New foods beyond the room the table has left (it holds
    /// nutrition::FoodList::MaxCount foods); nothing may be imported then.
    int WouldNotFit = 0;

    bool CanImport() const { return Problem == FileProblem::None && WouldNotFit == 0; }
};

/// Reads the bytes of a CSV file against table and tells what importing them
/// would do.
///
/// The separator is the comma, semicolon or tab that the first line holds
/// most; with a semicolon or a tab a decimal comma is read as a point. A
/// first row naming any of the columns Name, Calories, Fat, Cholesterol (any
/// case, any order, other columns ignored) is a header; without one the first
/// four columns are taken in that order. The text is UTF-8 (a byte-order mark
/// skipped) unless it is not valid UTF-8, then Latin-1.
///
/// Each row is checked as the Add Item dialog checks its fields, cells
/// trimmed of blanks first and each number read whole (an empty cell is 0).
/// A food is in the table when the table's comparison of names finds it among
/// all its foods; later rows of a name already met in the file are refused.
ImportPlan PlanImport(std::span<const std::uint8_t> bytes, const nutrition::FoodList& table);

/// Carries out plan on the table it was made against: adds the new foods and,
/// when takeFileValues, gives the changed foods the file's values in their
/// places. Returns the index, after the change, of the first food in table
/// order that was added or changed, or -1 when nothing changed. A plan that
/// cannot be imported changes nothing.
int ApplyImport(const ImportPlan& plan, nutrition::FoodList& table, bool takeFileValues);

} // namespace exchange
