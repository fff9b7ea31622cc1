#pragma once

#include "exchange/column_names.h"
#include "exchange/food_extras.h"
#include "nutrition/food_item.h"
#include "nutrition/food_list.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace exchange {

/// Why a row of an import file does not become a food.
enum class RowProblem {
    /// Empty or nothing but blanks.
    NameEmpty,
    /// Longer than the 33 characters a food name holds (never cut: two long
    /// names cut alike would merge).
    NameTooLong,
    /// A control character: a line break inside quotes, a tab, NUL.
    NameControlCharacter,
    /// A character that a single byte cannot hold (RefusedRow::Character).
    NameNotSingleByte,
    /// A byte that Windows-1252 leaves undefined (RefusedRow::Character).
    NameUndefinedByte,
    CaloriesNotNumber,
    FatNotNumber,
    CholesterolNotNumber,
    /// An earlier row of the file has the same name.
    RepeatedName,
    /// A quote closes a cell in the middle of it.
    MisplacedQuote,
    /// A quote opens a cell and is never closed; the rest of the file is
    /// unread.
    UnclosedQuote,
};

struct RefusedRow {
    /// 1-based line of the file the row starts on (for UnclosedQuote, the
    /// line the quote stands on).
    int Line = 0;
    RowProblem Problem = RowProblem::NameEmpty;
    /// For RepeatedName: the line of the row that counts.
    int FirstLine = 0;
    /// For NameNotSingleByte the character (a Unicode code point), for
    /// NameUndefinedByte the byte.
    std::uint32_t Character = 0;
    /// For UnclosedQuote: the last line of the file, the end of what was not
    /// read.
    int LastLine = 0;
};

/// How many refused rows a plan keeps (the first ones), and how many new
/// and changed foods a summary lists.
inline constexpr std::size_t KeptRefusals = 10;

/// Why a file gives nothing to look at.
enum class FileProblem {
    None,
    /// Empty, only blank lines, or only a header row.
    NoRows,
    /// A header row that lacks one or more of the four columns.
    MissingColumns,
    /// A header cell names a nutrient with a unit that is not the nutrient's,
    /// or a name that several nutrients share with no unit to choose one
    /// (ImportPlan::Column).
    ColumnUnit,
    /// A nutrient's cell that is neither blank nor a number
    /// (ImportPlan::Column).
    NutrientNotNumber,
};

/// The column a file is refused for (ColumnUnit, NutrientNotNumber).
struct ColumnProblem {
    /// The header's cell as read, as UTF-8.
    std::string Column;
    /// The unit the cell gives, as written; empty when it gives none.
    std::string Unit;
    /// The units the name may take: the nutrient's own, or for a name
    /// several share, each of theirs.
    std::vector<std::string> Units;
    /// For NutrientNotNumber: the line and the cell as read, as UTF-8.
    int Line = 0;
    std::string Cell;
};

/// The other values a row gives a food that is imported or found unchanged.
struct ImportedExtras {
    /// The food's index in the table the plan was made against, or -1 for a
    /// new food.
    int Index = -1;
    /// The food's name as the table holds it (single bytes, without the
    /// padding): the table's own for a food it has.
    std::string Name;
    /// The values the row gives; a nutrient of ImportPlan::ExtraNutrients
    /// that it lacks is not known, as a blank cell says.
    FoodExtras Extras;
};

/// A food of the table that the file gives other values.
struct ChangedFood {
    /// Its index in the table the plan was made against.
    int Index = 0;
    /// The food with the table's name and the file's values.
    nutrition::FoodItem Food;
    /// The food as the table holds it.
    nutrition::FoodItem Held;
};

