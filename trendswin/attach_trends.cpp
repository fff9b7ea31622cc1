/*
 * Ties the Trends command to a window made on first use and afterwards found again by its object
 * name among the main window's direct children. Each command shows that window and hands it the
 * current goals and date, whereupon it calls back into ReadDays for the days it needs.
 */
#include "trendswin/attach_trends.h"

#include "diary/calendar.h"
#include "goalstore/goals_store.h"
#include "mainwin/main_window_face.h"
#include "nutrientswin/food_nutrients.h"
#include "resources/command_ids.h"
#include "trendswin/trends_window.h"
#include "userdb/diary_store.h"

#include <QLocale>

namespace trendswin {
namespace {

// Where the window is kept: a child of the main window, found by its name.
constexpr const char* WindowName = "gramwise-trends";

userdb::Answer<std::vector<diary::DaySum>> ReadDays(userdb::UserDatabase& database, int nutrient,
                                                    diary::TrendPeriod period, diary::Date today) {
    userdb::DiaryStore store(database);
    // Six extra days give the range's first day a full seven to average: a range from 10 March is
    // read from 4 March.
    diary::Date first = diary::AddDays(diary::RangeOf(period, today, {}).First, -6);
    if (period == diary::TrendPeriod::Everything) {
        const auto logged = store.Logged();
        if (!logged.Ok()) {
            return {{}, logged.Problem};
        }
        // An entry dated after today must not put the start behind the end; an empty diary reads
        // today alone.
        first = logged.Value ? std::min(logged.Value->First, today) : today;
    }
    const auto sums = store.DailySums(nutrient, first, today);
    if (!sums.Ok()) {
        return {{}, sums.Problem};
    }
    std::vector<diary::DaySum> days;
    days.reserve(sums.Value.size());
    for (const userdb::DaySum& day : sums.Value) {
        days.push_back({day.Day, day.Sum});
    }
    return {std::move(days), std::nullopt};
}

void OpenTrends(mainwin::MainWindowFace& window, nutrientswin::FoodNutrients& keeper) {
    TrendsWindow* trends = TrendsOf(window);
    if (trends == nullptr) {
        // The main window as parent owns the window and lets TrendsOf find it, once the name below
        // is set.
        trends =
            new TrendsWindow(&window.Widget(),
                             [&keeper](int nutrient, diary::TrendPeriod period, diary::Date today) {
                                 return ReadDays(keeper.Database(), nutrient, period, today);
                             });
        trends->setObjectName(QString::fromLatin1(WindowName));
    }
    trends->show();
    trends->raise();
    trends->activateWindow();
    // Qt numbers weekdays from 1 for Monday to 7 for Sunday, just as Show expects them.
    trends->Show(goalstore::GoalsInUse(), diary::Today(),
                 static_cast<int>(QLocale::system().firstDayOfWeek()));
}

} // namespace

void AttachTrends(mainwin::MainWindowFace& window) {
    nutrientswin::FoodNutrients* keeper = nutrientswin::NutrientsOf(window);
    if (keeper == nullptr) {
        keeper = &nutrientswin::AttachNutrients(window);
    }
    // The handler holds on to both window and keeper, so both must live as long as the command.
    window.SetCommand(resources::CmTrends, [&window, keeper] { OpenTrends(window, *keeper); });
}

TrendsWindow* TrendsOf(mainwin::MainWindowFace& window) {
    return window.Widget().findChild<TrendsWindow*>(QString::fromLatin1(WindowName),
                                                    Qt::FindDirectChildrenOnly);
}

} // namespace trendswin
