/*
 * Puts the texts that SummaryTextOf makes from an import plan into a dialog built from a resource
 * template, and ends it through accept or reject. It imports nothing itself: the choice is in the
 * dialog's result, and TakeFileValues reads the check box.
 */
#include "mainwin/import_summary_dialog.h"

#include "mainwin/import_summary_text.h"
#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"
#include "resources/import_summary_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace mainwin {
namespace {

using namespace resources;

// Decodes as Latin-1, one character for each byte. The id must belong to a QLabel of the built
// dialog, since the result is used without a null test.
void SetLabel(QDialog& dialog, int id, const std::string& text) {
    platform::FindControlAs<QLabel>(&dialog, id)
        ->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace

ImportSummaryDialog::ImportSummaryDialog(const exchange::ImportPlan& plan, QWidget& owner)
    : QDialog(&owner) {
    // Must come first: the lookups below find the controls this call makes.
    platform::BuildDialog(resources::ImportSummaryDialog(), *this);
    const ImportSummaryText text = SummaryTextOf(plan);
    SetLabel(*this, IdImportNewCount, text.NewFoods);
    SetLabel(*this, IdImportChangedCount, text.ChangedFoods);
    SetLabel(*this, IdImportUnchangedCount, text.UnchangedFoods);
    SetLabel(*this, IdImportRefusedCount, text.RefusedRows);
    SetLabel(*this, IdImportRefusals, text.Refusals);
    SetLabel(*this, IdImportNoRoom, text.NoRoom);

    auto* import = platform::FindControlAs<QPushButton>(this, IdImportOk);
    connect(import, &QPushButton::clicked, this, &QDialog::accept);
    connect(platform::FindControlAs<QPushButton>(this, IdImportCancel), &QPushButton::clicked, this,
            &QDialog::reject);
    // A disabled button also refuses Enter, which presses the default one.
    import->setEnabled(plan.CanImport());
    import->setVisible(plan.CanImport());
    // The box matters only for changed foods: a plan with three new foods and no changed ones
    // leaves it disabled.
    platform::FindControlAs<QCheckBox>(this, IdImportTakeValues)
        ->setEnabled(plan.CanImport() && !plan.ChangedFoods.empty());
}

bool ImportSummaryDialog::TakeFileValues() const {
    return platform::FindControlAs<QCheckBox>(this, IdImportTakeValues)->isChecked();
}

} // namespace mainwin
