#pragma once

namespace mainwin {

class FoodListPane;

/// Lets screen readers see pane as a list named by the pane's title (its
/// window title, never shown), with one item per food of the table, each made
/// only when a reader asks for it, and makes the food under the keyboard the
/// one a reader speaks when the list takes the focus. The list is the pane's
/// scroll bar, which holds the keyboard: a reader told of the focus hears of
/// the list, never of a scroll bar. The pane calls it when it is made.
void AttachFoodListAccessibility(FoodListPane& pane);

/// Tells a listening screen reader that the selected food is now the one at
/// the pane's selected index: a selection event for its item, and a focus
/// event while the keyboard is on the list. Sends nothing while no reader
/// runs.
void AnnounceSelectedFood(FoodListPane& pane);

/// Forgets the items of foods that the list no longer holds: called after
/// foods were added or deleted.
void FoodListChanged(FoodListPane& pane);

/// How many foods' items exist: each is made when a reader first asks for
/// it, so that a long list costs nothing until then.
int MadeFoodItems(const FoodListPane& pane);

} // namespace mainwin
