#include "nutrientswin/nutrient_totals_window.h"

#include "nutrientswin/food_nutrients.h"
#include "nutrientswin/page_rows.h"
#include "nutrientswin/totals_rows.h"
#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"
#include "platform/window/scroll_group.h"
#include "resources/nutrients_dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <map>

namespace nutrientswin {
namespace {

using namespace resources;

QString FoodsText(const userdb::ExtraTotals& extras) {
    if (!extras.Known()) {
        return QString::fromUtf8(TotalsFoodsNotKnown);
    }
    if (extras.Foods() == 1) {
        return QString::fromUtf8(TotalsFoodsOne);
    }
    return QString::fromUtf8(TotalsFoodsMany).arg(extras.Foods());
}

} // namespace

NutrientTotalsWindow::NutrientTotalsWindow(QWidget* owner, Read read)
    : QDialog(owner), read_(std::move(read)) {
    platform::BuildDialog(NutrientTotalsDialog(), *this);
    FillPageChooser(*Chooser());
    connect(Chooser(), &QComboBox::currentIndexChanged, this, [this](int page) {
        if (page >= 0 && page != page_) {
            ShowPage(page);
        }
    });
    connect(platform::FindControlAs<QPushButton>(this, IdTotalsClose), &QPushButton::clicked, this,
            [this] { reject(); });
    Refresh();
}

void NutrientTotalsWindow::Refresh() {
    Reading reading = read_();
    totals_ = reading.Totals;
    extras_ = reading.Extras.Ok() ? reading.Extras.Value : userdb::ExtraTotals::NotKnown();
    platform::FindControlAs<QLabel>(this, IdTotalsFoods)->setText(FoodsText(extras_));
    ShowPage(page_);
    if (!reading.Extras.Ok()) {
        TellProblem(this, MsgTotalsCannotRead, *reading.Extras.Problem);
    }
}

void NutrientTotalsWindow::ShowPage(int page) {
    page_ = page;
    Chooser()->setCurrentIndex(page);
    const NutrientPage& shown = NutrientPages()[static_cast<std::size_t>(page)];
    std::map<int, std::string> values;
    for (TotalsRow& row : TotalsRows(shown, totals_, extras_)) {
        values[row.Nutrient->Number] = std::move(row.Value);
    }
    const auto rows = RowsOfPage(shown, [&values](const nutrition::NutrientDefinition& nutrient) {
        return values[nutrient.Number];
    });
    auto* group = platform::FindControlAs<QWidget>(this, IdTotalsValues);
    for (QLineEdit* field : platform::SetScrollGroupRows(*group, rows)) {
        // Read and copied, never typed into: the totals change by Add,
        // Subtract and Clear Totals only.
        field->setReadOnly(true);
    }
}

QComboBox* NutrientTotalsWindow::Chooser() const {
    return platform::FindControlAs<QComboBox>(this, IdTotalsGroup);
}

} // namespace nutrientswin
