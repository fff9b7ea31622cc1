/*
 * Gathers the templates that the separate dialog sources define into one fixed list, so that code
 * walking all dialogs need not know each accessor.
 */
#include "resources/dialog_templates.h"

#include "resources/copy_dialogs.h"
#include "resources/diary_dialogs.h"
#include "resources/diary_export_dialog.h"
#include "resources/find_food_dialog.h"
#include "resources/goals_dialog.h"
#include "resources/import_summary_dialog.h"
#include "resources/item_dialogs.h"
#include "resources/menu_title_dialog.h"
#include "resources/nutrients_dialogs.h"
#include "resources/printing_dialogs.h"
#include "resources/recipe_dialog.h"
#include "resources/summary_nutrients_dialog.h"

namespace resources {

std::span<const DialogTemplate* const> DialogTemplates() {
    // Static because the returned span only points into the array, which must outlive the call.
    // The span takes its length from the array, so a new entry needs no count changed. The
    // accessors run at the first call, not at program start.
    static const DialogTemplate* const all[] = {
        &AddItemDialog(),       &EditItemDialog(),       &DeleteItemDialog(),
        &MenuTitleDialog(),     &PrinterSetupDialog(),   &AbortDialog(),
        &ImportSummaryDialog(), &CopyMealDialog(),       &CopyDayDialog(),
        &GoalsDialog(),         &RecipeDialog(),         &FindFoodDialog(),
        &NutrientsDialog(),     &NutrientTotalsDialog(), &SummaryNutrientsDialog(),
        &DiaryWindowDialog(),   &AmountDialog(),         &PlannedDayDialog(),
        &CopyFromDateDialog(),  &DiaryExportDialog(),    &DiaryImportSummaryDialog(),
    };
    return all;
}

} // namespace resources
