#pragma once

namespace mainwin {

class FoodListPane;

/// Lets screen readers see pane as a list named after the pane, with one item
/// per food of the table, made only when a reader asks for it, and makes the
/// food under the keyboard the one a reader speaks when the list takes the
/// focus. The pane calls it when it is made.
void AttachFoodListAccessibility(FoodListPane& pane);

/// Tells a listening screen reader that the selected food is now the one at
/// the pane's selected index (a selection and a focus event for its item).
/// Does nothing while no reader listens.
void AnnounceSelectedFood(FoodListPane& pane);

/// Forgets the items of foods that the list no longer holds: called after
/// foods were added or deleted.
void FoodListChanged(FoodListPane& pane);

} // namespace mainwin
