#pragma once

#include "exchange/food_import.h"

#include <QDialog>

namespace exchangewin {

/// "Import Foods": shows what importing a file would do, the first new and
/// changed foods as they will be stored among it, and lets the user choose
/// Import (the default button) or Cancel, and whether foods already in the
/// list take the file's values (unchecked at first). When the new foods
/// would not fit, it says so, Import is not offered, and Cancel is the
/// default button and has the focus, so Enter cancels.
class ImportSummaryDialog : public QDialog {
    Q_OBJECT
public:
    ImportSummaryDialog(const exchange::ImportPlan& plan, QWidget& owner);

    /// The box "Foods already in the food list take the file's values".
    bool TakeFileValues() const;
};

} // namespace exchangewin
