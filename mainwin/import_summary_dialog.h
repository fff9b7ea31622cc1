#pragma once

#include "exchange/food_import.h"

#include <QDialog>

namespace mainwin {

/// "Import Foods": shows what importing a file would do and lets the user
/// choose Import (the default button) or Cancel, and whether foods already
/// in the list take the file's values (unchecked at first). When the new
/// foods would not fit, it says so and Import is not offered.
class ImportSummaryDialog : public QDialog {
    Q_OBJECT
public:
    ImportSummaryDialog(const exchange::ImportPlan& plan, QWidget& owner);

    /// The box "Foods already in the food list take the file's values".
    bool TakeFileValues() const;
};

} // namespace mainwin
