/*
 * Carries out the diary commands for one main window: each works out an owner window and a
 * starting date, asks the user through a dialog, builds entries and hands them to keeper_. Logged
 * then reports a refusal and moves a visible Diary window to the date concerned. The Diary window
 * is made on first use and shares keeper_, so a change made by a command can be undone from the
 * window. Its callbacks lead back here, to LogFood and Tell, so it must not outlive this object.
 */
#include "diarywin/diary_commands.h"

#include "diarywin/amount_dialog.h"
#include "diarywin/date_field.h"
#include "diarywin/day_dialogs.h"
#include "diarywin/diary_window.h"
#include "diarywin/entry_rows.h"
#include "mainwin/main_window_face.h"
#include "nutrientswin/food_nutrients.h"
#include "platform/window/message_box.h"
#include "resources/copy_dialogs.h"
#include "resources/diary_window_strings.h"
#include "userdb/food_snapshot.h"

#include "diary/calendar.h"
#include "nutrition/food_list.h"

#include <QWidget>

#include <string>
#include <utility>
#include <vector>

namespace diarywin {
namespace {

using namespace resources;

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

// A meal's name as the food list's entries name it: without its padding.
std::string Unpadded(std::string name) {
    // Strips spaces and NUL characters from the end only, in any mix; spaces inside the name stay,
    // and a name of nothing but padding comes back empty.
    while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) {
        name.pop_back();
    }
    return name;
}

void Inform(QWidget* owner, const QString& text) {
    platform::ShowMessage({owner, text, Text(DiaryCaption), platform::MessageIcon::Information});
}

} // namespace

// keeper_ works on the database that values holds and values_ is a reference, so values must
// outlive this object.
DiaryCommands::DiaryCommands(mainwin::MainWindowFace& window, nutrientswin::FoodNutrients& values,
                             std::function<goals::DailyGoals()> goals)
    : QObject(&window.Widget()), window_(window), values_(values), goals_(std::move(goals)),
      keeper_(values.Database()) {}

// shown_ is a QPointer, so it is already null if Qt destroyed the window as a child of the main
// window, and deleting null does nothing.
DiaryCommands::~DiaryCommands() {
    // The window reads through the keeper: it goes first.
    delete shown_.data();
}

DiaryWindow* DiaryCommands::Window() const {
    return shown_.data();
}

diary::Date DiaryCommands::ShownOrToday() const {
    // A closed window still remembers its last date, so visibility is checked as well; otherwise a
    // command could start from a date the user no longer sees.
    return shown_ && shown_->isVisible() ? shown_->Day() : diary::Today();
}

QWidget* DiaryCommands::Owner() const {
    // Dialogs and messages belong to whichever window the user is working in. An open Diary window
    // that is not active leaves them to the main window.
    return shown_ && shown_->isActiveWindow() ? static_cast<QWidget*>(shown_.data())
                                              : &window_.Widget();
}

void DiaryCommands::OpenDiary() {
    // Later calls use the same window again, since a second one would leave the first without a
    // pointer to it here.
    if (shown_.isNull()) {
        DiaryWindow::Owner owner{
            [this](diary::Date day) { LogFood(day); },
            [this](QWidget* at, const char* what, const userdb::Problem& problem) {
                Tell(at, what, problem);
            }};
        shown_ = new DiaryWindow(window_, keeper_, values_, goals_, std::move(owner));
    }
    shown_->Open();
}

void DiaryCommands::Tell(QWidget* owner, const char* what, const userdb::Problem& problem) {
    platform::ShowMessage({owner, nutrientswin::ProblemText(what, problem), Text(DiaryCaption),
                           platform::MessageIcon::Exclamation});
}

// Common end of the logging and copying commands. The window moves to day even after a problem, so
// that what it shows is read afresh rather than assumed from the attempt.
void DiaryCommands::Logged(QWidget* owner, const userdb::Status& problem, diary::Date day) {
    if (problem) {
        Tell(owner, MsgDiaryCannotKeep, *problem);
    }
    // The window shows the date logged on, as the diary holds it.
    if (shown_ && shown_->isVisible()) {
        shown_->ShowDay(day);
    }
}

