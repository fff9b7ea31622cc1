/*
 * Paints one trend as bars, an average line and goal lines. Show copies the trend and asks for a
 * repaint; no geometry is kept, so each paint works it out again from the widget's present size.
 * XOfDay places days across the plot, Highest fixes the vertical scale, and BarRect joins the two,
 * for painting as well as for callers asking where a bar lies.
 */
#include "trendswin/trend_chart.h"

#include "nutrition/nutrient_table.h"
#include "platform/window/bar_chart.h"
#include "resources/trends_strings.h"
#include "trendswin/trend_words.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace trendswin {
namespace {

// The top margin holds the nutrient's name, the bottom one the ticks and date labels.
constexpr platform::ChartRoom Room{60, 16, 22, 24};
// Upper limit of a triangle's half width, in pixels; bars narrower than twice this get a smaller
// one.
constexpr double MarkSize = 5.0;
// A bar fills this share of its slot, so neighbours stand apart.
constexpr double BarShare = 0.7;
// Date labels under the bars stand at least this far apart.
constexpr int LabelSpacing = 56;

// Stored values are whole thousandths: 2350000 becomes 2350.0 for the scale.
double UnitsOf(nutrition::Thousandths value) {
    return static_cast<double>(value) / 1000.0;
}

int DecimalsOf(int number) {
    const nutrition::NutrientDefinition* nutrient = nutrition::FindNutrient(number);
    return nutrient != nullptr ? nutrient->Decimals : 0;
}

// A triangle whose tip is at tip, pointing up or down.
QPainterPath Triangle(QPointF tip, double half, bool up) {
    // Widget y grows downwards, so a positive rise puts the base below the tip and the triangle
    // points up. With half 5 it is 10 pixels wide and 10 high.
    const double rise = up ? 2 * half : -2 * half;
    QPainterPath path;
    path.moveTo(tip);
    path.lineTo(tip + QPointF(half, rise));
    path.lineTo(tip + QPointF(-half, rise));
    path.closeSubpath();
    return path;
}

} // namespace

TrendChart::TrendChart(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(200);
}

void TrendChart::Show(const diary::Trend& trend, int number) {
    trend_ = trend;
    number_ = number;
    setAccessibleName(QString::fromUtf8(resources::TrendsChartName).arg(NutrientWords(number)));
    update();
}

QSize TrendChart::sizeHint() const {
    return {560, 280};
}

QSize TrendChart::minimumSizeHint() const {
    return {320, 200};
}

// Takes in means, averages and goal bounds alike, so that a goal of 2000 still fits on the scale
// when no bar passes 1500. With nothing to draw it is 0.
double TrendChart::Highest() const {
    double highest = 0;
    for (const diary::TrendBar& bar : trend_.Bars) {
        if (bar.Days.Mean) {
            highest = std::max(highest, UnitsOf(bar.Days.Mean->Known));
        }
    }
    for (const diary::DayAverage& day : trend_.Averages) {
        if (day.Average) {
            highest = std::max(highest, UnitsOf(day.Average->Known));
        }
    }
    for (const auto& bound : {trend_.Goal.Least, trend_.Goal.Most}) {
        if (bound) {
            highest = std::max(highest, UnitsOf(*bound));
        }
    }
    return highest;
}

// Days lie side by side across the plot, so a week cut short by the range
// is a narrower bar, and the average's line passes over the bars of its days.
double TrendChart::XOfDay(diary::Date day) const {
    // Only the plot's horizontal extent is used here, so the highest value can be 0.
    const platform::ChartScale scale(rect(), Room, 0);
    // Both ends count: the 1st to the 7th is 7 days. On a plot 700 pixels wide the 3rd then starts
    // 200 pixels in, and the day after the last falls on the right edge, which BarRect needs.
    const int days = trend_.Range.Last.Days - trend_.Range.First.Days + 1;
    return scale.Plot().left() + static_cast<double>(day.Days - trend_.Range.First.Days) *
                                     scale.Plot().width() / std::max(days, 1);
}

