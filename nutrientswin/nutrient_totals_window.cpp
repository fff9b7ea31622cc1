#include "nutrientswin/nutrient_totals_window.h"

#include "nutrientswin/food_nutrients.h"
#include "nutrientswin/page_rows.h"
#include "nutrientswin/totals_rows.h"
#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"
#include "platform/window/scroll_group.h"
#include "resources/nutrients_dialogs.h"
#include "resources/week_summary_strings.h"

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

QString MarkText(goals::GoalMark mark) {
    switch (mark) {
    case goals::GoalMark::Under:
        return QString::fromUtf8(TotalsUnderMark);
    case goals::GoalMark::Over:
        return QString::fromUtf8(OverMark);
    case goals::GoalMark::Within:
        break;
    }
    return {};
}

// How a marked total stands: ", under the goal of at least 50.00 g";
// nothing for a total within its goals.
QString GoalWords(const TotalsRow& row) {
    if (row.Mark == goals::GoalMark::Within) {
        return {};
    }
    const char* side = row.Mark == goals::GoalMark::Under ? TotalsUnderGoal : TotalsOverGoal;
    return QString::fromUtf8(side) + QString::fromStdString(row.Goal);
}

// What a screen reader hears of a marked total: "Protein 12.5 g, under the
// goal of at least 50.00 g"; nothing for a total within its goals.
QString SpokenMark(const platform::ScrollGroupRow& shown, const TotalsRow& row) {
    const QString words = GoalWords(row);
    return words.isEmpty() ? QString()
                           : shown.Caption + QLatin1Char(' ') + shown.Text + QLatin1Char(' ') +
                                 shown.Unit + words;
}

// A marked field's name carries its mark too, as a Week Summary cell's
// does: a reader that says only the name still hears it ("Protein g, under
// the goal of at least 50.00 g"). Empty, the row's own name, when within.
QString MarkedName(const platform::ScrollGroupRow& shown, const TotalsRow& row) {
    const QString words = GoalWords(row);
    return words.isEmpty() ? QString() : shown.Caption + QLatin1Char(' ') + shown.Unit + words;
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
    goals_ = reading.Goals;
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
    // Both lists follow the page's order, a row for each of its nutrients.
    const std::vector<TotalsRow> totals = TotalsRows(shown, totals_, extras_, goals_);
    std::map<int, std::string> values;
    for (const TotalsRow& row : totals) {
        values[row.Nutrient->Number] = row.Value;
    }
    auto rows = RowsOfPage(shown, [&values](const nutrition::NutrientDefinition& nutrient) {
        return values[nutrient.Number];
    });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].Note = MarkText(totals[i].Mark);
        rows[i].Name = MarkedName(rows[i], totals[i]);
    }
    auto* group = platform::FindControlAs<QWidget>(this, IdTotalsValues);
    const std::vector<QLineEdit*> fields = platform::SetScrollGroupRows(*group, rows);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Read and copied, never typed into: the totals change by Add,
        // Subtract and Clear Totals only.
        fields[i]->setReadOnly(true);
        fields[i]->setAccessibleDescription(SpokenMark(rows[i], totals[i]));
    }
}

QComboBox* NutrientTotalsWindow::Chooser() const {
    return platform::FindControlAs<QComboBox>(this, IdTotalsGroup);
}

} // namespace nutrientswin
