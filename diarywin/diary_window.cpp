/*
 * Shows one diary date with its entries and totals, and lets the user step through dates, change,
 * remove and undo. ShowDay sets day_ and calls Refresh, which writes the date and has ReadDay load
 * entries_, rebuild the list and call ShowTotals. Edits go through keeper_ and end in Kept, which
 * reports a refusal and refreshes, so the screen follows the store and not the attempt. List rows
 * and entries_ share one order, because a chosen row is used as an index into entries_. The window
 * follows the food table only while shown.
 */
#include "diarywin/diary_window.h"

#include "diarywin/amount_dialog.h"
#include "diarywin/date_field.h"
#include "diarywin/entry_rows.h"
#include "mainwin/main_window_face.h"
#include "nutrientswin/page_rows.h"
#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"
#include "platform/window/scroll_group.h"
#include "resources/diary_dialogs.h"
#include "resources/diary_window_strings.h"
#include "resources/nutrients_dialogs.h"
#include "resources/week_summary_strings.h"

#include "diary/calendar.h"
#include "diary/day_totals.h"
#include "nutrition/nutrient_pages.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

#include <utility>

namespace diarywin {
namespace {

using namespace resources;

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Seen without colour: an arrow and a word beside the number, as Nutrient
// Totals marks its totals.
QString MarkText(goals::GoalMark mark) {
    // Within has no text, and callers take the empty result to mean that no mark is needed.
    switch (mark) {
    case goals::GoalMark::Over:
        return Text(OverMark);
    case goals::GoalMark::Under:
        return Text(TotalsUnderMark);
    case goals::GoalMark::Within:
        break;
    }
    return {};
}

QString WeekdayText(diary::Date day) {
    static const char* const names[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                        "Friday", "Saturday", "Sunday"};
    // DayOfWeek counts from Monday as 1, so Monday reads names[0] and Sunday, 7, reads names[6].
    return QString::fromLatin1(names[diary::DayOfWeek(day) - 1]);
}

} // namespace

DiaryWindow::DiaryWindow(mainwin::MainWindowFace& window, DiaryKeeper& keeper,
                         nutrientswin::FoodNutrients& values,
                         std::function<goals::DailyGoals()> goals, Owner owner)
    : QDialog(&window.Widget()), window_(window), keeper_(keeper), values_(values),
      goals_(std::move(goals)), owner_(std::move(owner)), day_(diary::Today()) {
    // Has to come before the connections and filters below, which look their controls up by id.
    platform::BuildDialog(DiaryWindowDialog(), *this);
    // Left open beside the main window, whose commands go on working.
    setModal(false);
    auto button = [this](int id) { return platform::FindControlAs<QPushButton>(this, id); };
    connect(button(IdDiaryPrevious), &QPushButton::clicked, this,
            [this] { ShowDay(diary::AddDays(day_, -1)); });
    connect(button(IdDiaryNext), &QPushButton::clicked, this,
            [this] { ShowDay(diary::AddDays(day_, 1)); });
    connect(button(IdDiaryToday), &QPushButton::clicked, this, [this] { ShowDay(diary::Today()); });
    // Passes the date on screen, so a food logged from here starts on that date; the owner runs
    // the dialog and moves this window afterwards.
    connect(button(IdDiaryLog), &QPushButton::clicked, this, [this] { owner_.LogFood(day_); });
    connect(button(IdDiaryChange), &QPushButton::clicked, this, &DiaryWindow::ChangeAmount);
    connect(button(IdDiaryRemove), &QPushButton::clicked, this, &DiaryWindow::Remove);
    connect(button(IdDiaryUndo), &QPushButton::clicked, this, &DiaryWindow::Undo);
    connect(button(IdDiaryClose), &QPushButton::clicked, this, &QDialog::reject);

    // Keys of this window alone: a day back and on as a browser goes back
    // and on, and the undo every editor has.
    const std::pair<QKeySequence, std::function<void()>> keys[] = {
        {QKeySequence(Qt::ALT | Qt::Key_Left), [this] { ShowDay(diary::AddDays(day_, -1)); }},
        {QKeySequence(Qt::ALT | Qt::Key_Right), [this] { ShowDay(diary::AddDays(day_, 1)); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { Undo(); }},
    };
    for (const auto& [sequence, action] : keys) {
        auto* shortcut = new QShortcut(sequence, this);
        // Window context makes the keys work whichever control of this window has the focus, and
        // keeps them from acting in the main window.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    }
    // The filter sees keys before the field and the list do, which lets eventFilter take Enter and
    // Delete for itself.
    DateField()->installEventFilter(this);
    EntryList()->installEventFilter(this);
    EntryList()->setWordWrap(true);
    EntryList()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EntryList()->setAlternatingRowColors(true);
    connect(EntryList(), &QListWidget::itemDoubleClicked, this, &DiaryWindow::ChangeAmount);

    auto* chooser = platform::FindControlAs<QComboBox>(this, IdDiaryGroup);
    nutrientswin::FillPageChooser(*chooser);
    // Connected after the chooser is filled, so filling it does not trigger ShowPage. The handler
    // ignores -1, which a combo box gives when it has no current item, and the page already shown.
    connect(chooser, &QComboBox::currentIndexChanged, this, [this](int page) {
        if (page >= 0 && page != page_) {
            ShowPage(page);
        }
    });
}

QLineEdit* DiaryWindow::DateField() const {
    return platform::FindControlAs<QLineEdit>(this, IdDiaryDate);
}

QListWidget* DiaryWindow::EntryList() const {
    return platform::FindControlAs<QListWidget>(this, IdDiaryEntries);
}

void DiaryWindow::showEvent(QShowEvent* event) {
    // Show events can come more than once, for instance when a minimized window is restored; the
    // flag keeps one Follow to each Unfollow.
    if (!following_) {
        window_.Table().Follow(*this);
        following_ = true;
    }
    QDialog::showEvent(event);
}

void DiaryWindow::hideEvent(QHideEvent* event) {
    // FoodTableEnding clears the flag too, so a window hidden after the table has ended does not
    // call back into it.
    if (following_) {
        window_.Table().Unfollow(*this);
        following_ = false;
    }
    QDialog::hideEvent(event);
}

// The diary may have changed while another window had the keyboard (an
// import, a day logged from Find Food): coming back shows it as kept, a date
// being typed left as it is. A problem is told quietly, or a box over the
// window would bring the box back each time it closes.
void DiaryWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) {
        // Refresh would rewrite the date field, so only the reading part is used here. The event
        // also arrives when a dialog over this window closes, which means entries_ can be replaced
        // while a command is still waiting for that dialog.
        ReadDay(false);
    }
}

void DiaryWindow::Open() {
    show();
    raise();
    activateWindow();
    // Comes after show, so the window already follows the food table when the day is read, and a
    // window opened again leaves the date it had before.
    ShowDay(diary::Today());
    DateField()->setFocus();
    DateField()->selectAll();
}

bool DiaryWindow::eventFilter(QObject* watched, QEvent* event) {
    // The cast to QKeyEvent below is valid only for key events, so the rest are passed on first.
    if (event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter in the date field shows the date typed, rather than closing.
    if (watched == DateField() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        DateTyped();
        // Returning true ends the key here; passed on, Enter could reach the dialog and press its
        // default button.
        return true;
    }
    if (watched == EntryList() && key == Qt::Key_Delete) {
        Remove();
        return true;
    }
    if (watched == EntryList() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        ChangeAmount();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void DiaryWindow::DateTyped() {
    // With no usable date the shown day and its entries stay as they were.
    const std::optional<diary::Date> day = TakeDate(this, *DateField());
    if (!day) {
        return;
    }
    ShowDay(*day);
    DateField()->selectAll();
}

void DiaryWindow::ShowDay(diary::Date day) {
    // The day before and day after steps come through here as well, so stepping past the end of
    // the range leaves day_ at a date the diary accepts.
    day_ = diary::ClampedDate(day);
    Refresh();
}

void DiaryWindow::Refresh() {
    ShowDate(*DateField(), day_);
    platform::FindControlAs<QLabel>(this, IdDiaryWeekday)->setText(WeekdayText(day_));
    ReadDay(true);
}

void DiaryWindow::ReadDay(bool tell) {
    // Taken before the list is cleared, since clearing loses the current row.
    const int chosen = EntryList()->currentRow();
    userdb::Answer<std::vector<diary::Entry>> read = keeper_.EntriesOf(day_);
    // A failed read empties the entries, so those of another date are not left standing under this
    // one.
    entries_ = read.Ok() ? std::move(read.Value) : std::vector<diary::Entry>{};
    {
        // Keeps the list from announcing each step of the rebuild; the block ends with the scope,
        // before the state line and totals are updated.
        const QSignalBlocker quiet(EntryList());
        EntryList()->clear();
        for (const diary::Entry& entry : entries_) {
            EntryList()->addItem(
                EntryRowText(entry, StandingOf(entry, window_.Table().Foods(), values_)));
        }
        if (!entries_.empty()) {
            // Keeps the selection near where it was: with row 2 chosen of three entries and one
            // removed, clamp(2, 0, 1) picks row 1, the new last. No selection, -1, becomes row 0.
            EntryList()->setCurrentRow(
                std::clamp(chosen, 0, static_cast<int>(entries_.size()) - 1));
        }
    }
    const int count = static_cast<int>(entries_.size());
    QString state = !read.Ok()   ? Text(DiaryNotRead)
                    : count == 0 ? Text(NoEntries)
                    : count == 1 ? Text(DiaryCountOne)
                                 : Text(DiaryCountMany).arg(count);
    // Told here rather than in a box: the diary works on, and the line
    // says it for as long as it holds, however often the day is read.
    if (const userdb::Status& backup = keeper_.BackupProblem()) {
        state += QStringLiteral("  ") + Text(DiaryBackupFailed).arg(Utf8(backup->Message()));
    }
    auto* stateLine = platform::FindControlAs<QLabel>(this, IdDiaryState);
    stateLine->setText(state);
    // A long folder name runs past the line's end.
    stateLine->setToolTip(state);
    ShowTotals();
    // The box comes last, when the list, state line and totals already agree on an empty day.
    if (!read.Ok() && tell) {
        owner_.Tell(this, MsgDiaryCannotRead, *read.Problem);
    }
}

void DiaryWindow::ShowPage(int page) {
    // Set before the chooser changes, so the signal that setCurrentIndex sends finds the page
    // already current and does not call back into ShowPage.
    page_ = page;
    platform::FindControlAs<QComboBox>(this, IdDiaryGroup)->setCurrentIndex(page);
    ShowTotals();
}

void DiaryWindow::ShowTotals() {
    // Works from entries_ alone, so turning a page does not read the diary again. The goals are
    // asked for on each call, so changed goals count from the next redraw.
    const diary::DayTotals totals = diary::TotalsOf(entries_);
    const goals::DailyGoals goals = goals_();
    const nutrition::NutrientPage& shown =
        nutrition::NutrientPages()[static_cast<std::size_t>(page_)];
    std::vector<diary::TotalMark> marks;
    auto rows = nutrientswin::RowsOfPage(shown, [&](const nutrition::NutrientDefinition& nutrient) {
        const nutrition::NutrientSum sum = totals.Of(nutrient.Number);
        // The marks are gathered while the rows are made. marks[i] belongs to rows[i] only if this
        // callback runs once for each row, in row order; the loops below depend on that.
        marks.push_back(diary::MarkOfTotal(nutrient.Number, sum, goals));
        return nutrition::SumText(sum, nutrient.Decimals);
    });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].Note = MarkText(marks[i].Mark);
    }
    auto* group = platform::FindControlAs<QWidget>(this, IdDiaryTotals);
    const std::vector<QLineEdit*> fields = platform::SetScrollGroupRows(*group, rows);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i]->setReadOnly(true);
        // A screen reader says the total with its goal, as the eye reads
        // the mark.
        fields[i]->setAccessibleDescription(Utf8(marks[i].Spoken));
    }
    const diary::TotalMark fatMark = diary::MarkOfPercentFat(totals.FatShare, goals);
    const QString mark = MarkText(fatMark.Mark);
    QString percent = Text(DiaryPercentFat).arg(totals.FatShare.Percent);
    if (!mark.isEmpty()) {
        percent += QStringLiteral("  ") + mark;
    }
    auto* label = platform::FindControlAs<QLabel>(this, IdDiaryPercentFat);
    label->setText(percent);
    // The label's spoken text replaces the visible one for a screen reader, so it is set again
    // with each new total.
    label->setAccessibleName(Utf8(fatMark.Spoken));
}

