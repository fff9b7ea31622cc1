/*
 * Draws the shared parts of a bar chart with QPainter. A ChartScale comes first: it fixes the plot
 * inside the label room and turns values into pixel heights. The axis and goal lines read that
 * scale, while DrawBar takes a finished rectangle, which lines up with them when the caller
 * derives it from YOf.
 */
#include "platform/window/bar_chart.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace platform {
namespace {

constexpr double Headroom = 1.15;
// Between a label and the plot's edge.
constexpr int LabelGap = 4;

// A line's worth of label at the left of the plot, centred on height y.
QRect LeftLabel(const ChartScale& scale, const QFontMetrics& metrics, int y) {
    return {0, y - metrics.height() / 2, scale.Room().Left - LabelGap, metrics.height()};
}

} // namespace

// The floor of 1 keeps YOf from dividing by zero when highest is 0.
ChartScale::ChartScale(const QRect& area, const ChartRoom& room, double highest)
    : plot_(area.adjusted(room.Left, room.Top, -room.Right, -room.Bottom)), room_(room),
      top_(std::max(highest * Headroom, 1.0)) {}

double ChartScale::YOf(double value) const {
    // Pixel y grows downwards, hence the subtraction: highest 50 gives a top near 57.5, so 50
    // stands about 87 % up the plot.
    return plot_.bottom() - std::clamp(value / top_, 0.0, 1.0) * plot_.height();
}

void DrawValueScale(QPainter& painter, const ChartScale& scale, const QPalette& colours,
                    int decimals) {
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect& plot = scale.Plot();
    painter.setPen(colours.color(QPalette::Text));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    // Without decimals the cast drops the fraction: 57.5 reads 57.
    painter.drawText(LeftLabel(scale, metrics, plot.top()), Qt::AlignRight | Qt::AlignVCenter,
                     decimals <= 0 ? QString::number(static_cast<long long>(scale.Top()))
                                   : QString::number(scale.Top(), 'f', decimals));
    painter.drawText(LeftLabel(scale, metrics, plot.bottom()), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("0"));
}

void DrawBar(QPainter& painter, const QRect& bar, const QColor& fill, bool hatched,
             const QPalette& colours) {
    painter.fillRect(bar, fill);
    if (hatched) {
        painter.fillRect(bar, QBrush(colours.color(QPalette::Base), Qt::BDiagPattern));
    }
}

void DrawGoalLine(QPainter& painter, const ChartScale& scale, double value, const QString& label,
                  Qt::PenStyle style, const QPalette& colours) {
    // A value above Top is clamped to the plot's upper edge, though label keeps the caller's text.
    const int y = static_cast<int>(scale.YOf(value));
    const QRect& plot = scale.Plot();
    painter.setPen(QPen(colours.color(QPalette::Text), 2, style));
    painter.drawLine(plot.left(), y, plot.right(), y);
    painter.drawText(LeftLabel(scale, painter.fontMetrics(), y), Qt::AlignRight | Qt::AlignVCenter,
                     label);
}

} // namespace platform
