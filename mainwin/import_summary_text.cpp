/*
 * Turns an import plan into the strings the summary shows, without changing the plan.
 * SummaryTextOf formats the four counts, then joins the first refused rows into one text, taking
 * each row's reason from ReasonOf, and adds the no-room line only when foods would not fit. Every
 * number goes through printf-style formats of the string table, so argument types and order must
 * match those formats.
 */
#include "mainwin/import_summary_text.h"

#include "nutrition/food_list.h"
#include "resources/exchange_strings.h"

#include <algorithm>
#include <cstdio>

namespace mainwin {
namespace {

using exchange::RowProblem;

// A format of the string table with numbers and texts put in.
template <typename... Args> std::string Formatted(const char* format, Args... args) {
    // Holds 255 characters and the terminator; snprintf cuts a longer result instead of
    // overrunning. Text arguments must be passed as C strings, not std::string.
    char buffer[256];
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
        return resources::RefusedNameNotSingleByte;
    case RowProblem::CaloriesNotNumber:
        return resources::RefusedCalories;
    case RowProblem::FatNotNumber:
        return resources::RefusedFat;
    case RowProblem::CholesterolNotNumber:
        return resources::RefusedCholesterol;
    case RowProblem::RepeatedName:
        // The one reason with a number in it, so it is formatted here.
        return Formatted(resources::RefusedRepeated, row.FirstLine);
    case RowProblem::MisplacedQuote:
        return resources::RefusedMisplacedQuote;
    case RowProblem::UnclosedQuote:
        // Leaves the switch for the return below it, so a value outside the enum also gets a text.
        break;
    }
    return resources::RefusedUnclosedQuote;
}

int CountOf(std::size_t size) {
    return static_cast<int>(size);
}

} // namespace

ImportSummaryText SummaryTextOf(const exchange::ImportPlan& plan) {
    ImportSummaryText text;
    text.NewFoods = Formatted(resources::SummaryNewFoods, CountOf(plan.NewFoods.size()));
    text.ChangedFoods =
        Formatted(resources::SummaryChangedFoods, CountOf(plan.ChangedFoods.size()));
    text.UnchangedFoods = Formatted(resources::SummaryUnchangedFoods, plan.UnchangedCount);
    text.RefusedRows = Formatted(resources::SummaryRefusedRows, CountOf(plan.Refused.size()));
    // With 13 refused rows, 10 are listed and the closing line gets 3; with 4, all are listed and
    // that line is left out.
    const int listed = std::min(CountOf(plan.Refused.size()), ListedRefusals);
    for (int i = 0; i < listed; ++i) {
        const exchange::RefusedRow& row = plan.Refused[static_cast<std::size_t>(i)];
        // The break goes before each row but the first, so the text never ends in an empty line.
        if (i > 0) {
            text.Refusals += '\n';
        }
        text.Refusals += Formatted(resources::SummaryRefusal, row.Line, ReasonOf(row).c_str());
    }
    if (CountOf(plan.Refused.size()) > listed) {
        text.Refusals += '\n';
        text.Refusals +=
            Formatted(resources::SummaryMoreRefusals, CountOf(plan.Refused.size()) - listed);
    }
    if (plan.WouldNotFit > 0) {
        text.NoRoom =
            Formatted(resources::SummaryNoRoom, plan.WouldNotFit, nutrition::FoodList::MaxCount);
    }
    return text;
}

} // namespace mainwin
