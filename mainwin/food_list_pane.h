#pragma once

#include "mainwin/pane_selection.h"
#include "nutrition/food_list.h"

#include <QRawFont>
#include <QWidget>

class QScrollBar;

namespace mainwin {

/// The food list: fifteen rows of the food table in a fixed-pitch font with
/// the selected food inverted, and a scroll bar whose position is the
/// selected index. Keys typed on the scroll bar move the selection; a letter
/// jumps to the first food starting with it.
class FoodListPane : public QWidget {
    Q_OBJECT
public:
    FoodListPane(const nutrition::FoodList& foods, PaneSelection& selection, QWidget* parent);

    QScrollBar* ScrollBar() const { return scrollBar_; }
    const nutrition::FoodList& Foods() const { return foods_; }
    const PaneSelection& Selection() const { return selection_; }

    /// Makes the scroll range 0..Count-1 and moves the thumb to the
    /// selection; called whenever the list has changed.
    void ResetRange();

    /// Applies the top-row rule, moves the thumb and paints at once, so that
    /// the pane shows the selection before the caller goes on.
    void RepaintNow();

    /// Selects the food at index (kept within the list) and repaints.
    void SelectIndex(int index);

    /// Selects the food at index and puts it in the first row (the last
    /// fifteen foods still fill the pane near the end of the list), then
    /// repaints: how a food just added, edited or taken out of a meal is shown.
    void ShowAtTop(int index);

signals:
    /// A double click on a row: the main window runs Add.
    void DoubleClicked();
    /// The pane has just painted the selection the caller set (a listening
    /// screen reader then speaks it).
    void SelectionShown();
    /// The scroll range was made anew after the list may have changed in
    /// length.
    void ListChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void OnScrollBarMoved(int position);
    void OnLetter(char letter);
    void MoveThumb();

    const nutrition::FoodList& foods_;
    PaneSelection& selection_;
    QScrollBar* scrollBar_;
    /// The list font's glyphs, taken at the first paint.
    QRawFont rowFont_;
};

} // namespace mainwin
