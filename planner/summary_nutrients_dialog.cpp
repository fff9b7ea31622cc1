/*
 * Lets the user check nutrients page by page and keeps the checks of all pages together. The set
 * picked_ is the real state: the list holds just the current page's rows, is rebuilt from the set
 * on a page change, and writes each check or clear back to it. After such a change the line under
 * the list is made anew. The caller's vector is touched only once the dialog has been accepted.
 */
#include "planner/summary_nutrients_dialog.h"

#include "goalstore/goals_store.h"
#include "nutrition/nutrient_pages.h"
#include "planner/picked_texts.h"
#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"
#include "resources/summary_nutrients_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace planner {

using namespace resources;

SummaryNutrientsDialog::SummaryNutrientsDialog(QWidget* parent, const std::vector<int>& picked)
    : QDialog(parent), picked_(picked.begin(), picked.end()) {
    // The controls must be built before they can be looked up by id, and looked up before anything
    // is connected to them.
    platform::BuildDialog(resources::SummaryNutrientsDialog(), *this);
    pages_ = platform::FindControlAs<QComboBox>(this, IdSummaryNutrientsGroup);
    list_ = platform::FindControlAs<QListWidget>(this, IdSummaryNutrientsList);
    pickedText_ = platform::FindControlAs<QLabel>(this, IdSummaryNutrientsPicked);
    for (const nutrition::NutrientPage& page : nutrition::NutrientPages()) {
        pages_->addItem(QString::fromStdString(page.Title));
    }
    // Connected after the pages are added: the chooser moves to its first entry by itself while it
    // is being filled, and that change is not to be handled here. The first page is therefore
    // shown by the explicit call below.
    connect(pages_, &QComboBox::currentIndexChanged, this, &SummaryNutrientsDialog::ShowPage);
    connect(list_, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { RowChanged(list_->row(item)); });
    connect(platform::FindControlAs<QPushButton>(this, IdSummaryNutrientsOk), &QPushButton::clicked,
            this, &QDialog::accept);
    connect(platform::FindControlAs<QPushButton>(this, IdSummaryNutrientsCancel),
            &QPushButton::clicked, this, &QDialog::reject);
    ShowPage(0);
    ShowPicked();
    // The list first: its rows are what the dialog is for, and the page
    // chooser is a Shift+Tab (or Alt+O) away.
    list_->setFocus();
}

// Walks the table instead of the set, so the result follows the table's order and not that of the
// numbers or of checking. A number the table does not have is left out.
std::vector<int> SummaryNutrientsDialog::Picked() const {
    std::vector<int> picked;
    for (const nutrition::NutrientDefinition& nutrient : nutrition::AllNutrients) {
        if (picked_.count(nutrient.Number) != 0) {
            picked.push_back(nutrient.Number);
        }
    }
    return picked;
}

void SummaryNutrientsDialog::ShowPage(int page) {
    const std::vector<nutrition::NutrientPage>& pages = nutrition::NutrientPages();
    // A chooser without a current entry reports -1, which must not be used as an index.
    if (page < 0 || page >= static_cast<int>(pages.size())) {
        return;
    }
    // Rows are made checked or not as they come: no row has changed yet.
    const QSignalBlocker quiet(list_);
    list_->clear();
    rows_.clear();
    for (const nutrition::NutrientDefinition* nutrient :
         pages[static_cast<std::size_t>(page)].Nutrients) {
        if (!goalstore::IsSummaryNutrient(nutrient->Number)) {
            continue; // one of the four columns the summary always shows
        }
        auto* row = new QListWidgetItem(PickedRowText(nutrient->Number), list_);
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        row->setCheckState(picked_.count(nutrient->Number) != 0 ? Qt::Checked : Qt::Unchecked);
        // One number is added for each row made, after the skip above, so that index i in rows_
        // belongs to row i of the list. RowChanged relies on this.
        rows_.push_back(nutrient->Number);
    }
    list_->setCurrentRow(0);
}

// Brings the set in line with the row's check box. Inserting a number already there or erasing one
// that is absent changes nothing, so a change of the row that leaves its check alone is harmless.
void SummaryNutrientsDialog::RowChanged(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        return;
    }
    const int number = rows_[static_cast<std::size_t>(row)];
    if (list_->item(row)->checkState() == Qt::Checked) {
        picked_.insert(number);
    } else {
        picked_.erase(number);
    }
    ShowPicked();
}

void SummaryNutrientsDialog::ShowPicked() {
    // As many names as the line's room holds, then how many more: its
    // accessible name keeps them all.
    const std::vector<int> picked = Picked();
    const QString whole = PickedLine(picked);
    // Measures the text wrapped to the label's width and compares its height with the room the
    // label has.
    const auto fits = [this](const QString& text) {
        return pickedText_->fontMetrics()
                   .boundingRect(pickedText_->contentsRect(), Qt::TextWordWrap, text)
                   .height() <= pickedText_->contentsRect().height();
    };
    QString text = whole;
    // Drops one name at a time from the end until the line fits. With five picked, the first try
    // names four and counts 1 more. It stops at the latest when no name is left, and that text is
    // used whether it fits or not.
    for (std::size_t named = picked.size(); named > 0 && !fits(text); --named) {
        text = PickedLine(picked, named - 1);
    }
    pickedText_->setText(text);
    pickedText_->setAccessibleName(whole);
}

bool AskSummaryNutrients(QWidget* parent, std::vector<int>& picked) {
    SummaryNutrientsDialog dialog(parent, picked);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // Reached on OK only, so a cancelled dialog leaves the caller's list as it was.
    picked = dialog.Picked();
    return true;
}

} // namespace planner
