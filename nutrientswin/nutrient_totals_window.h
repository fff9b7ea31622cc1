#pragma once

#include "goals/daily_goals.h"
#include "nutrition/nutrient_values.h"
#include "userdb/database_problem.h"
#include "userdb/extra_totals.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QWidget;

namespace nutrientswin {

/// The Nutrient Totals window: every nutrient of the running totals, one
/// page at a time, each value in a field that can be read and copied but not
/// changed. Calories, fat and cholesterol come from the data file's totals
/// in their text forms; the others from the totals' extras, "at least" while
/// a food added lacked one, "not known" while the extras do not go with the
/// data file's totals. A total under its least or over its most has a mark
/// beside its unit ("\u25BC under", "\u25B2 over") and says so to a screen
/// reader in its field's description.
class NutrientTotalsWindow : public QDialog {
public:
    /// The running totals as they stand: the data file's three, and their
    /// extras or why they cannot be read.
    struct Reading {
        nutrition::NutrientValues Totals;
        userdb::Answer<userdb::ExtraTotals> Extras;
        /// The day's goals the totals are marked against.
        goals::DailyGoals Goals{};
    };
    using Read = std::function<Reading()>;

    NutrientTotalsWindow(QWidget* owner, Read read);

    /// Reads the totals again and shows them on the page shown. A problem
    /// reading the extras is told once per Refresh, and they show as not
    /// known.
    void Refresh();
    /// Shows page, an index of NutrientPages().
    void ShowPage(int page);
    int Page() const { return page_; }

private:
    QComboBox* Chooser() const;

    Read read_;
    nutrition::NutrientValues totals_;
    userdb::ExtraTotals extras_;
    goals::DailyGoals goals_;
    int page_ = 0;
};

} // namespace nutrientswin
