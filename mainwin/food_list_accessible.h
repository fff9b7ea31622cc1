#pragma once

namespace mainwin {

class FoodListPane;

/// Lets screen readers see pane as a list named by the pane's title (its
/// window title, never shown), with one item per food of the table, each made
/// only when a reader asks for it, and makes the food under the keyboard the
/// one a reader speaks when the list takes the focus. The list is the pane's
/// scroll bar, which holds the keyboard: a reader told of the focus hears of
/// the list, never of a scroll bar. Listens to the pane from then on: the
/// selection it shows is announced, and a list changed in length forgets
/// the items past its end. Called once the pane is made.
void AttachFoodListAccessibility(FoodListPane& pane);

/// How many foods' items exist: each is made when a reader first asks for
/// it, so that a long list costs nothing until then.
int MadeFoodItems(const FoodListPane& pane);

} // namespace mainwin
