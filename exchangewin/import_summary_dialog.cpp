/*
 * Fills a dialog built from a resource template with the texts of an import plan and settles which
 * button answers Enter. It changes no food: the caller learns the choice from exec and then reads
 * the check box through TakeFileValues.
 */
#include "exchangewin/import_summary_dialog.h"

#include "exchangewin/import_summary_text.h"
#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"
#include "resources/import_summary_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace exchangewin {
namespace {

using namespace resources;

// The summary texts are UTF-8, unlike the Latin-1 resource strings, so reading them as Latin-1
// would garble accented food names.
void SetLabel(QDialog& dialog, int id, const std::string& text) {
    platform::FindControlAs<QLabel>(&dialog, id)->setText(QString::fromUtf8(text));
}

} // namespace

ImportSummaryDialog::ImportSummaryDialog(const exchange::ImportPlan& plan, QWidget& owner)
    : QDialog(&owner) {
    // The controls exist only after this call, so it has to come before the lookups by id.
    platform::BuildDialog(resources::ImportSummaryDialog(), *this);
    const ImportSummaryText text = SummaryTextOf(plan);
    SetLabel(*this, IdImportNewCount, text.NewFoods);
    SetLabel(*this, IdImportNewList, text.NewList);
    SetLabel(*this, IdImportChangedCount, text.ChangedFoods);
    SetLabel(*this, IdImportChangedList, text.ChangedList);
    SetLabel(*this, IdImportUnchangedCount, text.UnchangedFoods);
    SetLabel(*this, IdImportBlankCells, text.BlankCells);
    SetLabel(*this, IdImportRefusedCount, text.RefusedRows);
    SetLabel(*this, IdImportRefusals, text.Refusals);
    SetLabel(*this, IdImportNoRoom, text.NoRoom);

    auto* import = platform::FindControlAs<QPushButton>(this, IdImportOk);
    auto* cancel = platform::FindControlAs<QPushButton>(this, IdImportCancel);
    connect(import, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The choice matters only when some listed food differs from the file; with no changed foods,
    // or a plan that cannot be imported, the box is greyed.
    platform::FindControlAs<QCheckBox>(this, IdImportTakeValues)
        ->setEnabled(plan.CanImport() && !plan.ChangedFoods.empty());
    if (!plan.CanImport()) {
        // Nothing to import: Cancel is the default and has the focus, so
        // Enter cancels whatever the window manager does with activation.
        import->setEnabled(false);
        import->setVisible(false);
        import->setDefault(false);
        import->setAutoDefault(false);
        cancel->setAutoDefault(true);
        cancel->setDefault(true);
        // The dialog is not shown yet; Qt remembers this focus and applies it when the window
        // becomes active.
        cancel->setFocus(Qt::OtherFocusReason);
    }
}

bool ImportSummaryDialog::TakeFileValues() const {
    return platform::FindControlAs<QCheckBox>(this, IdImportTakeValues)->isChecked();
}

} // namespace exchangewin
