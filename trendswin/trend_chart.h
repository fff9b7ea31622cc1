#pragma once

#include "diary/trends.h"

#include <QWidget>

namespace trendswin {

/// The chart of a trend: a bar a day (or a week), a solid line through the
/// 7-day averages, a dashed line at each bound of the goal. A bar past the
/// goal's most is hatched and carries a triangle pointing up above it, one
/// short of the least a triangle pointing down, so that more than colour
/// tells them; the bars' words for a screen reader are the window's list
/// beside the chart.
class TrendChart : public QWidget {
    Q_OBJECT
public:
    explicit TrendChart(QWidget* parent);

    /// Draws trend of nutrient number from now on.
    void Show(const diary::Trend& trend, int number);

    /// Where bar is drawn, in the widget's pixels (empty for a bar with no
    /// logged day, which is not drawn).
    QRect BarRect(std::size_t bar) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double XOfDay(diary::Date day) const;
    double Highest() const;

    diary::Trend trend_;
    int number_ = 0;
};

} // namespace trendswin
