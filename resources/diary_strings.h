#pragma once

namespace resources {

/// The diary refuses a typed amount with one of these texts, in the manner
/// of the food item dialogs, and gives the amount field back its focus.
inline constexpr const char* MsgAmountNotANumber =
    "The amount is not a number. Type it with a point, such as 1.5 or 0.25.";
inline constexpr const char* MsgAmountZero =
    "The amount is 0. Type how much was eaten, or cancel to log nothing.";
inline constexpr const char* MsgAmountNegative = "The amount cannot be less than 0.";
inline constexpr const char* MsgAmountTooManyDecimals =
    "The amount has more than three digits after the point.";
inline constexpr const char* MsgAmountTooManyServings =
    "The amount is more than 1000 servings. Type 0.001 to 1000 servings.";
inline constexpr const char* MsgAmountTooManyGrams =
    "The amount is more than 100,000 g. Type 0.1 to 100,000 g.";
inline constexpr const char* MsgAmountTooFewGrams =
    "The amount is less than 0.1 g. Type 0.1 to 100,000 g.";
inline constexpr const char* MsgAmountGramsNotKnown =
    "The weight of a serving of this food is not known, so its amount can only be given in "
    "servings.";

/// What a screen reader says of a total against its goal, by the goal's
/// kind and the total's mark: %1 is the total with its name and unit
/// ("Protein 42.50 g"), %2 and %3 the goal's bounds with their unit. A mark
/// a kind cannot give has the Within text.
struct SpokenGoalTexts {
    const char* Under;
    const char* Within;
    const char* Over;
};
inline constexpr SpokenGoalTexts SpokenLeastGoal{"%1, under the goal of at least %2",
                                                 "%1, within the goal of at least %2",
                                                 "%1, within the goal of at least %2"};
inline constexpr SpokenGoalTexts SpokenMostGoal{"%1, within the goal of at most %2",
                                                "%1, within the goal of at most %2",
                                                "%1, over the goal of at most %2"};
inline constexpr SpokenGoalTexts SpokenRangeGoal{"%1, under the goal of %2 to %3",
                                                 "%1, within the goal of %2 to %3",
                                                 "%1, over the goal of %2 to %3"};
/// Calories are held to one number a day, a goal rather than a bound.
inline constexpr SpokenGoalTexts SpokenDailyGoal{
    "%1, within the goal of %2", "%1, within the goal of %2", "%1, over the goal of %2"};
/// Before a total some of whose parts are not known: "Protein at least 8.00 g".
inline constexpr const char* SpokenAtLeast = "at least ";
/// The day's share of calories from fat, %1 a whole percent; "about" when
/// a part of the fat or the calories is not known.
inline constexpr const char* SpokenPercentFat = "Calories from fat %1%";
inline constexpr const char* SpokenPercentFatUnsure = "Calories from fat about %1%";

} // namespace resources
