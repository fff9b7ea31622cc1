/*
 * Connects the dialog's controls to a FoodFinder, which holds the search, the chosen food and its
 * portion, while the widgets show that state. A change of the search text runs SearchNow, which
 * drops the choice and refills the results; a chosen row runs ChooseRow, which refills the
 * measures, the proposed name and the nutrients. A changed measure or amount goes back into the
 * finder through PortionChanged. Refills block the signals of the controls they fill, so a change
 * made by code is not taken for the user's. Foods are added through the main window's table, whose
 * notices make the window search again.
 */
#include "findfood/find_food_window.h"

#include "findfood/diary_portion.h"
#include "nutrientswin/food_nutrients.h"

#include "mainwin/main_window_face.h"
#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"
#include "platform/window/message_box.h"
#include "platform/window/question_box.h"
#include "reference/search_words.h"
#include "resources/find_food_dialog.h"
#include "resources/item_dialogs.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace findfood {
namespace {

using namespace resources;

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

// The size is passed along because a string_view need not end in a null byte.
QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The food list's names are one byte to a character: read as UTF-8, a letter above 0x7f would be
// spoiled.
QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The optional is tested, not the number, so a food of 0 kcal shows 0 and not the text for an
// unknown value.
QString Kcal(const std::optional<std::int64_t>& kcal) {
    return kcal ? Text(FindKcal).arg(*kcal) : Text(FindKcalNotKnown);
}

QString RowText(const reference::FoundFood& found) {
    // A result without a reference summary is also shown as a user row, which keeps the
    // dereference below from meeting null.
    if (found.From == reference::FoundFood::Kind::UserFood || found.Reference == nullptr) {
        return Text(FindUserRow).arg(Latin1(found.Name), QString::number(found.ServingCalories));
    }
    const reference::ReferenceSummary& food = *found.Reference;
    if (food.FirstMeasure.empty()) {
        // One arg call with all the texts fills the markers in a single pass, so a "%2" inside a
        // food's name is not taken for a marker, as it could be with chained calls.
        return Text(FindReferenceRow)
            .arg(Utf8(food.LongName), Utf8(food.Group), Kcal(food.KcalPer100g));
    }
    return Text(FindReferenceMeasureRow)
        .arg(Utf8(food.LongName), Utf8(food.Group), Kcal(food.KcalPer100g),
             Kcal(food.KcalPerFirstMeasure), Utf8(food.FirstMeasure));
}

// The cases are tried in order. With 250 found and 100 listed the "first" text gets 250 and then
// 100; with 40 found and 40 listed the last text gets 40.
QString CountText(const reference::SearchResults& results) {
    const int shown = static_cast<int>(results.Foods.size());
    QString count = results.Count == 0      ? Text(FindCountNone)
                    : results.Count == 1    ? Text(FindCountOne)
                    : shown < results.Count ? Text(FindCountFirst).arg(results.Count).arg(shown)
                                            : Text(FindCountAll).arg(results.Count);
    // When the reference failed, the finished count is set inside a second text, so the user sees
    // that the number covers their own foods only.
    return results.ReferenceError.empty() ? count : Text(FindCountUserOnly).arg(count);
}

} // namespace

