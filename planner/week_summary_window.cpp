/*
 * Shows a finished week summary as a table with sentences and a chart below it, and keeps the
 * window large enough for them. Show is the way in: it takes the picked nutrients from the
 * summary, rebuilds the columns if they changed, fills every cell and passes the summary on to the
 * chart. FitColumns then sets the column widths and the table's height, and KeepRoom sets the
 * window's least height from the wrapped text; both depend on the window's width, so a resize runs
 * them again. The two callbacks are the window's only way to reach its user.
 */
#include "planner/week_summary_window.h"

#include "planner/picked_texts.h"
#include "planner/week_chart.h"
#include "platform/window/control_id.h"
#include "resources/summary_nutrients_dialog.h"
#include "resources/week_summary_strings.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace planner {
namespace {

using namespace resources;

// A column's heading, and the words a screen reader says for it.
QString HeadingOf(const SummaryColumn& column) {
    return QString::fromLatin1(column.Nutrient
                                   ? nutrition::NutrientOf(*column.Nutrient).SummaryHeading
                                   : std::string_view(SummaryPercentHeading));
}

// The table's texts are literals, so each ends in a zero.
const char* SpokenOf(const SummaryColumn& column) {
    return column.Nutrient ? nutrition::NutrientOf(*column.Nutrient).SummarySpoken.data()
                           : "percent fat";
}

constexpr int WindowWidth = 560;
constexpr int WindowHeight = 520;
constexpr int RowPadding = 8;

// The item is made without an owner; the table takes it over in setItem and deletes the one it
// replaces. Leaving out the editable flag keeps the cell read-only.
QTableWidgetItem* Cell(const QString& text, const QString& name, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setData(Qt::AccessibleTextRole, name);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

QString GoalsSentence(const goals::DailyGoals& goals) {
    // In the order of the table's columns.
    QStringList parts;
    for (const SummaryColumn& column : SummaryColumns()) {
        if (const goals::GoalField* field = goals::GoalFor(column.Nutrient)) {
            const GoalText& text =
                GoalTexts[static_cast<std::size_t>(field - goals::GoalFields.data())];
            const int goal = goals.*field->Value;
            parts << (goal == 0 ? QString::fromLatin1(text.None)
                                : QString::fromLatin1(text.Goal).arg(goal));
        } else if (column.Nutrient == nutrition::NutrientId::TotalFat) {
            const int fat = nutrition::NutrientOf(*column.Nutrient).UsdaNumber;
            const auto goal = goals.Nutrients.find(fat);
            const QString bounds =
                goal != goals.Nutrients.end() ? NutrientGoalText(fat, goal->second) : QString();
            // Empty bounds cover both a fat with no entry and an entry whose text comes out empty.
            parts << (bounds.isEmpty() ? QString::fromLatin1(FatGoalText.None)
                                       : QString::fromLatin1(FatGoalText.Goal).arg(bounds));
        }
    }
    return QString::fromLatin1(GoalsLead) + parts.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString SummaryCellText(const std::string& shown, goals::GoalMark mark) {
    return MarkedCellText(QString::fromLatin1(shown.c_str()), mark);
}

// The goal is read only when over is set, so a caller with no goal for the column can pass 0.
QString SummaryCellName(const std::string& day, const char* what, const std::string& shown,
                        bool over, int goal) {
    QString name = QString::fromLatin1(day.c_str()) + QLatin1Char(' ') + QString::fromLatin1(what) +
                   QLatin1Char(' ') + QString::fromLatin1(shown.c_str());
    if (over) {
        name += QStringLiteral(", over the goal of ") + QString::number(goal);
    }
    return name;
}

WeekSummaryWindow::WeekSummaryWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle(QString::fromLatin1(WeekSummaryCaption));
    table_ = new QTableWidget(SummaryLines, 1, this);
    table_->setAccessibleName(QString::fromLatin1(WeekSummaryCaption));
    // This needs table_ to exist already. No nutrient is picked yet, so only the day and the fixed
    // columns get headings until Show is called.
    SetColumns({});
    table_->verticalHeader()->hide();
    // Every row one line high, whatever font draws the over mark: a row
    // sized to its contents would stand out by its height alone.
    table_->setWordWrap(false);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + RowPadding);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The vertical bar stays off for good because FitColumns makes the table high enough for all
    // its rows; the horizontal one is switched there too.
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    note_ = new QLabel(this);
    note_->setWordWrap(true);
    goals_ = new QLabel(this);
    goals_->setWordWrap(true);
    nutrients_ = new QPushButton(QString::fromLatin1(SummaryNutrientsButton), this);
    platform::SetControlId(nutrients_, IdSummaryNutrientsButton);
    nutrients_->setAutoDefault(false);
    // The callback is looked up at each click, so it can be set or replaced after the window is
    // built; without one the button does nothing.
    connect(nutrients_, &QPushButton::clicked, this, [this] {
        if (onPick_) {
            onPick_();
        }
    });
    chart_ = new WeekChart(this);
    // Kept now, because KeepRoom may lower the chart's minimum later and needs the full value to
    // start from again.
    chartHeight_ = chart_->minimumHeight();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(note_);
    layout->addWidget(goals_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(nutrients_);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // The chart is the one item with a stretch factor, so it takes the height left over when the
    // window grows.
    layout->addWidget(chart_, 1);
    resize(WindowWidth, WindowHeight);
}

void WeekSummaryWindow::SetColumns(const std::vector<int>& picked) {
    picked_ = picked;
    // The count is set before the labels, since the table applies labels only to columns it
    // already has.
    table_->setColumnCount(1 + static_cast<int>(columns_.size() + picked_.size()));
    QStringList headings{QString::fromLatin1(SummaryDayHeading)};
    for (const SummaryColumn& column : columns_) {
        headings << HeadingOf(column);
    }
    for (const int number : picked_) {
        headings << PickedHeading(number);
    }
    table_->setHorizontalHeaderLabels(headings);
}

void WeekSummaryWindow::FitColumns() {
    QHeaderView* header = table_->horizontalHeader();
    bool fits = true;
    if (picked_.empty()) {
        // The four share the width alike, as they always have.
        header->setSectionResizeMode(QHeaderView::Stretch);
    } else {
        // Each column as wide as its widest text, the room left shared
        // among them; with no room left the table scrolls sideways rather
        // than cut a number or its mark.
        header->setSectionResizeMode(QHeaderView::Interactive);
        // Measuring again from the contents drops the extra given out last time; otherwise the
        // columns could not shrink along with the window.
        table_->resizeColumnsToContents();
        int needed = 0;
        for (int c = 0; c < table_->columnCount(); ++c) {
            needed += table_->columnWidth(c);
        }
        const int room = table_->width() - 2 * table_->frameWidth();
        fits = needed <= room;
        if (fits) {
            // With six columns, 500 pixels needed and 557 of room, each column gets 9 more and 3
            // pixels stay unused. Rounding down keeps the total within the room, so no scroll bar
            // is needed.
            const int extra = (room - needed) / table_->columnCount();
            for (int c = 0; c < table_->columnCount(); ++c) {
                table_->setColumnWidth(c, table_->columnWidth(c) + extra);
            }
        }
    }
    table_->setHorizontalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    // The height is the sum of the header, all rows, both frame edges and the scroll bar if it is
    // on. With no vertical scrolling, anything less would hide the last rows.
    table_->setFixedHeight(header->sizeHint().height() + table_->verticalHeader()->length() +
                           2 * table_->frameWidth() +
                           (fits ? 0 : table_->horizontalScrollBar()->sizeHint().height()));
}

void WeekSummaryWindow::SetOnPickNutrients(std::function<void()> onPick) {
    onPick_ = std::move(onPick);
}

void WeekSummaryWindow::SetOnClose(std::function<void()> onClose) {
    onClose_ = std::move(onClose);
}

void WeekSummaryWindow::Show(const WeekSummary& summary, const goals::DailyGoals& goals,
                             const QString& note) {
    std::vector<int> picked;
    // The first line can speak for all of them: SummarizeWeek gives each line the same nutrients
    // in the same order.
    for (const PickedValue& value : summary[0].Picked) {
        picked.push_back(value.Nutrient);
    }
    // The order counts as well: the same nutrients picked in another order rebuild the headings.
    const bool newColumns = picked != picked_;
    if (newColumns) {
        // The columns must exist before the cells below are put into them.
        SetColumns(picked);
    }
    for (int row = 0; row < SummaryLines; ++row) {
        const SummaryLine& line = summary[static_cast<std::size_t>(row)];
        const QString day = QString::fromLatin1(line.Name.c_str());
        table_->setItem(row, 0, Cell(day, day, Qt::AlignLeft));
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            const SummaryColumn& column = columns_[c];
            const std::string& shown = ShownIn(line, column);
            const goals::GoalMark mark = MarkIn(line, column);
            const goals::GoalField* goal = goals::GoalFor(column.Nutrient);
            // The 0 for a column without a goal is never spoken, as OverIn is false there.
            QString name = SummaryCellName(line.Name, SpokenOf(column), shown, OverIn(line, column),
                                           goal != nullptr ? goals.*goal->Value : 0);
            if (goal == nullptr && column.Nutrient) {
                // Fat: its least and most, as a picked nutrient's are said.
                name += SpokenGoalMark(nutrition::NutrientOf(*column.Nutrient).UsdaNumber, mark,
                                       goals.Nutrients);
            }
            table_->setItem(row, static_cast<int>(c) + 1,
                            Cell(SummaryCellText(shown, mark), name, Qt::AlignRight));
        }
        // Picked columns start after the day and the fixed columns, the same layout SetColumns
        // gives the headings.
        const int first = 1 + static_cast<int>(columns_.size());
        for (std::size_t p = 0; p < line.Picked.size(); ++p) {
            const PickedValue& value = line.Picked[p];
            table_->setItem(row, first + static_cast<int>(p),
                            Cell(PickedCellText(value),
                                 PickedCellName(line.Name, value, goals.Nutrients),
                                 Qt::AlignRight));
        }
    }
    // The widths come from the cells' texts, so this waits until every row is filled.
    FitColumns();
    note_->setText(note);
    QString sentence = GoalsSentence(goals);
    if (const QString picked = PickedGoalsSentence(picked_, goals.Nutrients); !picked.isEmpty()) {
        sentence += QLatin1Char(' ') + picked;
    }
    goals_->setText(sentence);
    chart_->Show(summary, goals);
    // Only a change of columns resizes the window; a refresh with the same ones leaves the size
    // the user gave it. It comes last because the sentences set above count towards the height.
    if (newColumns) {
        GrowToFit();
    }
}

void WeekSummaryWindow::GrowToFit() {
    const QRect screen = this->screen()->availableGeometry();
    // Starting from the present width means the window only ever grows here, also when nutrients
    // are taken away.
    int wanted = width();
    if (!picked_.empty()) {
        table_->resizeColumnsToContents();
        int columns = 2 * table_->frameWidth();
        for (int c = 0; c < table_->columnCount(); ++c) {
            columns += table_->columnWidth(c);
        }
        const QMargins margins = layout()->contentsMargins();
        // The width stops at nine tenths of the screen. Columns and margins of 922 pixels widen a
        // 560 pixel window to 922 on a 1920 pixel screen, but only to 900 on one of 1000, where
        // the table scrolls instead.
        wanted = std::max(
            wanted, std::min(columns + margins.left() + margins.right(), screen.width() * 9 / 10));
    }
    resize(wanted, height());
    // This settles whether the scroll bar is needed at the new width, and so the table's fixed
    // height, which KeepRoom counts next.
    FitColumns();
    // The goals of more nutrients make the sentences under the table longer.
    KeepRoom();
    resize(wanted, std::max(height(), minimumHeight()));
}

void WeekSummaryWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Going through close() runs closeEvent, so Esc reaches the close callback just as the
        // window's own close button does.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void WeekSummaryWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Without picked nutrients the header is in Stretch mode and follows the new width by itself.
    if (!picked_.empty()) {
        FitColumns();
    }
    KeepRoom();
}

