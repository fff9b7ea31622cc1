#pragma once

#include "resources/dialog_template.h"

namespace resources {

/// Control ids of the Nutrients... dialog.
inline constexpr int IdNutrientsOk = 1;
inline constexpr int IdNutrientsCancel = 2;
inline constexpr int IdNutrientsFood = 441;
inline constexpr int IdNutrientsServing = 442;
inline constexpr int IdNutrientsGroup = 443;
inline constexpr int IdNutrientsValues = 444;

/// Control ids of the Nutrient Totals window.
inline constexpr int IdTotalsClose = 2;
inline constexpr int IdTotalsFoods = 451;
inline constexpr int IdTotalsGroup = 452;
inline constexpr int IdTotalsValues = 453;

/// The field of nutrient number in either scroll group: this plus the
/// number (1203 for protein).
inline constexpr int NutrientFieldBase = 1000;

/// Characters the serving weight takes: 999999999.999 and some blanks.
inline constexpr int ServingLimit = 16;

/// "Nutrients": the food's name, its serving weight, the page of nutrients
/// shown and a field for each of them, OK (the default) and Cancel.
const DialogTemplate& NutrientsDialog();
/// "NutrientTotals": how many foods the totals count, the page shown and a
/// value for each of its nutrients, Close.
const DialogTemplate& NutrientTotalsDialog();

/// Texts of both and of their message boxes; UTF-8, %1 as QString::arg
/// fills it.
inline constexpr const char* NutrientsCaption = "Nutrients";
inline constexpr const char* NutrientTotalsCaption = "Nutrient Totals";
inline constexpr const char* TotalsFoodsOne = "The totals count 1 food.";
inline constexpr const char* TotalsFoodsMany = "The totals count %1 foods.";
inline constexpr const char* TotalsFoodsNotKnown =
    "The values beyond calories, fat and cholesterol are not known until Clear Totals.";
inline constexpr const char* MsgNutrientsNoFood = "Choose a food in the food list first.";
inline constexpr const char* MsgNutrientsCannotRead = "Cannot read the nutrients:";
inline constexpr const char* MsgNutrientsCannotKeep = "Cannot keep the nutrients:";
inline constexpr const char* MsgTotalsCannotRead = "Cannot read the nutrient totals:";
/// A total's mark beside its unit when it is under its least, so that more
/// than colour tells it (over its most it has the week summary's OverMark);
/// the words that name the bound, and what a screen reader hears after the
/// total ("Protein 12.5 g, under the goal of at least 50.00 g").
inline constexpr const char* TotalsUnderMark = "\u25BC under";
inline constexpr const char* GoalLeastWords = "at least";
inline constexpr const char* GoalMostWords = "at most";
inline constexpr const char* TotalsUnderGoal = ", under the goal of ";
inline constexpr const char* TotalsOverGoal = ", over the goal of ";
/// A data-file value in the Nutrients dialog is edited with Edit Item.
inline constexpr const char* NutrientsDataFileHint = "(Edit Item)";

} // namespace resources
