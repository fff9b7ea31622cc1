/*
 * Turns an import plan into the UTF-8 sentences and lists that the summary dialog and the
 * missing-columns message show. Each line is made by putting numbers and texts into a format of
 * the string table, and lists are joined with line feeds and cut at a limit, with a closing line
 * for the remainder. The functions read the plan and keep no state, so they can be called in any
 * order.
 */
#include "exchangewin/import_summary_text.h"

#include "exchange/fat_text.h"
#include "exchange/name_text.h"
#include "nutrition/food_list.h"
#include "resources/exchange_strings.h"

#include <algorithm>
#include <cstdio>

namespace exchangewin {
namespace {

using exchange::RowProblem;

// A format of the string table with numbers and texts put in.
template <typename... Args> std::string Formatted(const char* format, Args... args) {
    // At most 511 bytes fit beside the terminator, and snprintf cuts a longer text there. The
    // arguments pass through C varargs: a std::string must be given as c_str(), and the types must
    // match the format.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

std::string ReasonOf(const exchange::RefusedRow& row) {
    switch (row.Problem) {
    case RowProblem::NameEmpty:
        return resources::RefusedNameEmpty;
    case RowProblem::NameTooLong:
        return resources::RefusedNameTooLong;
    case RowProblem::NameControlCharacter:
        return resources::RefusedNameControl;
    case RowProblem::NameNotSingleByte:
        // The temporary string lives until the whole call has ended, so its c_str() stays valid
        // while the text is formatted.
        return Formatted(resources::RefusedNameNotSingleByte,
                         exchange::CodePointToUtf8(row.Character).c_str(), row.Character);
    case RowProblem::NameUndefinedByte:
        return Formatted(resources::RefusedNameUndefinedByte, row.Character);
    case RowProblem::CaloriesNotNumber:
        return resources::RefusedCalories;
    case RowProblem::FatNotNumber:
        return resources::RefusedFat;
    case RowProblem::CholesterolNotNumber:
        return resources::RefusedCholesterol;
    case RowProblem::RepeatedName:
        return Formatted(resources::RefusedRepeated, row.FirstLine);
    case RowProblem::MisplacedQuote:
        return resources::RefusedMisplacedQuote;
    // UnclosedQuote uses the return after the switch, which also ensures that the function returns
    // a text for any value.
    case RowProblem::UnclosedQuote:
        break;
    }
    return Formatted(resources::RefusedUnclosedQuote, row.Line, row.LastLine);
}

std::string RefusalLine(const exchange::RefusedRow& row) {
    return Formatted(resources::SummaryRefusal, row.Line, ReasonOf(row).c_str());
}

int CountOf(std::size_t size) {
    return static_cast<int>(size);
}

// A name as the list shows it, without the blanks that pad it, as UTF-8.
std::string NameOf(const nutrition::FoodItem& food) {
    std::string_view name = food.Name();
    // The name is cut at the first NUL and then loses its trailing blanks: "Milk", two blanks and
    // a NUL become "Milk". Without a NUL the whole name is kept. For a name of blanks only,
    // find_last_not_of gives npos, and adding 1 wraps it to 0, leaving an empty name.
    name = name.substr(0, name.find('\0'));
    name = name.substr(0, name.find_last_not_of(' ') + 1);
    return exchange::Latin1ToUtf8(name);
}

void AddLine(std::string& text, const std::string& line) {
    if (!text.empty()) {
        text += '\n';
    }
    text += line;
}

// The first listed items of a list of total, one a line, and how many more.
template <typename Item, typename Describe>
std::string ListOf(const std::vector<Item>& items, int total, Describe describe) {
    std::string text;
    // The vector may hold fewer items than total, so its size is a bound too and the loop cannot
    // run past its end.
    const int listed = std::min({CountOf(items.size()), total, resources::SummaryListedFoods});
    for (int i = 0; i < listed; ++i) {
        AddLine(text, describe(items[static_cast<std::size_t>(i)]));
    }
    if (total > listed) {
        // If 8 of 20 items were listed, this line would tell of 12 more. Items missing from the
        // vector count as well.
        AddLine(text, Formatted(resources::SummaryMoreRefusals, total - listed));
    }
    return text;
}

std::string NewFoodLine(const nutrition::FoodItem& food) {
    return Formatted(resources::SummaryNewFood, NameOf(food).c_str(), food.Calories,
                     exchange::FatText(food.Fat).c_str(), food.Cholesterol);
}

std::string ChangedFoodLine(const exchange::ChangedFood& changed) {
    const nutrition::FoodItem& held = changed.Held;
    const nutrition::FoodItem& file = changed.Food;
    // Each value goes in as a pair, the list's first and the file's second; the format must keep
    // that order.
    return Formatted(resources::SummaryChangedFood, NameOf(held).c_str(), held.Calories,
                     file.Calories, exchange::FatText(held.Fat).c_str(),
                     exchange::FatText(file.Fat).c_str(), held.Cholesterol, file.Cholesterol);
}

} // namespace

ImportSummaryText SummaryTextOf(const exchange::ImportPlan& plan) {
    ImportSummaryText text;
    // The plan's own count is used here, not the size of NewFoods, so the text is right even when
    // the vector holds only part of them.
    text.NewFoods = Formatted(resources::SummaryNewFoods, plan.NewCount);
    text.NewList = ListOf(plan.NewFoods, plan.NewCount, NewFoodLine);
    text.ChangedFoods =
        Formatted(resources::SummaryChangedFoods, CountOf(plan.ChangedFoods.size()));
    text.ChangedList =
        ListOf(plan.ChangedFoods, CountOf(plan.ChangedFoods.size()), ChangedFoodLine);
    text.UnchangedFoods = Formatted(resources::SummaryUnchangedFoods, plan.UnchangedCount);
    text.BlankCells = Formatted(resources::SummaryBlankCells, plan.BlankNumberCells);
    text.RefusedRows = Formatted(resources::SummaryRefusedRows, plan.RefusedCount);
    const int listed = std::min({CountOf(plan.Refused.size()), plan.RefusedCount, ListedRefusals});
    for (int i = 0; i < listed; ++i) {
        AddLine(text.Refusals, RefusalLine(plan.Refused[static_cast<std::size_t>(i)]));
    }
    // With 25 refused rows and ten listed, the added line tells of 15 more.
    if (plan.RefusedCount > listed) {
        AddLine(text.Refusals,
                Formatted(resources::SummaryMoreRefusals, plan.RefusedCount - listed));
        // The rest of the file was not read: that is told wherever it stands.
        if (plan.UnclosedQuote) {
            AddLine(text.Refusals, RefusalLine(*plan.UnclosedQuote));
        }
    }
    if (plan.WouldNotFit > 0) {
        text.NoRoom =
            Formatted(resources::SummaryNoRoom, plan.WouldNotFit, nutrition::FoodList::MaxCount);
    }
    return text;
}

MissingColumnsText MissingColumnsTextOf(const exchange::ImportPlan& plan) {
    std::string columns;
    const std::size_t count = plan.MissingColumns.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            // The last name is joined by ColumnsAnd, the earlier ones by commas: for three
            // columns, i = 1 adds a comma and i = 2 adds ColumnsAnd. Two columns get ColumnsAnd
            // alone, and one gets no joiner.
            columns += i + 1 == count ? resources::ColumnsAnd : ", ";
        }
        // A missing column's value serves as the index into ColumnNames, so the two must stay in
        // the same order.
        columns += resources::ColumnNames[static_cast<std::size_t>(plan.MissingColumns[i])];
    }
    std::string header;
    for (const std::string& cell : plan.Header) {
        if (!header.empty()) {
            header += ", ";
        }
        // The quotes make an empty cell visible, and they also leave header non-empty after it, so
        // the next cell still gets its comma.
        header += "\"" + cell + "\"";
    }
    return {Formatted(resources::MsgImportMissingColumns, columns.c_str()),
            Formatted(resources::MsgImportHeaderAsRead, header.c_str())};
}

} // namespace exchangewin
