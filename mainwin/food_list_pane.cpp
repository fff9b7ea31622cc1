#include "mainwin/food_list_pane.h"

#include "platform/window/control_id.h"
#include "platform/window/fixed_font.h"
#include "resources/command_ids.h"
#include "resources/main_window_layout.h"

#include <QGlyphRun>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <utility>

namespace mainwin {
namespace {

/// The pane's scroll bar keeps the keyboard focus: letters jump in the list,
/// the arrow, page, Home and End keys move the selection.
class FoodScrollBar : public QScrollBar {
public:
    FoodScrollBar(std::function<void(char)> onLetter, QWidget* parent)
        : QScrollBar(Qt::Vertical, parent), onLetter_(std::move(onLetter)) {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        // A letter held with Ctrl or Alt is a shortcut or a menu's, not a jump.
        const bool chord = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0;
        if (key >= Qt::Key_A && key <= Qt::Key_Z && !chord) {
            onLetter_(static_cast<char>('A' + (key - Qt::Key_A)));
            return;
        }
        switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            triggerAction(SliderSingleStepSub);
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            triggerAction(SliderSingleStepAdd);
            break;
        case Qt::Key_PageUp:
            triggerAction(SliderPageStepSub);
            break;
        case Qt::Key_PageDown:
            triggerAction(SliderPageStepAdd);
            break;
        case Qt::Key_Home:
            triggerAction(SliderToMinimum);
            break;
        case Qt::Key_End:
            triggerAction(SliderToMaximum);
            break;
        default:
            QScrollBar::keyPressEvent(event);
        }
    }

private:
    std::function<void(char)> onLetter_;
};

constexpr int RowChars = static_cast<int>(nutrition::FoodItem::RowLength);

QRect RowBand(int row, const QFontMetrics& metrics) {
    // The selection shows as an inverted strip exactly as wide as a row's
    // characters and as tall as the font's cell.
    return {PaneSelection::TextLeft, PaneSelection::TextTop + PaneSelection::RowHeight * row,
            platform::FixedCharWidth * RowChars, metrics.height()};
}

void DrawRowText(QPainter& painter, const QRawFont& font, std::string_view characters, int row,
                 const QFontMetrics& metrics) {
    const int baseline = PaneSelection::TextTop + PaneSelection::RowHeight * row + metrics.ascent();
    // One glyph per 8-pixel cell, whatever advance the font engine rounds
    // to, so the columns line up and stay clear of the scroll bar. The row
    // goes out as one run of glyphs: drawing character by character would
    // lay out each one as a text of its own.
    const QList<quint32> indexes =
        font.glyphIndexesForString(QString::fromLatin1(characters.data(), RowChars));
    std::array<quint32, RowChars> glyphs{};
    std::array<QPointF, RowChars> positions{};
    int count = 0;
    for (int column = 0; column < RowChars && column < indexes.size(); ++column) {
        const char c = characters[static_cast<std::size_t>(column)];
        // Blanks, zeros and characters the font has no glyph for draw nothing.
        const quint32 glyph = indexes[column];
        if (c != ' ' && c != '\0' && glyph != 0) {
            glyphs[static_cast<std::size_t>(count)] = glyph;
            positions[static_cast<std::size_t>(count)] =
                QPointF(platform::FixedCharWidth * column, 0);
            ++count;
        }
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setRawData(glyphs.data(), positions.data(), count);
    painter.drawGlyphRun(QPointF(PaneSelection::TextLeft, baseline), run);
}

QColor Inverted(const QColor& color) {
    return QColor(255 - color.red(), 255 - color.green(), 255 - color.blue());
}

} // namespace

FoodListPane::FoodListPane(const nutrition::FoodList& foods, PaneSelection& selection,
                           QWidget* parent)
    : QWidget(parent), foods_(foods), selection_(selection),
      scrollBar_(new FoodScrollBar([this](char letter) { OnLetter(letter); }, this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    const resources::Rect bar = resources::FoodScrollBarRect;
    scrollBar_->setGeometry(bar.X, bar.Y, bar.Width, bar.Height);
    platform::SetControlId(scrollBar_, resources::IdFoodScrollBar);
    scrollBar_->setSingleStep(1);
    scrollBar_->setPageStep(PaneSelection::Rows);
    connect(scrollBar_, &QScrollBar::valueChanged, this, &FoodListPane::OnScrollBarMoved);
    ResetRange();
}

void FoodListPane::ResetRange() {
    const QSignalBlocker block(scrollBar_);
    scrollBar_->setRange(0, std::max(foods_.Count() - 1, 0));
    MoveThumb();
    emit ListChanged();
}

void FoodListPane::MoveThumb() {
    if (scrollBar_->value() != selection_.SelectedIndex) {
        const QSignalBlocker block(scrollBar_);
        scrollBar_->setValue(selection_.SelectedIndex);
    }
}

void FoodListPane::RepaintNow() {
    selection_.ApplyTopRowRule(foods_.Count());
    MoveThumb();
    repaint();
    emit SelectionShown();
}

void FoodListPane::SelectIndex(int index) {
    selection_.Select(index, foods_.Count());
    RepaintNow();
}

void FoodListPane::ShowAtTop(int index) {
    selection_.Select(index, foods_.Count());
    selection_.TopRow = selection_.SelectedIndex;
    RepaintNow();
}

void FoodListPane::OnScrollBarMoved(int position) {
    SelectIndex(position);
    scrollBar_->setFocus();
}

void FoodListPane::OnLetter(char letter) {
    selection_.LetterJump(letter, foods_);
    RepaintNow();
}

void FoodListPane::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Base);
    const QColor text = palette().color(QPalette::Text);
    painter.fillRect(rect(), background);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    painter.setFont(platform::FixedFont());
    const QFontMetrics metrics(painter.font());
    if (!rowFont_.isValid()) {
        rowFont_ = QRawFont::fromFont(painter.font());
    }
    selection_.ApplyTopRowRule(foods_.Count());
    MoveThumb();
    const int rows = std::clamp(foods_.Count() - selection_.TopRow, 0, PaneSelection::Rows);
    const int selectedRow = selection_.SelectedIndex - selection_.TopRow;

