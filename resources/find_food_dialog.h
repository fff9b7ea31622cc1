#pragma once

#include "resources/dialog_template.h"

namespace resources {

/// Control ids of the Find Food window.
inline constexpr int IdFindAdd = 1;
inline constexpr int IdFindClose = 2;
inline constexpr int IdFindText = 421;
inline constexpr int IdFindCount = 422;
inline constexpr int IdFindResults = 423;
inline constexpr int IdFindMeasure = 424;
inline constexpr int IdFindAmount = 425;
inline constexpr int IdFindWeight = 426;
inline constexpr int IdFindNutrients = 427;
inline constexpr int IdFindName = 428;
inline constexpr int IdFindLog = 429;

/// Characters the amount field takes.
inline constexpr int FindAmountLimit = 10;

/// "Find Food": a search text, the foods found with their count, the chosen
/// reference food's measure, amount and nutrients, the name it would have in
/// the food list, Add to Food List (the default), Log to Diary and Close.
const DialogTemplate& FindFoodDialog();

/// Texts of the Find Food window and its message boxes. %1, %2, ... are
/// filled in as Qt's QString::arg fills them; texts are UTF-8.
inline constexpr const char* FindFoodCaption = "Find Food";
inline constexpr const char* FindCountNone = "none";
inline constexpr const char* FindCountOne = "1 food";
inline constexpr const char* FindCountAll = "%1 foods";
inline constexpr const char* FindCountFirst = "%1 foods, the first %2 shown";
inline constexpr const char* FindCountUserOnly = "%1 (only your own: see the message)";
inline constexpr const char* FindUserRow = "%1 (your food list): %2 kcal per serving";
inline constexpr const char* FindReferenceRow = "%1 (%2): %3 per 100 g";
inline constexpr const char* FindReferenceMeasureRow = "%1 (%2): %3 per 100 g, %4 per %5";
inline constexpr const char* FindKcal = "%1 kcal";
inline constexpr const char* FindKcalNotKnown = "kcal not known";
inline constexpr const char* FindMeasureRow = "%1 %2 (%3 g)";
inline constexpr const char* FindMeasure100g = "100 g";
inline constexpr const char* FindMeasureGrams = "grams";
inline constexpr const char* FindWeight = "= %1 g";
inline constexpr const char* FindNutrientRow = "%1: %2 %3";
inline constexpr const char* FindNutrientNotKnown = "%1: not known";

inline constexpr const char* MsgFindReference =
    "The reference table of foods cannot be used:\n%1\n\nFind Food searches only your own "
    "foods until the file is put right.";
inline constexpr const char* MsgFindNoChoice =
    "Choose a food of the reference table among the foods found.";
inline constexpr const char* MsgFindAlreadyListed = "%1 is already in your food list.";
inline constexpr const char* MsgFindNoName = "Give the food a name.";
inline constexpr const char* MsgFindNameInUse = "Another food already has this name.";
inline constexpr const char* MsgFindAmount =
    "The amount is a number more than 0 with at most 9 digits, such as 1, 0.5 or 250.";
inline constexpr const char* MsgFindValueMissing =
    "The reference table gives no calories or no fat for %1, so it cannot be stored in the "
    "food list.";
inline constexpr const char* MsgFindNoCholesterol =
    "The reference table does not know the cholesterol of %1. Store it with 0 mg of "
    "cholesterol?";
inline constexpr const char* MsgFindOtherValues =
    "The food is in the food list with its calories, fat and cholesterol, but its other "
    "values cannot be kept:";
inline constexpr const char* MsgFindLogUserFood =
    "%1 is in your food list: log it with Log Food... on the Diary menu.";
inline constexpr const char* MsgFindTooLarge =
    "This amount of %1 holds more than a food of the list can (%2). Choose a smaller amount.";

} // namespace resources