/// What importing a file would do to a table; nothing is changed by making it.
/// Its size does not grow with the file's: it keeps counts, the first
/// refusals, at most one more new food than the table has room for, and
/// the other values of at most the foods it keeps and those of the table.
struct ImportPlan {
    FileProblem Problem = FileProblem::None;
    /// For MissingColumns: the columns the header lacks, in the order Name,
    /// Calories, Fat, Cholesterol.
    std::vector<FoodColumn> MissingColumns;
    /// For MissingColumns: the header's cells as read, as UTF-8.
    std::vector<std::string> Header;
    /// For ColumnUnit and NutrientNotNumber: the column and why.
    std::optional<ColumnProblem> Column;
    /// The nutrients kept beside the data file that the header names a
    /// column for, by number, ascending; and whether it names the serving.
    std::vector<int> ExtraNutrients;
    bool ServingColumn = false;
    /// When the file has such columns: the values of every row that gives a
    /// new food kept in NewFoods, a changed or an unchanged food, in file
    /// order.
    std::vector<ImportedExtras> Extras;
    /// Rows that give foods not in the table.
    int NewCount = 0;
    /// The first of those foods, in file order, each built as Add Item builds
    /// it: all of them when they fit in the table, else one more than fit.
    std::vector<nutrition::FoodItem> NewFoods;
    /// Foods in the table to which the file gives other values.
    std::vector<ChangedFood> ChangedFoods;
    /// Rows whose food is in the table with the same values.
    int UnchangedCount = 0;
    /// Number cells of the rows above that were blank (or missing from a
    /// short row) and read as 0.
    int BlankNumberCells = 0;
    /// Rows refused.
    int RefusedCount = 0;
    /// The first KeptRefusals refused rows, in line order.
    std::vector<RefusedRow> Refused;
    /// A quote that is never closed, wherever it stands.
    std::optional<RefusedRow> UnclosedQuote;
    /// New foods beyond the room the table has left (it holds
    /// nutrition::FoodList::MaxCount foods); nothing may be imported then.
    int WouldNotFit = 0;

    bool CanImport() const { return Problem == FileProblem::None && WouldNotFit == 0; }
};

/// Reads the bytes of a CSV file against table and tells what importing them
/// would do.
///
/// The separator is the comma, semicolon or tab that the first line holds
/// most; with a semicolon or a tab a decimal comma is read as a point. The
/// first row is a header when none of its cells reads as a number and one of
/// them names a column (ColumnNamed); the header must then name all four
/// columns, once each, or nothing is imported (MissingColumns). A column
/// named by ExtraColumnNamed gives the food's other values (Extras): a
/// nutrient kept beside the data file or the serving, each cell blank (not
/// known) or a number read to the thousandth; a unit that is not the
/// nutrient's refuses the file (ColumnUnit), and so does a cell that is not
/// a number (NutrientNotNumber). A nutrient named twice and other columns
/// are ignored. Without a header the first four columns are taken in
/// the order Name, Calories, Fat, Cholesterol. Each cell is read in its own
/// encoding (ReadCellText); a byte-order mark is skipped.
///
/// Each row is checked as the Add Item dialog checks its fields, each number
/// cell trimmed of blanks and read whole (a blank cell is 0, and counted).
/// A name keeps blanks at its start that quotes hold. A food is in the table
/// when its name equals, as the table compares names, one of the table's;
/// later rows of a name already met in the file are refused.
ImportPlan PlanImport(std::span<const std::uint8_t> bytes, const nutrition::FoodList& table);

/// What the user is told of a plan refused for ColumnUnit or
/// NutrientNotNumber, as UTF-8 (the file's name goes after it); empty for
/// any other plan.
std::string ColumnProblemText(const ImportPlan& plan);

/// Carries out plan on the table it was made against: adds the new foods and,
/// when takeFileValues, gives the changed foods the file's values in their
/// places. Returns the index, after the change, of the first food in table
/// order that was added or changed, or -1 when nothing changed. A plan that
/// cannot be imported changes nothing.
int ApplyImport(const ImportPlan& plan, nutrition::FoodList& table, bool takeFileValues);

/// The index in table, once plan was carried out on it (by ApplyImport or
/// food by food), of the first food in table order that was added or
/// changed; -1 when nothing changed or the plan cannot be imported.
int FirstImported(const ImportPlan& plan, const nutrition::FoodList& table, bool takeFileValues);

} // namespace exchange
