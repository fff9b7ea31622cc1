#pragma once

namespace planner {

class MealPlanner;

/// Clear Menu: every meal of the week, and the open one, is emptied (counts
/// and values 0, name bytes kept); an open meal window stays open, empty.
void ClearMenu(MealPlanner& planner);

/// Load Menu: asks for a menu file and takes the whole week from it. A file
/// shorter than a week empties the meals it does not hold completely. An
/// open meal window is closed and reopened on its slot as loaded. A file
/// that cannot be opened is reported and changes nothing, the open meal
/// window included.
void LoadMenu(MealPlanner& planner);

/// Store Menu: asks for a menu file and writes the week's 28 meals to it as
/// they are in memory (an open meal window's changes are not in them until
/// it closes). A file that cannot be written is reported and an existing
/// one is left as it was.
void StoreMenu(MealPlanner& planner);

} // namespace planner
