#pragma once

#include "goals/daily_goals.h"
#include "planner/week_summary.h"

#include <QWidget>

namespace planner {

/// The week summary's chart: a bar a day for calories and one for the
/// average, a dashed line across at the calories goal, and each day's
/// percent fat as a mark on the 0..100 % scale at the right, against a
/// dotted line at the fat goal. A bar over its goal is hatched and its day
/// name under it is followed by "▲"; a percent over its goal is a triangle instead of a dot, so
/// that more than colour tells them.
class WeekChart : public QWidget {
    Q_OBJECT
public:
    explicit WeekChart(QWidget* parent);

    /// Draws summary against goals from now on.
    void Show(const WeekSummary& summary, const goals::DailyGoals& goals);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WeekSummary summary_;
    goals::DailyGoals goals_;
};

} // namespace planner
