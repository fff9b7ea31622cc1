#pragma once

#include "nutrition/food_list.h"

namespace mainwin {

/// Which food of the list is selected and which one stands in the pane's
/// first row. The pane shows fifteen rows, 14 pixels apart; the selection is
/// always one of them.
struct PaneSelection {
    static constexpr int Rows = 15;
    static constexpr int RowHeight = 14;
    /// Where the first row's text starts in the pane.
    static constexpr int TextLeft = 5;
    static constexpr int TextTop = 5;

    int TopRow = 0;
    int SelectedIndex = 0;

    /// Keeps the selection on screen: a selection above or below the rows
    /// shown becomes the first row, but the last fifteen foods fill the pane
    /// near the end of the list.
    void ApplyTopRowRule(int count);

    /// Selects index, kept within 0..count-1 (0 for an empty list), and
    /// applies the top-row rule.
    void Select(int index, int count);

    /// Selects the row under a click at pane height y: a click above the
    /// first row counts as row 0, one just below the last gives the food
    /// after it.
    void SelectAt(int y, int count);

    /// Typing a letter selects the first food whose name starts with it or
    /// a later letter (the last food when none does). Returns false for a key
    /// that is not a letter a-z or A-Z; nothing changes then.
    bool LetterJump(char key, const nutrition::FoodList& foods);

    /// The selected food, or null while the list is empty.
    const nutrition::FoodItem* SelectedItem(const nutrition::FoodList& foods) const;
};

} // namespace mainwin
