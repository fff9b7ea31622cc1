/*
 * Groups a file's entries by date, sets the stored entries of those dates beside them and marks
 * each date whose two lists would show differently. PlanDiaryImport groups through a map, so the
 * dates come out ascending, and judges each pair of lists with SameAsSeen; ChangedDates then
 * counts the marks.
 */
#include "diary/diary_import_plan.h"

#include "diary/entry_values.h"

#include <algorithm>
#include <map>

namespace diary {

int DiaryImportPlan::ChangedDates() const {
    return static_cast<int>(std::ranges::count_if(Dates, &DatePlan::Differs));
}

bool SameAsSeen(const Entry& a, const Entry& b) {
    if (a.Name != b.Name || a.Eaten != b.Eaten || a.Food.ServingGrams != b.Food.ServingGrams) {
        return false;
    }
    // Equal values per serving scaled by equal amounts give equal results, so the comparison
    // nutrient by nutrient can be skipped.
    if (a.Food.PerServing == b.Food.PerServing) {
        return true;
    }
    // A nutrient either food knows is compared; one neither knows shows
    // blank in both.
    const auto sameFor = [&](const Value& value) {
        return ValueOf(a, value.Nutrient) == ValueOf(b, value.Nutrient);
    };
    return std::ranges::all_of(a.Food.PerServing, sameFor) &&
           std::ranges::all_of(b.Food.PerServing, sameFor);
}

DiaryImportPlan PlanDiaryImport(std::vector<Entry> fromFile, std::span<const Entry> stored) {
    std::map<Date, DatePlan> dates;
    for (Entry& entry : fromFile) {
        DatePlan& date = dates[entry.Day];
        date.Day = entry.Day;
        date.FromFile.push_back(std::move(entry));
    }
    for (const Entry& entry : stored) {
        if (const auto found = dates.find(entry.Day); found != dates.end()) {
            found->second.Stored.push_back(entry);
        }
    }
    DiaryImportPlan plan;
    plan.Dates.reserve(dates.size());
    for (auto& [day, date] : dates) {
        // Lists of different lengths differ, and so do the same entries in another order.
        date.Differs = !std::ranges::equal(date.Stored, date.FromFile, SameAsSeen);
        plan.Dates.push_back(std::move(date));
    }
    return plan;
}

} // namespace diary
