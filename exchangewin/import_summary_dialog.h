#pragma once

#include "diary/diary_import_plan.h"
#include "exchange/food_import.h"

#include <QDialog>

namespace exchangewin {

/// "Import Foods": shows what importing a file would do, the first new and
/// changed foods as they will be stored among it, and lets the user choose
/// Import (the default button) or Cancel, and whether foods already in the
/// list take the file's values (unchecked at first). When the new foods
/// would not fit, it says so, Import is not offered, and Cancel is the
/// default button and has the focus, so Enter cancels.
///
/// "Import Diary" shows a diary file's plan the same way: how many dates
/// would be replaced and how many are already as the file has them, the
/// first dates replaced with their counts of entries now and from the file,
/// and Import (the default) or Cancel; when nothing would change, it says
/// so and only Cancel is offered, the default.
class ImportSummaryDialog : public QDialog {
    Q_OBJECT
public:
    ImportSummaryDialog(const exchange::ImportPlan& plan, QWidget& owner);
    ImportSummaryDialog(const diary::DiaryImportPlan& plan, QWidget& owner);

    /// The box "Foods already in the food list take the file's values";
    /// false in a diary's summary, which has none.
    bool TakeFileValues() const;

private:
    /// Offers Import, or only Cancel as the default when offered is false.
    void OfferImport(bool offered);
};

} // namespace exchangewin