// The finder keeps a reference to the main window's food list, so that list has to outlive this
// window.
FindFoodWindow::FindFoodWindow(mainwin::MainWindowFace& window, std::filesystem::path referenceFile,
                               LogToDiary log)
    : QDialog(&window.Widget()), window_(window),
      finder_(window.Table().Foods(), std::move(referenceFile)), log_(std::move(log)) {
    // Creates the controls; the lookups by id below find nothing to connect before this has run.
    platform::BuildDialog(FindFoodDialog(), *this);
    // Left open beside the main window, whose commands go on working.
    setModal(false);
    auto button = [this](int id) { return platform::FindControlAs<QPushButton>(this, id); };
    connect(button(IdFindAdd), &QPushButton::clicked, this, &FindFoodWindow::AddToFoodList);
    connect(button(IdFindClose), &QPushButton::clicked, this, &QDialog::reject);
    connect(button(IdFindLog), &QPushButton::clicked, this, &FindFoodWindow::LogChosenToDiary);
    // Without a diary there is nothing to log to.
    button(IdFindLog)->setVisible(static_cast<bool>(log_));
    connect(Field(IdFindText), &QLineEdit::textChanged, this, [this] { SearchNow(); });
    // The filter sees the field's keys before the field does, which lets eventFilter turn Down and
    // Enter into a move to the results.
    Field(IdFindText)->installEventFilter(this);

    auto* results = platform::FindControlAs<QListWidget>(this, IdFindResults);
    results->installEventFilter(this);
    // Long names wrap rather than run past the list's edge; the rows' shades
    // tell where a wrapped row ends.
    for (const int id : {IdFindResults, IdFindNutrients}) {
        auto* list = platform::FindControlAs<QListWidget>(this, id);
        list->setWordWrap(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    results->setAlternatingRowColors(true);
    // Follows the current row rather than clicks, so the arrow keys choose a food too.
    connect(results, &QListWidget::currentRowChanged, this, &FindFoodWindow::ChooseRow);
    connect(results, &QListWidget::itemDoubleClicked, this,
            [this, results](QListWidgetItem* item) { Activate(results->row(item)); });

    auto* measure = platform::FindControlAs<QComboBox>(this, IdFindMeasure);
    connect(measure, &QComboBox::currentIndexChanged, this, [this] { PortionChanged(); });
    connect(Field(IdFindAmount), &QLineEdit::textChanged, this, [this] { PortionChanged(); });
    // No food is chosen yet, so this leaves the measure, amount and name disabled and the
    // nutrients empty.
    ShowMeasures();
}

void FindFoodWindow::showEvent(QShowEvent* event) {
    // A window can get show events again without having been hidden by the program, for example
    // when it is restored; the flag keeps Follow and Unfollow in pairs.
    if (!following_) {
        window_.Table().Follow(*this);
        following_ = true;
        // The list may have changed while the window was hidden.
        SearchNow();
    }
    QDialog::showEvent(event);
}

void FindFoodWindow::hideEvent(QHideEvent* event) {
    if (following_) {
        window_.Table().Unfollow(*this);
        following_ = false;
    }
    QDialog::hideEvent(event);
}

QLineEdit* FindFoodWindow::Field(int id) const {
    return platform::FindControlAs<QLineEdit>(this, id);
}

void FindFoodWindow::Open() {
    show();
    raise();
    activateWindow();
    QLineEdit* text = Field(IdFindText);
    text->setFocus();
    text->selectAll();
    const std::string error = finder_.Open();
    // Stored even when empty: each opening starts afresh, so an error told before the window was
    // last closed can be told again by a search.
    toldError_ = error;
    if (!error.empty()) {
        Refuse(Text(MsgFindReference).arg(Utf8(error)), text);
    }
}

// Returning true ends the key press here; what is not handled goes on to QDialog unchanged.
bool FindFoodWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    auto* results = platform::FindControlAs<QListWidget>(this, IdFindResults);
    // Down or Enter in the search text goes on to the foods found, as a
    // reader of the list expects.
    if (watched == Field(IdFindText) && (key == Qt::Key_Down || enter) && results->count() > 0) {
        // Chosen before the focus comes, which would make the first row
        // current without showing it chosen.
        results->setCurrentRow(std::max(results->currentRow(), 0),
                               QItemSelectionModel::ClearAndSelect);
        results->setFocus();
        return true;
    }
    // Enter on a food found takes it, rather than adding what was chosen.
    if (watched == results && enter) {
        Activate(results->currentRow());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FindFoodWindow::SearchNow() {
    // The error is a reference into the finder's results. It stays valid below because ShowResults
    // reads those results without searching again.
    const std::string& error =
        finder_.Search(Field(IdFindText)->text().toStdString()).ReferenceError;
    ShowResults();
    // A file that opened can still fail a search (a damaged page or name
    // index): the count says so, and the message says which file and why.
    if (!error.empty() && error != toldError_) {
        // A search that succeeds does not clear this: if the same error comes, goes and comes
        // back, it is told once until the window is opened again.
        toldError_ = error;
        Refuse(Text(MsgFindReference).arg(Utf8(error)), Field(IdFindText));
    }
}

// Expects a search to have just run, which dropped the choice; the closing ShowMeasures then
// empties the portion's controls to match.
void FindFoodWindow::ShowResults() {
    auto* list = platform::FindControlAs<QListWidget>(this, IdFindResults);
    // Clearing a list that has a current row reports a change of row, which would run ChooseRow in
    // the middle of the refill.
    const QSignalBlocker quiet(list);
    list->clear();
    const reference::SearchResults& results = finder_.Results();
    // One row for each food, in the same order: Choose takes the list's row number as an index
    // into these results, so no row may be skipped or sorted.
    for (const reference::FoundFood& found : results.Foods) {
        list->addItem(RowText(found));
    }
    // Without a word nothing was searched, and nothing is counted.
    const bool searched = !reference::SplitWords(finder_.Text()).empty();
    platform::FindControlAs<QLabel>(this, IdFindCount)
        ->setText(searched ? CountText(results) : QString());
    ShowMeasures();
}

// Row -1, sent when no row is current, chooses nothing and empties the portion's controls. A
// user's food empties them as well, since only a reference food has a portion here.
void FindFoodWindow::ChooseRow(int row) {
    if (finder_.Choose(row) == FoodFinder::Choice::UserFood) {
        window_.Table().ShowAtTop(finder_.ChosenListIndex());
    }
    ShowMeasures();
}

// Chooses the row itself instead of relying on the current one. Activating a reference food that
// is already chosen therefore sets its portion back to the default.
void FindFoodWindow::Activate(int row) {
    ChooseRow(row);
    if (finder_.Chosen() == FoodFinder::Choice::UserFood) {
        // The user's own food is chosen to be used: the food list has it.
        close();
        window_.Widget().activateWindow();
        window_.FocusFoodList();
    } else if (finder_.Chosen() == FoodFinder::Choice::ReferenceFood) {
        platform::FindControlAs<QComboBox>(this, IdFindMeasure)->setFocus();
    }
}

// Refills everything that depends on the chosen food from the finder. Without a reference food it
// leaves the measure box empty and the fields disabled.
void FindFoodWindow::ShowMeasures() {
    auto* measure = platform::FindControlAs<QComboBox>(this, IdFindMeasure);
    {
        // The first item added to an empty box becomes current, which would run PortionChanged and
        // write that measure, with the amount still in the field, over the finder's portion.
        const QSignalBlocker quiet(measure);
        measure->clear();
        if (const reference::ReferenceFood* food = finder_.ChosenFood()) {
            for (const reference::HouseholdMeasure& row : food->Measures) {
                // The measure's Seq goes along as the item's data, which is where PortionChanged
                // reads it from.
                measure->addItem(
                    Text(FindMeasureRow).arg(Utf8(row.Amount), Utf8(row.Measure), Utf8(row.Grams)),
                    row.Seq);
            }
            measure->addItem(Text(FindMeasure100g), reference::Portion::HundredGrams);
            measure->addItem(Text(FindMeasureGrams), reference::Portion::Grams);
            // Selects by Seq, not by position; findData gives -1 when nothing matches, and then no
            // measure is selected.
            measure->setCurrentIndex(measure->findData(finder_.Portion().Seq));
        }
    }
    const bool food = finder_.ChosenFood() != nullptr;
    measure->setEnabled(food);
    Field(IdFindAmount)->setEnabled(food);
    Field(IdFindName)->setEnabled(food);
    {
        // Without this the new amount would be reported as an edit and run PortionChanged before
        // the name and nutrients are refilled.
        const QSignalBlocker quiet(Field(IdFindAmount));
        Field(IdFindAmount)->setText(QString::fromStdString(finder_.Portion().Count));
    }
    // Recorded together with the field's text: as long as the two are equal, PortionChanged may
    // replace the name. A name typed for the food chosen before is dropped here.
    proposed_ = Latin1(finder_.ProposedName());
    Field(IdFindName)->setText(proposed_);
    ShowAmounts();
}

void FindFoodWindow::PortionChanged() {
    if (finder_.ChosenFood() == nullptr) {
        return;
    }
    reference::Portion portion;
    portion.Seq = platform::FindControlAs<QComboBox>(this, IdFindMeasure)->currentData().toInt();
    // The amount is stored as typed, readable or not; PortionReadable judges it afterwards.
    portion.Count = Field(IdFindAmount)->text().toStdString();
    finder_.SetPortion(portion);
    QLineEdit* name = Field(IdFindName);
    // An unreadable amount leaves both the name and proposed_ alone, so they still match and the
    // name follows again once the amount can be read.
    if (name->text() == proposed_ && finder_.PortionReadable()) {
        proposed_ = Latin1(finder_.ProposedName());
        name->setText(proposed_);
    }
    ShowAmounts();
}

void FindFoodWindow::ShowAmounts() {
    auto* list = platform::FindControlAs<QListWidget>(this, IdFindNutrients);
    // Cleared before the portion is looked at, so an amount that cannot be read leaves an empty
    // list and no weight instead of the last portion's values.
    list->clear();
    const auto amounts = finder_.Amounts();
    const std::string grams = finder_.PortionGrams();
    platform::FindControlAs<QLabel>(this, IdFindWeight)
        ->setText(grams.empty() ? QString() : Text(FindWeight).arg(Utf8(grams)));
    if (!amounts) {
        return;
    }
    for (const reference::NutrientAmount& amount : *amounts) {
        const QString name = Utf8(amount.Of->Name);
        list->addItem(
            amount.Thousandths
                ? Text(FindNutrientRow).arg(name, Utf8(amount.Text), Utf8(amount.Of->Unit))
                : Text(FindNutrientNotKnown).arg(name));
    }
}

void FindFoodWindow::Refuse(const QString& text, QWidget* focus) {
    platform::ShowMessage({this, text, Text(FindFoodCaption), platform::MessageIcon::Exclamation});
    // Done after the message, which takes the focus for itself while it is open.
    if (focus != nullptr) {
        focus->setFocus();
    }
}

// The pointer leads into the finder's own copy of the food and holds only until the next choice or
// search. On null the user has already been told, so callers just return.
const reference::ReferenceFood* FindFoodWindow::ChosenReferenceFood(const char* userFoodText) {
    const reference::ReferenceFood* food = finder_.ChosenFood();
    if (food != nullptr) {
        return food;
    }
    if (finder_.Chosen() == FoodFinder::Choice::UserFood) {
        // The index fits the list because a change of the table, followed while the window is
        // shown, searches again and drops the choice.
        const auto name = window_.Table().Foods().At(finder_.ChosenListIndex()).Name();
        Refuse(Text(userFoodText).arg(Latin1(name).trimmed()));
    } else {
        Refuse(Text(MsgFindNoChoice), platform::FindControlAs<QWidget>(this, IdFindResults));
    }
    return nullptr;
}

// Checks the choice and the amount, plans the food, stores it and then keeps its other nutrients.
// A plan that stops leaves the table as it was, and most refusals put the focus where the user can
// mend the cause.
void FindFoodWindow::AddToFoodList() {
    const reference::ReferenceFood* food = ChosenReferenceFood(MsgFindAlreadyListed);
    if (food == nullptr) {
        return;
    }
    QLineEdit* amount = Field(IdFindAmount);
    // Asked before planning because Plan answers an unreadable amount with DoesNotFit and no
    // detail, which would show the message for a serving that is too large.
    if (!finder_.PortionReadable()) {
        Refuse(Text(MsgFindAmount), amount);
        return;
    }
    QLineEdit* nameField = Field(IdFindName);
    // The list's names are single bytes, so a character outside Latin-1 does not survive this
    // step.
    const std::string name = nameField->text().toLatin1().toStdString();
    const QString foodName = Utf8(food->LongName);
    // Planned first without agreement, so the name, the list's room and the missing values are
    // judged before the user is asked about cholesterol. After a yes the second plan repeats those
    // checks and can still stop with DoesNotFit.
    AddPlan plan = finder_.Plan(name, false);
    if (plan.Stop == AddStop::CholesterolUnknown &&
        platform::AskYesNo(this, Text(MsgFindNoCholesterol).arg(foodName), Text(FindFoodCaption))) {
        plan = finder_.Plan(name, true);
    }
    switch (plan.Stop) {
    case AddStop::None:
        break;
    case AddStop::NoName:
        Refuse(Text(MsgFindNoName), nameField);
        return;
    case AddStop::NameInUse:
        Refuse(Text(MsgFindNameInUse), nameField);
        nameField->selectAll();
        return;
    case AddStop::ListFull:
        Refuse(Text(MsgFoodListFull));
        return;
    case AddStop::ValueMissing:
        Refuse(Text(MsgFindValueMissing).arg(foodName));
        return;
    // Reached only when the user answered no, so no further message is shown.
    case AddStop::CholesterolUnknown:
        nameField->setFocus();
        return;
    case AddStop::DoesNotFit:
        Refuse(Text(MsgFindTooLarge).arg(foodName, Utf8(plan.Detail)), amount);
        return;
    }
    // Taken before the store: the search that follows it chooses anew.
    const auto extras =
        nutrientswin::ExtrasOfPortion(*food, finder_.Nutrients(), finder_.Portion());
    // Do not use food after this call: the table's notice runs FoodStored, whose search resets the
    // finder's choice that food points into. foodName is a copy and stays valid.
    switch (window_.Table().Store(plan.Food)) {
    case mainwin::FoodChangeResult::Done:
        break;
    case mainwin::FoodChangeResult::NameInUse:
        Refuse(Text(MsgFindNameInUse), nameField);
        return;
    case mainwin::FoodChangeResult::ListFull:
        Refuse(Text(MsgFoodListFull));
        return;
    default:
        // The data file could not be written: the user was told and the
        // program is ending.
        close();
        return;
    }
    if (extras) {
        KeepOtherValues(plan.Food, *extras);
    }
    // The search runs again when the table tells of the stored food, which
    // then stands among the user's own foods.
    Field(IdFindText)->setFocus();
}

// Needs log_ to hold a function; the constructor hides the button when it does not.
void FindFoodWindow::LogChosenToDiary() {
    const reference::ReferenceFood* food = ChosenReferenceFood(MsgFindLogUserFood);
    if (food == nullptr) {
        return;
    }
    // An unreadable amount and a portion DiaryEntryOf turns down both end as nothing here, and
    // share one message.
    const std::optional<diary::Entry> proposed =
        finder_.PortionReadable() ? DiaryEntryOf(*food, finder_.Nutrients(), finder_.Portion())
                                  : std::nullopt;
    if (!proposed) {
        Refuse(Text(MsgFindAmount), Field(IdFindAmount));
        return;
    }
    log_(this, *proposed);
}

// Runs after the store, since the values are set for a food that is already listed. Without a
// nutrients store in the main window it does nothing and says nothing.
void FindFoodWindow::KeepOtherValues(const nutrition::FoodItem& stored,
                                     const userdb::FoodExtras& extras) {
    nutrientswin::FoodNutrients* nutrients = nutrientswin::NutrientsOf(window_);
    if (nutrients == nullptr) {
        return;
    }
    // The food is listed with its three values whatever happens here; the
    // others are not known until kept.
    if (const auto problem = nutrients->SetValues(stored, extras)) {
        nutrientswin::TellProblem(this, Text(MsgFindOtherValues).toStdString(), *problem);
    }
}

// The results hold indexes into the food list, which a new food can shift, so the whole search is
// repeated. This also drops the choice; a failure of the reference shows only in the count,
// without a message.
void FindFoodWindow::FoodStored(const nutrition::FoodItem&) {
    finder_.SearchAgain();
    ShowResults();
}

// A replaced food may have other calories, which its row shows.
void FindFoodWindow::FoodReplaced(const nutrition::FoodItem&, const nutrition::FoodItem&) {
    finder_.SearchAgain();
    ShowResults();
}

// A new name can bring a food into the results or take it out of them.
void FindFoodWindow::FoodRenamed(const nutrition::FoodItem&, const nutrition::FoodItem&) {
    finder_.SearchAgain();
    ShowResults();
}

// After a deletion an old index could name another food or lie past the list's end.
void FindFoodWindow::FoodDeleted(std::string_view) {
    finder_.SearchAgain();
    ShowResults();
}

} // namespace findfood
