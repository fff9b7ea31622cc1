/*
 * Puts an import's outcome into words for the user. A fault becomes one sentence: faults about a
 * cell's content share one format and differ only in their reason, and the others have a format of
 * their own. A closing text saying that nothing was imported follows. A plan becomes a list of
 * lines with the counts of dates and the first of the dates that differ. The wording comes from
 * the string table, filled in by Put, so the formats there and the arguments here must be changed
 * together.
 */
#include "diary/diary_csv_messages.h"

#include "diary/calendar.h"
#include "exchange/import_file.h"
#include "exchange/name_text.h"
#include "nutrition/name_bytes.h"
#include "nutrition/text_excerpt.h"
#include "resources/diary_exchange_strings.h"

#include <cstdio>

namespace diary {
namespace {

using Problem = DiaryFileProblem;

// A format of the string table with its numbers and texts put in, at
// whatever length they come to.
template <typename... Args> std::string Put(const char* format, Args... args) {
    // The first call only measures and the second writes. A text of 12 characters needs 13 bytes
    // for the closing zero, which pop_back then removes. If formatting fails, the negative length
    // counts as 0 and the result is empty.
    const int length = std::snprintf(nullptr, 0, format, args...);
    std::string text(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, args...);
    text.pop_back();
    return text;
}

// Why a cell is refused, after its line, its text and its column.
const char* CellReason(const DiaryFileFault& fault) {
    switch (fault.Problem) {
    case Problem::NotUtf8:
        return resources::DiaryNotUtf8;
    case Problem::NotADate:
        return resources::DiaryNotADate;
    case Problem::UnitNotKnown:
        return resources::DiaryUnitNotKnown;
    case Problem::AmountNotNumber:
        return resources::DiaryAmountNotNumber;
    case Problem::AmountOutOfRange:
        // The reader accepts the heading in any case and stores it as the file writes it, so it is
        // lowered before it decides which limits to quote.
        return exchange::LowerAscii(fault.Heading) == "grams" ? resources::DiaryGramsOutOfRange
                                                              : resources::DiaryServingsOutOfRange;
    case Problem::ServingNotWeight:
        return resources::DiaryServingNotWeight;
    case Problem::ValueNotNumber:
        return resources::DiaryValueNotNumber;
    case Problem::ValueNegative:
        return resources::DiaryValueNegative;
    case Problem::ValueNotReachable:
        return resources::DiaryValueNotReachable;
    default:
        return nullptr;
    }
}

std::string Joined(const std::vector<std::string>& units) {
    std::string joined;
    for (const std::string& unit : units) {
        // The joining word goes only between units, so a single unit stands alone.
        if (!joined.empty()) {
            joined += resources::DiaryUnitsOr;
        }
        joined += unit;
    }
    return joined;
}

// The texts made for Put's arguments last until the call ends, and Put returns its own copy, so
// passing c_str() of a temporary works here.
std::string Sentence(const DiaryFileFault& fault) {
    // The file may hold a line of any length.
    const std::string heading = nutrition::Excerpt(fault.Heading);
    if (const char* reason = CellReason(fault)) {
        // A cell that is not UTF-8 is shown with its bad bytes replaced.
        const std::string cell = nutrition::Excerpt(exchange::CellForDisplay(fault.Cell));
        return Put(resources::DiaryCellFault, fault.Line, cell.c_str(), heading.c_str(), reason);
    }
    switch (fault.Problem) {
    case Problem::CannotOpen:
        return resources::DiaryCannotOpen;
    case Problem::NotAFile:
        return resources::DiaryNotAFile;
    case Problem::TooLarge:
        // Shown in whole units of 1024 * 1024 bytes; the division drops a remainder.
        return Put(resources::DiaryTooLarge,
                   static_cast<int>(exchange::MaxImportFileSize / (1024 * 1024)));
    case Problem::ReadFailed:
        return resources::DiaryReadFailed;
    case Problem::NotText:
        return resources::DiaryNotText;
    case Problem::NoEntries:
        return resources::DiaryNoEntries;
    case Problem::PerDayForm:
        return resources::DiaryPerDayForm;
    case Problem::MissingColumn:
        return Put(resources::DiaryMissingColumn, heading.c_str());
    case Problem::UnknownColumn:
        if (fault.Line > 1) {
            return Put(resources::DiaryCellWithoutColumn, fault.Line, fault.Column);
        }
        return Put(resources::DiaryUnknownColumn, heading.c_str());
    case Problem::RepeatedColumn:
        return Put(resources::DiaryRepeatedColumn, heading.c_str());
    case Problem::ColumnUnit:
        // An empty Unit means the heading gave none, so the sentence asks for one instead of
        // calling the unit wrong.
        if (fault.Unit.empty()) {
            return Put(resources::DiaryUnitNeeded, heading.c_str(), Joined(fault.Units).c_str());
        }
        return Put(resources::DiaryWrongUnit, heading.c_str(), fault.Unit.c_str(),
                   Joined(fault.Units).c_str());
    case Problem::MisplacedQuote:
        return Put(resources::DiaryMisplacedQuote, fault.Line);
    case Problem::UnclosedQuote:
        return Put(resources::DiaryUnclosedQuote, fault.Line);
    case Problem::NameEmpty:
        return Put(resources::DiaryNameEmpty, fault.Line, heading.c_str());
    case Problem::NameTooLong:
        return Put(resources::DiaryNameTooLong, fault.Line, heading.c_str());
    case Problem::GramsWithoutServing:
        return Put(resources::DiaryGramsWithoutServing, fault.Line, heading.c_str());
    // The character is given twice, as text and as its code point number, since it may not be
    // visible on its own.
    case Problem::NameNotSingleByte:
        return Put(resources::DiaryNameNotSingleByte, fault.Line,
                   nutrition::CodePointToUtf8(fault.Character).c_str(), fault.Character);
    // The problems that CellReason answers do not get this far. A new DiaryFileProblem with no
    // case in either switch would end here and show only the closing text.
    default:
        return {};
    }
}

} // namespace

std::string DiaryFaultText(const DiaryFileFault& fault) {
    return Sentence(fault) + resources::DiaryNothingImported;
}

std::vector<std::string> DiaryImportSummary(const DiaryImportPlan& plan) {
    const int changed = plan.ChangedDates();
    // One line is enough when no date changes, and the counts and the list are left out.
    if (changed == 0) {
        return {resources::DiarySummaryNothing};
    }
    std::vector<std::string> lines{
        Put(resources::DiarySummaryChanged, changed),
        Put(resources::DiarySummaryUnchanged, static_cast<int>(plan.Dates.size()) - changed)};
    int listed = 0;
    for (const DatePlan& date : plan.Dates) {
        // The count goes up for each date that differs, also past the limit, because the line
        // after the loop needs the full number. The order of the test keeps equal dates from being
        // counted. With a limit of 10 and 12 dates that differ, 10 are listed and listed ends at
        // 12.
        if (date.Differs && listed++ < resources::DiarySummaryListedDates) {
            lines.push_back(Put(resources::DiarySummaryDate, DateText(date.Day).c_str(),
                                static_cast<int>(date.Stored.size()),
                                static_cast<int>(date.FromFile.size())));
        }
    }
    // What is left over is the full count less the limit, 2 in that example. At exactly the limit
    // no such line is added.
    if (listed > resources::DiarySummaryListedDates) {
        lines.push_back(
            Put(resources::DiarySummaryMore, listed - resources::DiarySummaryListedDates));
    }
    return lines;
}

} // namespace diary
