#pragma once

#include "diary/trends.h"
#include "goals/daily_goals.h"
#include "userdb/database_problem.h"

#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QTableWidget;

namespace trendswin {

class TrendChart;

/// The Trends window: a period and a nutrient chosen by keyboard (Energy
/// of the food label's set first), the chart of that nutrient's trend, the
/// words of each bar in a list beside it (the screen reader's way through
/// the chart), and a table of each week's average below. Esc closes it.
class TrendsWindow : public QWidget {
    Q_OBJECT
public:
    /// The logged days' totals of nutrient a trend of period ending today
    /// needs, in date order: from six days before the range (for the first
    /// days' 7-day averages), or from the first day logged for Everything.
    using ReadDays = std::function<userdb::Answer<std::vector<diary::DaySum>>(
        int nutrient, diary::TrendPeriod period, diary::Date today)>;

    /// A top-level window owned by owner (the main window), reading its days
    /// through read.
    TrendsWindow(QWidget* owner, ReadDays read);

    /// Shows the chosen trend ending today, held to goals, weeks beginning
    /// on firstDay (1 Monday to 7 Sunday), read again now. A problem reading
    /// the diary is told once per Show, and the trend shows nothing logged.
    void Show(const goals::DailyGoals& goals, diary::Date today, int firstDay);

    void SetPeriod(diary::TrendPeriod period);
    /// Chooses nutrient number (one of the table's) and its group.
    void SetNutrient(int number);

    diary::TrendPeriod Period() const;
    int Nutrient() const { return nutrient_; }
    const diary::Trend& Shown() const { return trend_; }

    QComboBox& PeriodChooser() const { return *period_; }
    QComboBox& GroupChooser() const { return *group_; }
    QComboBox& NutrientChooser() const { return *nutrientChooser_; }
    TrendChart& Chart() const { return *chart_; }
    QListWidget& BarList() const { return *bars_; }
    QTableWidget& WeekTable() const { return *weeks_; }
    QLabel& RangeText() const { return *range_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillNutrients(int page);
    void Refresh();

    ReadDays read_;
    goals::DailyGoals goals_;
    diary::Date today_;
    int firstDay_ = 1;
    int nutrient_ = 208;
    bool told_ = false;
    diary::Trend trend_;

    QComboBox* period_ = nullptr;
    QComboBox* group_ = nullptr;
    QComboBox* nutrientChooser_ = nullptr;
    QLabel* range_ = nullptr;
    QLabel* key_ = nullptr;
    TrendChart* chart_ = nullptr;
    QListWidget* bars_ = nullptr;
    QTableWidget* weeks_ = nullptr;
};

} // namespace trendswin
