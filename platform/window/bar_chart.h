#pragma once

// What the program's bar charts share: a plot inside room for its labels, a
// value scale from 0 a little above the highest value, bars that a hatch
// marks past their goal (so that more than colour tells them), and a goal's
// line across the plot with its value at the left.

#include <QColor>
#include <QRect>
#include <QString>

#include <Qt>

class QPainter;
class QPalette;

namespace platform {

/// Room around a chart's plot, in pixels: the value scale's labels at the
/// left, the chart's title above, the bars' names below.
struct ChartRoom {
    int Left = 52;
    int Right = 44;
    int Top = 22;
    int Bottom = 24;
};

/// Values from 0 to a top a little above the highest one shown, over the
/// plot of a chart's area.
class ChartScale {
public:
    /// A scale over area less room, reaching 15 % above highest (at least 1,
    /// so an empty chart has a scale).
    ChartScale(const QRect& area, const ChartRoom& room, double highest);

    const QRect& Plot() const { return plot_; }
    const ChartRoom& Room() const { return room_; }
    double Top() const { return top_; }
    /// The height of value in the plot, held to 0..Top.
    double YOf(double value) const;

private:
    QRect plot_;
    ChartRoom room_;
    double top_;
};

/// The base line, and the labels 0 and the top (cut to decimals digits after
/// the point) at the left of the plot.
void DrawValueScale(QPainter& painter, const ChartScale& scale, const QPalette& colours,
                    int decimals = 0);

/// A bar filled with fill, hatched across when hatched.
void DrawBar(QPainter& painter, const QRect& bar, const QColor& fill, bool hatched,
             const QPalette& colours);

/// A goal's line across the plot at value, drawn in style, with label at
/// the left of the plot.
void DrawGoalLine(QPainter& painter, const ChartScale& scale, double value, const QString& label,
                  Qt::PenStyle style, const QPalette& colours);

} // namespace platform