void WeekSummaryWindow::KeepRoom() {
    if (!layout()->hasHeightForWidth()) {
        return;
    }
    // The sentences under the table wrap to more lines in a narrower window:
    // it is then kept taller, so that none is laid over another. On a screen
    // too short for that (a large scale) the chart gives up height first,
    // down to half its own, so that its day names stay on the screen.
    const int frame = frameGeometry().height() - geometry().height();
    const int room = screen()->availableGeometry().height() - frame;
    // The full minimum is put back before measuring. Otherwise a chart lowered on an earlier call
    // would stay low after the window got wider.
    chart_->setMinimumHeight(chartHeight_);
    int needed = layout()->totalHeightForWidth(width());
    if (needed > room) {
        // The chart gives up just what is missing. With a full minimum of 200 and 60 pixels too
        // few it goes to 140; with 150 too few it stops at 100.
        chart_->setMinimumHeight(std::max(chartHeight_ / 2, chartHeight_ - (needed - room)));
        needed = layout()->totalHeightForWidth(width());
    }
    // The cap at room keeps the window from being forced taller than the screen, even when the
    // halved chart was not enough.
    setMinimumHeight(std::min(needed, room));
}

void WeekSummaryWindow::closeEvent(QCloseEvent* event) {
    if (onClose_) {
        // The callback is taken out of the member before it runs, so it is called once at most for
        // each time it is set, and it may itself call SetOnClose without replacing the function
        // being run.
        std::exchange(onClose_, {})();
    }
    event->accept();
}

} // namespace planner
