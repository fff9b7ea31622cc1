#include "planner/week_chart.h"

#include "resources/week_summary_strings.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace planner {
namespace {

// Room for the scales' labels around the plot, in pixels.
constexpr int LeftRoom = 52;
constexpr int RightRoom = 44;
constexpr int TopRoom = 22;
constexpr int BottomRoom = 24;
constexpr int MarkSize = 5;
constexpr double PercentScale = 100.0;
// The calories scale reaches a little above the highest bar or goal.
constexpr double Headroom = 1.15;

QString ShortName(const std::string& name) {
    return QString::fromLatin1(name.substr(0, 3).c_str());
}

} // namespace

WeekChart::WeekChart(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QString::fromLatin1(resources::ChartName));
    setMinimumHeight(180);
}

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
    const QRect plot = rect().adjusted(LeftRoom, TopRoom, -RightRoom, -BottomRoom);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.base());
    const QFontMetrics metrics = fontMetrics();

    double top = goals_.Calories;
    for (const SummaryLine& line : summary_) {
        top = std::max(top, static_cast<double>(line.Sums.Calories));
    }
    top = std::max(top * Headroom, 1.0);
    const auto yOfCalories = [&](double calories) {
        return plot.bottom() - std::clamp(calories / top, 0.0, 1.0) * plot.height();
    };
    const auto yOfPercent = [&](double percent) {
        return plot.bottom() - std::clamp(percent / PercentScale, 0.0, 1.0) * plot.height();
    };

    // The scales: calories at the left, percent fat at the right.
    painter.setPen(colours.color(QPalette::Text));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawText(QRect(0, plot.top() - metrics.height() / 2, LeftRoom - 4, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(static_cast<int>(top)));
    painter.drawText(QRect(0, plot.bottom() - metrics.height() / 2, LeftRoom - 4, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    painter.drawText(
        QRect(plot.right() + 4, plot.top() - metrics.height() / 2, RightRoom - 4, metrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("100%"));
    painter.drawText(QRect(0, 0, width(), TopRoom), Qt::AlignCenter,
                     QString::fromLatin1(resources::ChartName));

    const int bars = static_cast<int>(summary_.size());
    const int slotWidth = plot.width() / bars;
    const int barWidth = slotWidth * 3 / 5;
    for (int i = 0; i < bars; ++i) {
        const SummaryLine& line = summary_[static_cast<std::size_t>(i)];
        const int left = plot.left() + i * slotWidth + (slotWidth - barWidth) / 2;
        const int barTop = static_cast<int>(yOfCalories(line.Sums.Calories));
        const QRect bar(left, barTop, barWidth, plot.bottom() - barTop);
        // The average stands apart in a colour of its own.
        const QColor fill =
            i + 1 == bars ? colours.color(QPalette::Mid) : colours.color(QPalette::Highlight);
        painter.fillRect(bar, fill);
        if (line.CaloriesOver) {
            painter.fillRect(bar, QBrush(colours.color(QPalette::Base), Qt::BDiagPattern));
        }
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(
            QRect(plot.left() + i * slotWidth, plot.bottom() + 2, slotWidth, BottomRoom - 2),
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
        painter.setBrush(Qt::NoBrush);
    }

    // The goals across the plot; a goal of 0 is none.
    if (goals_.Calories != 0) {
        const int y = static_cast<int>(yOfCalories(goals_.Calories));
        painter.setPen(QPen(colours.color(QPalette::Text), 2, Qt::DashLine));
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.drawText(QRect(0, y - metrics.height() / 2, LeftRoom - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(goals_.Calories));
    }
    if (goals_.PercentFat != 0) {
        const int y = static_cast<int>(yOfPercent(goals_.PercentFat));
        painter.setPen(QPen(colours.color(QPalette::Text), 1, Qt::DotLine));
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.drawText(
            QRect(plot.right() + 4, y - metrics.height() / 2, RightRoom - 4, metrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter,
            QString::number(goals_.PercentFat) + QLatin1Char('%'));
    }
}

} // namespace planner
