#pragma once

namespace resources {

/// Texts of Copy Meal and Copy Day: their captions, the last row of Copy
/// Day's To list, the refusal of a copy onto itself and the question before
/// meals that hold foods are replaced.
inline constexpr const char* CopyMealCaption = "Copy Meal";
inline constexpr const char* CopyDayCaption = "Copy Day";

/// What a screen reader calls the lists: the labels "From" and "To" stand
/// beside them but name no single list.
inline constexpr const char* FromDayName = "From day";
inline constexpr const char* FromMealName = "From meal";
inline constexpr const char* ToDayName = "To day";
inline constexpr const char* ToMealName = "To meal";

/// The last row of Copy Day's To list: every day but the one copied.
inline constexpr const char* AllOtherDaysText = "All other days";

inline constexpr const char* MsgMealOntoItself =
    "A meal cannot be copied onto itself. Choose another meal to copy to.";
inline constexpr const char* MsgDayOntoItself =
    "A day cannot be copied onto itself. Choose another day to copy to.";

/// The question before meals are replaced, in three forms: one meal named
/// by its title ("Replace Monday Lunch?"); a number of meals of one day
/// ("Replace 3 meals on Monday?"); a number of meals of the other days.
inline constexpr const char* ReplaceQuestionStart = "Replace ";
inline constexpr const char* ReplaceQuestionEnd = "?";
inline constexpr const char* ReplaceMealsOn = " meals on ";
inline constexpr const char* ReplaceMealsOnOtherDays = " meals on the other days";

} // namespace resources
