#pragma once

// The running totals' extra values for one run: counted on Add, Subtract and
// Clear Totals, read back from the user's database at their first use and
// written to it beside each write of the data file.

#include "mainwin/food_table.h"
#include "userdb/database_problem.h"
#include "userdb/extra_totals.h"

#include "nutrition/food_item.h"
#include "nutrition/nutrient_values.h"

namespace mainwin {
class MainWindowFace;
}

namespace nutrientswin {

class FoodNutrients;

/// The extras of the running totals, in step with the data file's three. No
/// call shows a box: a database that cannot be read or written leaves the
/// extras not known (until the next Clear), never wrong. Totals that know no
/// nutrient beyond the three make no database file.
class RunningExtras final : public mainwin::FoodTableFollower {
public:
    /// Follows table; fileTotals are the totals the data file held at start,
    /// which the database's extras must go with. Opens nothing.
    RunningExtras(mainwin::FoodTable& table, FoodNutrients& nutrients,
                  const nutrition::NutrientValues& fileTotals);
    ~RunningExtras();
    RunningExtras(const RunningExtras&) = delete;
    RunningExtras& operator=(const RunningExtras&) = delete;

    /// Counts food in: its values join the sums.
    void Added(const nutrition::FoodItem& food);
    /// Counts food out.
    void Subtracted(const nutrition::FoodItem& food);
    /// Known totals of nothing.
    void Cleared();

    /// The extras as they stand, or why the database could not give them:
    /// at their first use (asked again at the next call then), or since
    /// they became not known by a problem (until the next Clear).
    userdb::Answer<userdb::ExtraTotals> Current();

    // mainwin::FoodTableFollower
    void DataFileWritten(const nutrition::NutrientValues& totals) override;
    void FoodTableEnding() override;

private:
    /// Reads the extras back once; a problem leaves them not known.
    userdb::ExtraTotals& Loaded();
    void Count(const nutrition::FoodItem& food, int sign);

    // Null once the table has ended (it goes before its window's children).
    mainwin::FoodTable* table_;
    FoodNutrients& nutrients_;
    nutrition::NutrientValues fileTotals_;
    userdb::ExtraTotals extras_;
    bool loaded_ = false;
    /// What made the extras not known, if a problem did.
    userdb::Status problem_;
};

/// Gives window its running extras, counted by Add, Subtract and Clear
/// Totals from now on and living as long as the window; nutrients is the
/// window's keeper of food values. fileTotals as for RunningExtras.
RunningExtras& AttachRunningExtras(mainwin::MainWindowFace& window, FoodNutrients& nutrients,
                                   const nutrition::NutrientValues& fileTotals);

} // namespace nutrientswin
