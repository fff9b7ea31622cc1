// Nutrient Totals after an Add of a food with every nutrient: its values
// read from the user's database, counted into the running extras, and the
// rows of the page shown worked out and marked against the goals; then the
// whole Refresh of an open window (offscreen), the goals file read again, as
// the Food List menu's window does. Pages: the food label's (0) and the
// largest.
#include "goalstore/goals_store.h"
#include "nutrientswin/nutrient_totals_window.h"
#include "nutrientswin/totals_rows.h"
#include "nutrition/nutrient_table.h"
#include "userdb/user_database.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using nutrientswin::NutrientPages;

const nutrition::FoodItem Food =
    nutrition::FoodItem::Make("Every nutrient", 250, nutrition::Real48::FromInt(9), 30);

// A value for every nutrient beyond the data file's three.
userdb::FoodExtras EveryNutrient() {
    userdb::FoodExtras extras;
    for (const nutrition::NutrientDefinition& nutrient : nutrition::AllNutrients) {
        if (!nutrientswin::DataFileText(nutrient.Number, {})) {
            extras.Values.push_back({nutrient.Number, 1000 + nutrient.Number * 37});
        }
    }
    std::sort(extras.Values.begin(), extras.Values.end(),
              [](const auto& a, const auto& b) { return a.Nutrient < b.Nutrient; });
    extras.ServingMilligrams = 100'000;
    return extras;
}

int LargestPage() {
    const auto& pages = NutrientPages();
    return static_cast<int>(std::max_element(pages.begin(), pages.end(),
                                             [](const auto& a, const auto& b) {
                                                 return a.Nutrients.size() < b.Nutrients.size();
                                             }) -
                            pages.begin());
}

// The folder, its database holding Food, and goals kept in a goals file.
struct Fixture {
    QTemporaryDir folder;
    userdb::UserDatabase database{folder.path().toStdString()};
    QString goalsFile = folder.path() + QStringLiteral("/goals.conf");

    Fixture() {
        if (const userdb::Status problem = database.SetExtras(Food, EveryNutrient())) {
            std::fprintf(stderr, "%s %s\n", problem->File.c_str(), problem->Why.c_str());
            std::abort();
        }
        goals::DailyGoals goals;
        goals.Nutrients[309] = {{}, 1'000};
        if (!goalstore::SaveGoals(goals, goalsFile)) {
            std::abort();
        }
    }
};

void BM_AddThenPageRows(benchmark::State& state) {
    Fixture fixture;
    const auto& page = NutrientPages()[static_cast<std::size_t>(state.range(0))];
    const goals::DailyGoals goals = goalstore::LoadGoals(fixture.goalsFile);
    userdb::ExtraTotals extras;
    nutrition::NutrientValues totals;
    for (auto _ : state) {
        const auto read = fixture.database.ExtrasOf(Food);
        if (!read.Ok() || !read.Value) {
            state.SkipWithError("the food's values cannot be read");
            return;
        }
        extras.Add(*read.Value);
        auto rows = nutrientswin::TotalsRows(page, totals, extras, goals);
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(page.Nutrients.size());
}
BENCHMARK(BM_AddThenPageRows)->Arg(0)->Arg(LargestPage())->Unit(benchmark::kMicrosecond);

void BM_OpenWindowRefresh(benchmark::State& state) {
    Fixture fixture;
    userdb::ExtraTotals extras;
    extras.Add(EveryNutrient());
    nutrientswin::NutrientTotalsWindow window(nullptr, [&] {
        return nutrientswin::NutrientTotalsWindow::Reading{
            Food.Values(), {extras, std::nullopt}, goalstore::LoadGoals(fixture.goalsFile)};
    });
    window.show();
    window.ShowPage(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        extras.Add(EveryNutrient());
        window.Refresh();
        // The rows replaced go once control is back in the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenWindowRefresh)->Arg(0)->Arg(LargestPage())->Unit(benchmark::kMillisecond);

} // namespace