    // Each row is an opaque band as tall as the font's cell, taller than the
    // 14 pixels between rows, so the tails of g, j, p, q and y reach into the
    // band below. Painting band and text row by row would cover each row's
    // tails with the next band: every band comes first (the ordinary ones
    // are the background already painted), then every text, which shows
    // inverted wherever it lies on the selected band, be it that row's own
    // tails or the tails of the row above.
    QRect selectedBand;
    if (selectedRow >= 0 && selectedRow < rows) {
        selectedBand = RowBand(selectedRow, metrics);
        painter.fillRect(selectedBand, Inverted(background));
    }
    painter.setClipRegion(QRegion(rect()).subtracted(selectedBand));
    painter.setPen(text);
    for (int row = 0; row < rows; ++row) {
        DrawRowText(painter, rowFont_, foods_.At(selection_.TopRow + row).Row(), row, metrics);
    }
    if (!selectedBand.isEmpty()) {
        painter.setClipRect(selectedBand);
        painter.setPen(Inverted(text));
        for (int row = std::max(selectedRow - 1, 0); row <= std::min(selectedRow + 1, rows - 1);
             ++row) {
            DrawRowText(painter, rowFont_, foods_.At(selection_.TopRow + row).Row(), row, metrics);
        }
    }
}

void FoodListPane::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    selection_.SelectAt(event->position().toPoint().y(), foods_.Count());
    RepaintNow();
    scrollBar_->setFocus();
}

void FoodListPane::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit DoubleClicked();
    }
}

} // namespace mainwin
