#include "exchangewin/import_summary_dialog.h"

#include "diary/diary_csv_messages.h"
#include "exchangewin/import_summary_text.h"
#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"
#include "resources/import_summary_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <iterator>
#include <string>
#include <vector>

namespace exchangewin {
namespace {

using namespace resources;

void SetLabel(QDialog& dialog, int id, const std::string& text) {
    platform::FindControlAs<QLabel>(&dialog, id)->setText(QString::fromUtf8(text));
}

} // namespace

ImportSummaryDialog::ImportSummaryDialog(const exchange::ImportPlan& plan, QWidget& owner)
    : QDialog(&owner) {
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

    platform::FindControlAs<QCheckBox>(this, IdImportTakeValues)
        ->setEnabled(plan.CanImport() && !plan.ChangedFoods.empty());
    OfferImport(plan.CanImport());
}

ImportSummaryDialog::ImportSummaryDialog(const diary::DiaryImportPlan& plan, QWidget& owner)
    : QDialog(&owner) {
    platform::BuildDialog(resources::DiaryImportSummaryDialog(), *this);
    const std::vector<std::string> lines = diary::DiaryImportSummary(plan);
    // The counts, then the dates; a plan that changes nothing has one line.
    const int ids[] = {IdImportNewCount, IdImportUnchangedCount};
    std::string dates;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i < std::size(ids)) {
            SetLabel(*this, ids[i], lines[i]);
        } else {
            dates += (dates.empty() ? "" : "\n") + lines[i];
        }
    }
    SetLabel(*this, IdImportNewList, dates);
    OfferImport(plan.ChangedDates() > 0);
}

void ImportSummaryDialog::OfferImport(bool offered) {
    auto* import = platform::FindControlAs<QPushButton>(this, IdImportOk);
    auto* cancel = platform::FindControlAs<QPushButton>(this, IdImportCancel);
    connect(import, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    if (!offered) {
        // Nothing to import: Cancel is the default and has the focus, so
        // Enter cancels whatever the window manager does with activation.
        import->setEnabled(false);
        import->setVisible(false);
        import->setDefault(false);
        import->setAutoDefault(false);
        cancel->setAutoDefault(true);
        cancel->setDefault(true);
        cancel->setFocus(Qt::OtherFocusReason);
    }
}

bool ImportSummaryDialog::TakeFileValues() const {
    const auto* box = platform::FindControlAs<QCheckBox>(this, IdImportTakeValues);
    return box != nullptr && box->isChecked();
}

} // namespace exchangewin
