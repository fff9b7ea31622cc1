/*
 * Moves the food selection and scrolls the pane to follow it: clicks and typed letters end in
 * Select, which clamps the index and then corrects TopRow.
 */
#include "mainwin/pane_selection.h"

#include <algorithm>

namespace mainwin {

void PaneSelection::ApplyTopRowRule(int count) {
    if (SelectedIndex < TopRow || SelectedIndex > TopRow + Rows - 1) {
        TopRow = SelectedIndex;
    }
    // With 20 foods and food 17 chosen from TopRow 0, TopRow becomes 17 above and 5 here, so foods
    // 5 to 19 show.
    if (TopRow + Rows - 1 > count - 1) {
        TopRow = count - Rows;
    }
    // Fewer than fifteen foods make count - Rows negative: 10 foods give -5, raised to 0.
    TopRow = std::max(TopRow, 0);
}

void PaneSelection::Select(int index, int count) {
    SelectedIndex = std::clamp(index, 0, std::max(count - 1, 0));
    ApplyTopRowRule(count);
}

void PaneSelection::SelectAt(int y, int count) {
    const int row = y < TextTop ? 0 : (y - TextTop) / RowHeight;
    Select(TopRow + row, count);
}

bool PaneSelection::LetterJump(char key, const nutrition::FoodList& foods) {
    char letter = key;
    if (letter >= 'a' && letter <= 'z') {
        letter = static_cast<char>(letter - 'a' + 'A');
    }
    if (letter < 'A' || letter > 'Z') {
        return false;
    }
    const char searchKey[] = {letter, '\0'};
    Select(foods.Search({searchKey, 2}).Index, foods.Count());
    return true;
}

const nutrition::FoodItem* PaneSelection::SelectedItem(const nutrition::FoodList& foods) const {
    if (SelectedIndex < 0 || SelectedIndex >= foods.Count()) {
        return nullptr;
    }
    return &foods.At(SelectedIndex);
}

} // namespace mainwin
