/*
 * Shows one nutrient's trend as a chart, a list of bars and a table of weeks, all written from the
 * same trend_. A change in any of the three choosers leads to Refresh, which reads the days
 * through the callback, computes the trend and rewrites every view. The group decides which
 * nutrients are offered, and FillNutrients keeps nutrient_ equal to the selected entry. Show
 * supplies the goals, the day and the first weekday, which later refreshes reuse.
 */
#include "trendswin/trends_window.h"

#include "nutrientswin/food_nutrients.h"
#include "nutrientswin/page_rows.h"
#include "nutrition/nutrient_pages.h"
#include "resources/trends_strings.h"
#include "trendswin/trend_chart.h"
#include "trendswin/trend_words.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace trendswin {
namespace {

using namespace resources;

constexpr int WindowWidth = 900;
constexpr int WindowHeight = 640;
constexpr int BarListWidth = 300;
constexpr int WeekTableHeight = 180;

QComboBox* Chooser(QWidget* parent, QGridLayout& grid, int column, const char* caption) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    auto* chooser = new QComboBox(parent);
    // The buddy lets the caption's & shortcut move the focus to the chooser. The accessible name
    // is the caption without & and colon, so "&Period:" would be read as "Period".
    label->setBuddy(chooser);
    chooser->setAccessibleName(label->text().remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    grid.addWidget(label, 0, column);
    grid.addWidget(chooser, 1, column);
    return chooser;
}

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    // Leaving out the editable flag keeps the cell selectable but its text fixed.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

TrendsWindow::TrendsWindow(QWidget* owner, ReadDays read)
    : QWidget(owner, Qt::Window), read_(std::move(read)) {
    setWindowTitle(QString::fromUtf8(TrendsCaption));
    auto* choosers = new QGridLayout;
    period_ = Chooser(this, *choosers, 0, TrendsPeriodCaption);
    // Period and SetPeriod cast between index and TrendPeriod, so these texts must stand in the
    // enum's order.
    for (const char* period : TrendsPeriods) {
        period_->addItem(QString::fromUtf8(period));
    }
    group_ = Chooser(this, *choosers, 1, TrendsGroupCaption);
    nutrientswin::FillPageChooser(*group_);
    nutrientChooser_ = Chooser(this, *choosers, 2, TrendsNutrientCaption);
    nutrientChooser_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // An empty fourth column takes the spare width and keeps the choosers together at the left.
    choosers->setColumnStretch(3, 1);

    range_ = new QLabel(this);
    range_->setWordWrap(true);
    key_ = new QLabel(this);
    key_->setWordWrap(true);
    chart_ = new TrendChart(this);
    bars_ = new QListWidget(this);
    bars_->setAccessibleName(QString::fromUtf8(TrendsBarsName));
    bars_->setFixedWidth(BarListWidth);
    bars_->setWordWrap(true);
    weeks_ = new QTableWidget(0, 4, this);
    weeks_->setAccessibleName(QString::fromUtf8(TrendsWeeksName));
    weeks_->setHorizontalHeaderLabels(
        {QString::fromUtf8(TrendsWeekHeading), QString::fromUtf8(TrendsLoggedHeading),
         QString::fromUtf8(TrendsAverageHeading), QString::fromUtf8(TrendsMarkHeading)});
    weeks_->verticalHeader()->hide();
    weeks_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    weeks_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    weeks_->setFixedHeight(WeekTableHeight);

    auto* middle = new QHBoxLayout;
    middle->addWidget(chart_, 1);
    middle->addWidget(bars_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choosers);
    layout->addWidget(range_);
    layout->addLayout(middle, 1);
    layout->addWidget(key_);
    layout->addWidget(weeks_);
    resize(WindowWidth, WindowHeight);

    // The signals are connected only after the choosers are filled: adding a first item changes
    // the current index, and would otherwise start a Refresh before Show has given a day and
    // goals.
    FillNutrients(0);
    connect(period_, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
    connect(group_, &QComboBox::currentIndexChanged, this, [this](int page) {
        // An index of -1 means no selection, and FillNutrients uses the page as an index
        // unchecked.
        if (page >= 0) {
            FillNutrients(page);
            Refresh();
        }
    });
    connect(nutrientChooser_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) {
            nutrient_ = nutrientChooser_->itemData(index).toInt();
            Refresh();
        }
    });
}