QRect TrendChart::BarRect(std::size_t bar) const {
    const diary::TrendBar& shown = trend_.Bars[bar];
    if (!shown.Days.Mean) {
        return {};
    }
    const platform::ChartScale scale(rect(), Room, Highest());
    const double left = XOfDay(shown.Days.First);
    const double right = XOfDay(diary::Date{shown.Days.Last.Days + 1});
    // Half of the unfilled share goes on each side: a slot of 100 pixels leaves 15 left and right
    // of a bar of 70.
    const double gap = (right - left) * (1 - BarShare) / 2;
    const int top = static_cast<int>(scale.YOf(UnitsOf(shown.Days.Mean->Known)));
    const int barLeft = static_cast<int>(left + gap);
    // At least one pixel each way, since paintEvent skips an empty rectangle: a logged day with a
    // mean of 0, or a day in a very long range, would otherwise vanish.
    const int width = std::max(1, static_cast<int>(right - gap) - barLeft);
    return {barLeft, top, width, std::max(1, scale.Plot().bottom() - top)};
}

void TrendChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.base());
    if (trend_.Bars.empty()) {
        return;
    }
    const platform::ChartScale scale(rect(), Room, Highest());
    const QRect& plot = scale.Plot();
    const int decimals = DecimalsOf(number_);
    platform::DrawValueScale(painter, scale, colours, std::min(decimals, 2));
    painter.drawText(QRect(0, 0, width(), Room.Top), Qt::AlignCenter, NutrientWords(number_));

    // The bars, their marks, and a date under every few of them.
    int lastLabelRight = plot.left() - LabelSpacing;
    for (std::size_t i = 0; i < trend_.Bars.size(); ++i) {
        const diary::TrendBar& bar = trend_.Bars[i];
        const QRect drawn = BarRect(i);
        if (!drawn.isEmpty()) {
            const bool over = bar.Mark == goals::GoalMark::Over;
            platform::DrawBar(painter, drawn, colours.color(QPalette::Highlight), over, colours);
            if (bar.Mark != goals::GoalMark::Within) {
                // A bar 6 pixels wide gets half 3, one of 30 is held to 5, and one of 2 is raised
                // to 2.
                const double half = std::clamp(drawn.width() / 2.0, 2.0, MarkSize);
                const QPointF above(drawn.center().x() + 0.5, drawn.top() - 2.0);
                painter.setPen(Qt::NoPen);
                painter.setBrush(colours.color(QPalette::Text));
                // The upward tip is lifted by the triangle's height, so both kinds fill the same
                // band, ending 2 pixels above the bar.
                painter.drawPath(over ? Triangle(above - QPointF(0, 2 * half), half, true)
                                      : Triangle(above, half, false));
                // The average's path is drawn later with this painter, and a brush left set would
                // fill the area under it.
                painter.setBrush(Qt::NoBrush);
            }
        }
        const int x = static_cast<int>(XOfDay(bar.Days.First));
        // After a label at x the next may start no sooner than x + 70, its 56 pixels plus a
        // quarter: with slots of 20 pixels every fourth bar is dated. A label that would run past
        // the right margin is left out. Bars without a logged day are dated too.
        if (x - lastLabelRight >= LabelSpacing / 4 &&
            x + LabelSpacing <= plot.right() + Room.Right) {
            painter.setPen(colours.color(QPalette::Text));
            painter.drawLine(x, plot.bottom(), x, plot.bottom() + 3);
            painter.drawText(QRect(x, plot.bottom() + 3, LabelSpacing, Room.Bottom - 3),
                             Qt::AlignLeft | Qt::AlignTop, ShortDateWords(bar.Days.First));
            lastLabelRight = x + LabelSpacing;
        }
    }

    // The 7-day average through the middle of each day, broken where no
    // day of the seven is logged.
    painter.setPen(QPen(colours.color(QPalette::Text), 2, Qt::SolidLine));
    // Days are equally wide, so the first one's width serves for them all.
    const double halfDay =
        (XOfDay(diary::Date{trend_.Range.First.Days + 1}) - XOfDay(trend_.Range.First)) / 2;
    QPainterPath line;
    bool drawing = false;
    for (const diary::DayAverage& day : trend_.Averages) {
        if (!day.Average) {
            drawing = false;
            continue;
        }
        const QPointF point(XOfDay(day.Day) + halfDay, scale.YOf(UnitsOf(day.Average->Known)));
        if (drawing) {
            line.lineTo(point);
        } else {
            // Starting anew after a gap keeps the line from bridging days that have no average.
            line.moveTo(point);
            drawing = true;
        }
    }
    painter.drawPath(line);

    for (const auto& bound : {trend_.Goal.Least, trend_.Goal.Most}) {
        if (bound) {
            platform::DrawGoalLine(painter, scale, UnitsOf(*bound),
                                   QString::fromStdString(nutrition::ShownText(*bound, decimals)),
                                   Qt::DashLine, colours);
        }
    }
}

} // namespace trendswin