const diary::Entry* DiaryWindow::ChosenEntry() {
    const int row = EntryList()->currentRow();
    // Row -1 means that nothing is chosen. The pointer returned points into entries_ and is good
    // only until the day is next read.
    if (row < 0 || row >= static_cast<int>(entries_.size())) {
        RefuseField(this, MsgDiaryNoEntry, EntryList());
        return nullptr;
    }
    return &entries_[static_cast<std::size_t>(row)];
}

// The change has already been tried when this is called, as its result is the argument; a refusal
// is told first and the day is read again either way.
void DiaryWindow::Kept(const userdb::Status& problem, const char* what) {
    if (problem) {
        owner_.Tell(this, what, *problem);
    }
    // Whatever happened, the window shows what the diary holds.
    Refresh();
}

void DiaryWindow::ChangeAmount() {
    const diary::Entry* chosen = ChosenEntry();
    if (chosen == nullptr) {
        return;
    }
    // A copy, not the pointer: closing the dialog activates this window again, and the reading
    // that follows replaces entries_ while the entry is still needed.
    const diary::Entry entry = *chosen;
    AmountDialog dialog(this, Text(ChangeAmountCaption),
                        {entry.Name, entry.Food.ServingGrams, entry.Day, entry.Eaten, false});
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    Kept(keeper_.ChangeAmount(entry, dialog.Eaten()), MsgDiaryCannotKeep);
    EntryList()->setFocus();
}

void DiaryWindow::Remove() {
    const diary::Entry* chosen = ChosenEntry();
    if (chosen == nullptr) {
        return;
    }
    // No dialog comes between choosing and removing, so the pointer still holds; Remove finishes
    // before Kept reads the day again.
    Kept(keeper_.Remove(*chosen), MsgDiaryCannotKeep);
    EntryList()->setFocus();
}

void DiaryWindow::Undo() {
    // UndoDate has a value only when there is a change, so this check is what allows it to be
    // dereferenced below.
    if (!keeper_.CanUndo()) {
        RefuseField(this, MsgDiaryNothingToUndo, nullptr);
        return;
    }
    // The change is shown where it was made.
    day_ = *keeper_.UndoDate();
    // A successful Undo forgets the change and its date with it, so day_ has to be set before this
    // call. If the undo fails, the window still moves to that date and the change stays ready for
    // another try.
    Kept(keeper_.Undo(), MsgDiaryCannotKeep);
}

} // namespace diarywin