void DiaryCommands::LogFood(std::optional<diary::Date> day) {
    QWidget* owner = Owner();
    mainwin::FoodTable& table = window_.Table();
    const int selected = table.SelectedIndex();
    // A negative index means that no food is selected, and it must not reach At below.
    if (selected < 0) {
        RefuseField(owner, MsgDiaryNoFood, nullptr);
        return;
    }
    const nutrition::FoodItem food = table.Foods().At(selected);
    const userdb::Answer<nutrientswin::FoodValues> values = values_.ValuesOf(food);
    if (!values.Ok()) {
        // Nothing is logged with values that may not be the user's.
        Tell(owner, MsgDiaryCannotRead, *values.Problem);
        return;
    }
    diary::Entry entry;
    entry.Name = userdb::EntryNameOf(food);
    entry.Food = userdb::SnapshotOf(food, values.Value.Extras);
    entry.Eaten = {1000, diary::AmountUnit::Servings};
    // The amount set above is only a proposal: LogProposed opens the dialog, and its answer
    // replaces both the amount and the date.
    LogProposed(owner, entry, day);
}

void DiaryCommands::LogProposed(QWidget* owner, const diary::Entry& proposed,
                                std::optional<diary::Date> day) {
    AmountDialog dialog(
        owner, Text(LogFoodCaption),
        {proposed.Name, proposed.Food.ServingGrams, day.value_or(ShownOrToday()), proposed.Eaten});
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    diary::Entry entry = proposed;
    // The proposal may carry an id from elsewhere; it is cleared because this is logged as a new
    // entry.
    entry.Id = 0;
    entry.Day = dialog.Day();
    entry.Eaten = dialog.Eaten();
    const diary::Entry logged[] = {entry};
    Logged(owner, keeper_.Log(logged), entry.Day);
}

void DiaryCommands::LogPlannedDay() {
    QWidget* owner = Owner();
    const diary::Date start = ShownOrToday();
    // Both starting values come from one date, so the dialog opens with the weekday and the date
    // in agreement.
    PlannedDayDialog dialog(owner, PlannerDayOf(start), start);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const int plannedDay = dialog.PlannedDay();
    const nutrition::FoodList& foods = window_.Table().Foods();
    std::vector<diary::Entry> entries;
    QStringList missing;
    int planned = 0;
    for (int meal = 1; meal <= 4; ++meal) {
        // The menu holds four meals for each day, one day after another: day 2, meal 3 is 4 * 1 +
        // 3 - 1 = 6, and the last, day 7, meal 4, is 4 * 6 + 4 - 1 = 27.
        const nutrition::MealRecord& record =
            window_.Menu()[static_cast<std::size_t>(4 * (plannedDay - 1) + meal - 1)];
        for (const std::string& padded : record.NamesInUse()) {
            // Counted before the lookup, so a day whose names are all missing from the food list
            // is not reported as an empty plan.
            ++planned;
            const std::string name = Unpadded(padded);
            const std::optional<int> index = FoodIndexOf(foods, name);
            if (!index) {
                missing << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
                continue;
            }
            const nutrition::FoodItem& food = foods.At(*index);
            const auto values = values_.ValuesOf(food);
            // Entries are only collected in this loop, so leaving here logs nothing of the day,
            // not even the foods already read.
            if (!values.Ok()) {
                Tell(owner, MsgDiaryCannotRead, *values.Problem);
                return;
            }
            diary::Entry entry;
            entry.Day = dialog.Day();
            entry.Name = userdb::EntryNameOf(food);
            entry.Eaten = {1000, diary::AmountUnit::Servings};
            entry.Food = userdb::SnapshotOf(food, values.Value.Extras);
            entries.push_back(std::move(entry));
        }
    }
    if (planned == 0) {
        Inform(owner,
               Text(MsgPlannedDayEmpty)
                   .arg(QString::fromLatin1(DayNames()[static_cast<std::size_t>(plannedDay - 1)])));
        return;
    }
    // All meals go in one call, which makes them one change to undo. If each name was missing,
    // entries is empty and Log succeeds without touching the last change; the missing names are
    // then listed below.
    Logged(owner, keeper_.Log(entries), dialog.Day());
    if (!missing.isEmpty()) {
        Inform(owner, Text(MsgPlannedDayMissing).arg(missing.join(QLatin1Char('\n'))));
    }
}

void DiaryCommands::CopyFromDate() {
    QWidget* owner = Owner();
    const diary::Date to = ShownOrToday();
    CopyFromDateDialog dialog(owner, diary::AddDays(to, -1), to);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const userdb::Answer<int> copied = keeper_.CopyDate(dialog.From(), dialog.To());
    // Zero copied counts as "nothing there" only when there was no problem, because a failed read
    // also gives the value 0.
    if (copied.Ok() && copied.Value == 0) {
        Inform(
            owner,
            Text(MsgCopyFromNothing).arg(QString::fromStdString(diary::DateText(dialog.From()))));
        return;
    }
    Logged(owner, copied.Problem, dialog.To());
}

} // namespace diarywin
