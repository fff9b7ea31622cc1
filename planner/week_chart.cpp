/*
 * Paints a week's calories as bars and its percent fat as marks over them, on two scales that
 * share one plot. Show stores copies of the summary and goals and asks for a repaint; all
 * positions are worked out afresh in paintEvent, so a resize needs no extra step. The calorie
 * scale grows with the data, while the percent scale is fixed. Later drawing lies over earlier:
 * scales first, then each bar with its name and mark, and the goal lines last.
 */
#include "planner/week_chart.h"

#include "platform/window/bar_chart.h"
#include "resources/week_summary_strings.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace planner {
namespace {

// The percent fat's scale takes the right-hand room.
constexpr platform::ChartRoom Room{};
// The dot's radius in pixels; the triangle reaches one pixel further at its tip and its base
// corners.
constexpr int MarkSize = 5;
constexpr double PercentScale = 100.0;

// "Monday" becomes "Mon"; a name shorter than three characters is taken whole.
QString ShortName(const std::string& name) {
    return QString::fromLatin1(name.substr(0, 3).c_str());
}

} // namespace

WeekChart::WeekChart(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QString::fromLatin1(resources::ChartName));
    setMinimumHeight(180);
}

// Both arguments are copied, so the caller may drop its own after the call. update() only
// schedules the painting, so several calls in a row can end in one repaint.
void WeekChart::Show(const WeekSummary& summary, const goals::DailyGoals& goals) {
    summary_ = summary;
    goals_ = goals;
    update();
}

QSize WeekChart::sizeHint() const {
    return {480, 220};
}

void WeekChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.base());
    const QFontMetrics metrics = fontMetrics();

    // Starting from the calories goal keeps the goal line within the scale in a week that stays
    // below it. With a goal of 2000 and a highest day of 1700 the scale is made for 2000; with a
    // day of 2300, for 2300.
    double highest = goals_.Calories;
    for (const SummaryLine& line : summary_) {
        highest = std::max(highest, static_cast<double>(line.Sums.Calories));
    }
    const platform::ChartScale scale(rect(), Room, highest);
    const QRect& plot = scale.Plot();
    // Measured upwards from the plot's bottom, as y grows downwards: 25 % of a plot 120 high is 30
    // pixels above it. The clamp keeps a value over 100 at the height of 100, inside the plot.
    const auto yOfPercent = [&](double percent) {
        return plot.bottom() - std::clamp(percent / PercentScale, 0.0, 1.0) * plot.height();
    };

    // The scales: calories at the left, percent fat at the right.
    platform::DrawValueScale(painter, scale, colours);
    painter.drawText(QRect(plot.right() + 4, plot.top() - metrics.height() / 2, Room.Right - 4,
                           metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("100%"));
    painter.drawText(QRect(0, 0, width(), Room.Top), Qt::AlignCenter,
                     QString::fromLatin1(resources::ChartName));

    const int bars = static_cast<int>(summary_.size());
    // Whole pixels: a plot 410 wide with 8 entries gives slots of 51 and bars of 30, each bar 10
    // in from its slot's left edge. The 2 pixels left over stay empty at the right.
    const int slotWidth = plot.width() / bars;
    const int barWidth = slotWidth * 3 / 5;
    for (int i = 0; i < bars; ++i) {
        const SummaryLine& line = summary_[static_cast<std::size_t>(i)];
        const int left = plot.left() + i * slotWidth + (slotWidth - barWidth) / 2;
        const int barTop = static_cast<int>(scale.YOf(line.Sums.Calories));
        // The average stands apart in a colour of its own.
        const QColor fill =
            i + 1 == bars ? colours.color(QPalette::Mid) : colours.color(QPalette::Highlight);
        platform::DrawBar(painter, QRect(left, barTop, barWidth, plot.bottom() - barTop), fill,
                          line.CaloriesOver, colours);
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(
            QRect(plot.left() + i * slotWidth, plot.bottom() + 2, slotWidth, Room.Bottom - 2),
            Qt::AlignHCenter | Qt::AlignTop,
            // Under the bar, where no line of the plot can cross it.
            line.CaloriesOver ? ShortName(line.Name) + QString::fromUtf8(" \u25B2")
                              : ShortName(line.Name));

        // The day's percent fat: a dot, or a triangle when over its goal.
        const QPointF mark(left + barWidth / 2.0, yOfPercent(ShownNumber(line.Shown.PercentFat)));
        painter.setPen(QPen(colours.color(QPalette::Text), 1.5));
        painter.setBrush(colours.color(QPalette::Base));
        if (line.PercentFatOver) {
            QPainterPath triangle;
            triangle.moveTo(mark + QPointF(0, -MarkSize - 1));
            triangle.lineTo(mark + QPointF(MarkSize + 1, MarkSize));
            triangle.lineTo(mark + QPointF(-MarkSize - 1, MarkSize));
            triangle.closeSubpath();
            painter.setBrush(colours.color(QPalette::Text));
            painter.drawPath(triangle);
        } else {
            painter.drawEllipse(mark, MarkSize, MarkSize);
        }
        // Put back so that the mark's fill does not carry over to what is drawn next.
        painter.setBrush(Qt::NoBrush);
    }

    // The goals across the plot; a goal of 0 is none.
    if (goals_.Calories != 0) {
        platform::DrawGoalLine(painter, scale, goals_.Calories, QString::number(goals_.Calories),
                               Qt::DashLine, colours);
    }
    if (goals_.PercentFat != 0) {
        // Goes through the same conversion as the marks, so a mark and the goal line can be
        // compared by eye.
        const int y = static_cast<int>(yOfPercent(goals_.PercentFat));
        painter.setPen(QPen(colours.color(QPalette::Text), 1, Qt::DotLine));
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.drawText(
            QRect(plot.right() + 4, y - metrics.height() / 2, Room.Right - 4, metrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter,
            QString::number(goals_.PercentFat) + QLatin1Char('%'));
    }
}

} // namespace planner
