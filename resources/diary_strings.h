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

} // namespace resources
