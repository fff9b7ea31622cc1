/*
 * Paints the week in two steps: LayOutMenuPage works out every line and text in device pixels,
 * then the drawing functions carry out that list without placing cells themselves. Lines go first,
 * so texts lie on top of them. Only here are fonts made and texts measured, against the painter's
 * own device, because centring and baselines depend on real font metrics.
 */
#include "planner/menu_page.h"

#include "planner/menu_page_layout.h"
#include "platform/window/cell_height_font.h"
#include "resources/menu_printout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <array>

namespace planner {
namespace {

QFont PageFontOf(const resources::PrintoutFont& font, const MenuPageMeasures& measures,
                 QPaintDevice* device) {
    // A Height of 0 means the font follows the page: BodyHeight is a fraction of the day row's
    // height.
    const int height = font.Height != 0 ? font.Height : measures.BodyHeight;
    return platform::CellHeightFont(QString::fromLatin1(font.Face), height, font.Weight,
                                    font.FixedPitch, device);
}

void DrawLines(QPainter& painter, const std::vector<PageLine>& lines) {
    QPen pen(Qt::black);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    for (const PageLine& line : lines) {
        // The painter keeps its own copy of the pen, so a new width counts only once setPen is
        // called again.
        pen.setWidth(line.PenWidth);
        painter.setPen(pen);
        painter.drawLine(line.X1, line.Y1, line.X2, line.Y2);
    }
}

void DrawTexts(QPainter& painter, const MenuPage& page) {
    QPaintDevice* device = painter.device();
    // PageFont's values index this array, so its order must match theirs.
    const std::array<QFont, 3> fonts{
        PageFontOf(resources::TitleFont, page.Measures, device),
        PageFontOf(resources::HeadingFont, page.Measures, device),
        PageFontOf(resources::BodyFont, page.Measures, device),
    };
    painter.setPen(QPen(Qt::black));
    PageFont current = PageFont::Title;
    painter.setFont(fonts[0]);
    QFontMetrics metrics = painter.fontMetrics();
    for (const PageText& text : page.Texts) {
        if (text.Font != current) {
            current = text.Font;
            painter.setFont(fonts[static_cast<std::size_t>(current)]);
            // Metrics describe the font they were taken from; stale ones would misplace centred
            // texts and baselines.
            metrics = painter.fontMetrics();
        }
        if (text.Clip) {
            const PageBox& box = *text.Clip;
            // Right and Bottom are exclusive: a box from 150 to 650 clips to columns 150..649.
            painter.setClipRect(
                QRect(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top));
        } else {
            // The previous text's clip would otherwise still apply.
            painter.setClipping(false);
        }
        const QString shown = QString::fromLatin1(text.Text);
        const int x = text.Centred ? text.X - metrics.horizontalAdvance(shown) / 2 : text.X;
        // The page places a text by the top of its cell; Qt by its baseline.
        painter.drawText(x, text.Y + metrics.ascent(), shown);
    }
}

} // namespace

void DrawMenuPage(QPainter& painter, int width, int height, std::string_view menuTitle,
                  nutrition::WeeklyMenu& week) {
    const MenuPage page = LayOutMenuPage(width, height, menuTitle, week);
    painter.save();
    // One unit is one device pixel, counted from the printable area.
    painter.resetTransform();
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawLines(painter, page.Lines);
    DrawTexts(painter, page);
    painter.setClipping(false);
    painter.restore();
}

} // namespace planner