void TrendsWindow::FillNutrients(int page) {
    // While refilling, the first item added would fire the handler, which would overwrite
    // nutrient_ before the loop below could look for it, and read the diary needlessly.
    const QSignalBlocker quiet(nutrientChooser_);
    nutrientChooser_->clear();
    const auto& nutrients = nutrition::NutrientPages()[static_cast<std::size_t>(page)].Nutrients;
    // The present nutrient stays chosen if this page has it; otherwise the page's first entry is
    // taken.
    int chosen = 0;
    for (std::size_t i = 0; i < nutrients.size(); ++i) {
        nutrientChooser_->addItem(NutrientWords(nutrients[i]->Number), nutrients[i]->Number);
        if (nutrients[i]->Number == nutrient_) {
            chosen = static_cast<int>(i);
        }
    }
    nutrientChooser_->setCurrentIndex(chosen);
    nutrient_ = nutrientChooser_->itemData(chosen).toInt();
}

void TrendsWindow::Show(const goals::DailyGoals& goals, diary::Date today, int firstDay) {
    goals_ = goals;
    today_ = today;
    firstDay_ = firstDay;
    // Allows one new message for this Show; changes of chooser after it stay quiet.
    told_ = false;
    Refresh();
}

void TrendsWindow::SetPeriod(diary::TrendPeriod period) {
    // Refreshes through the chooser's signal, so choosing the period already shown reads nothing.
    period_->setCurrentIndex(static_cast<int>(period));
}

diary::TrendPeriod TrendsWindow::Period() const {
    // A chooser without a selection reports -1, which counts as the first period.
    return static_cast<diary::TrendPeriod>(std::max(period_->currentIndex(), 0));
}

void TrendsWindow::SetNutrient(int number) {
    const int page = nutrition::PageOf(number);
    // A number on no page leaves the window as it was.
    if (page < 0) {
        return;
    }
    // Set before FillNutrients, which selects whatever nutrient_ names.
    nutrient_ = number;
    {
        // Unblocked, a change of group would refresh once by its handler and again below. The
        // explicit Refresh is needed in any case, as a nutrient of the same group changes no group
        // index.
        const QSignalBlocker quiet(group_);
        group_->setCurrentIndex(page);
    }
    FillNutrients(page);
    Refresh();
}

void TrendsWindow::Refresh() {
    const diary::TrendPeriod period = Period();
    userdb::Answer<std::vector<diary::DaySum>> days = read_(nutrient_, period, today_);
    if (!days.Ok() && !told_) {
        // Marked before the message is shown, so that a refresh during it does not tell the
        // problem again.
        told_ = true;
        nutrientswin::TellProblem(this, MsgTrendsCannotRead, *days.Problem);
    }
    // After a failed read this goes on with the days the answer holds, none in the case of
    // AttachTrends' reader, so the views do not keep an earlier trend.
    trend_ = diary::TrendOf(nutrient_, days.Value, period, today_, firstDay_, goals_);

    range_->setText(RangeLine(trend_, nutrient_));
    key_->setText(QString::fromUtf8(TrendsKey).arg(
        QString::fromUtf8(trend_.ByWeek ? TrendsKeyWeeks : TrendsKeyDays)));
    chart_->Show(trend_, nutrient_);
    // The rows are kept and their words changed, so that a screen reader
    // reading the list stays on its row when the nutrient changes.
    const int bars = static_cast<int>(trend_.Bars.size());
    while (bars_->count() > bars) {
        // takeItem hands the row over to the caller, hence the delete. Going from 30 bars to 7
        // drops the last 23 rows and keeps the first 7 as they are.
        delete bars_->takeItem(bars_->count() - 1);
    }
    while (bars_->count() < bars) {
        bars_->addItem(QString());
    }
    for (int i = 0; i < bars; ++i) {
        bars_->item(i)->setText(BarWords(trend_, static_cast<std::size_t>(i), nutrient_, goals_));
    }
    weeks_->setRowCount(static_cast<int>(trend_.Weeks.size()));
    for (std::size_t i = 0; i < trend_.Weeks.size(); ++i) {
        const WeekRowTexts row = WeekRowOf(trend_, i, nutrient_);
        const int r = static_cast<int>(i);
        // The table owns its items and deletes the one it held in this place, so cells are
        // replaced here, not reworded like the list's rows.
        weeks_->setItem(r, 0, Cell(row.Week, Qt::AlignLeft));
        weeks_->setItem(r, 1, Cell(row.Logged, Qt::AlignRight));
        weeks_->setItem(r, 2, Cell(row.Average, Qt::AlignRight));
        weeks_->setItem(r, 3, Cell(row.Mark, Qt::AlignLeft));
    }
    // The latest week is the one a user looks for first.
    if (!trend_.Weeks.empty()) {
        weeks_->scrollToBottom();
    }
}

void TrendsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Closing only hides the window, as it is not set to be deleted on close, so TrendsOf
        // still finds it with its choices for the next Trends command.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace trendswin
