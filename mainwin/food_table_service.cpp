/*
 * Carries out changes to the food list and passes them on to the pane, the data file and the
 * followers. Each change goes through the item functions that work on the list and the selection,
 * and its outcome and events go to Finish, which queues the events and, unless the write is to
 * wait, calls Save. Save repaints if a repaint is due, writes the file, and only then tells
 * followers the queued events in order. The queue and the repaint flag outlive a single call, so
 * changes made with WithNextSave add up until the next Save, whoever causes it.
 */
#include "mainwin/food_table_service.h"

#include "mainwin/food_list_pane.h"
#include "mainwin/item_edit.h"
#include "mainwin/save_or_end.h"
#include "platform/window/question_box.h"

#include <QString>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace mainwin {
namespace {

// Two outcomes become NameInUse here, so a caller that must tell a listed name in Add from a
// refused edit has to look at the outcome itself, as Finish does.
FoodChangeResult ResultOf(ItemOutcome outcome) {
    switch (outcome) {
    case ItemOutcome::AlreadyListed:
    case ItemOutcome::NameInUse:
        return FoodChangeResult::NameInUse;
    case ItemOutcome::ListFull:
        return FoodChangeResult::ListFull;
    case ItemOutcome::NoSelection:
        return FoodChangeResult::NoSuchFood;
    case ItemOutcome::Added:
    case ItemOutcome::Replaced:
    case ItemOutcome::Deleted:
        break;
    }
    return FoodChangeResult::Done;
}

// With three foods, 0 to 2 pass; an empty list refuses every index.
bool Within(int index, const nutrition::FoodList& foods) {
    return index >= 0 && index < foods.Count();
}

} // namespace

FoodTableService::FoodTableService(ProgramState& state) : state_(state) {}

int FoodTableService::SelectedIndex() const {
    return state_.SelectedItem() != nullptr ? state_.Selection.SelectedIndex : -1;
}

FoodChangeResult FoodTableService::Store(const nutrition::FoodItem& food, FoodWrite write) {
    const ItemOutcome outcome =
        AddOrReplaceItem(ItemDialogMode::Add, state_.Foods, state_.Selection, food);
    std::vector<Event> events;
    if (outcome == ItemOutcome::Added) {
        events.push_back({Event::Kind::Stored, food, {}});
    }
    return Finish(write, outcome, std::move(events));
}

FoodChangeResult FoodTableService::Replace(int index, const nutrition::FoodItem& food,
                                           FoodWrite write) {
    if (!Within(index, state_.Foods)) {
        return FoodChangeResult::NoSuchFood;
    }
    // A copy, because the edit changes the list while the event still needs the old food.
    const nutrition::FoodItem was = state_.Foods.At(index);
    const PaneSelection before = state_.Selection;
    // The edit is given no index of its own: it works on the selected food, so the selection must
    // point at index first.
    state_.Selection.Select(index, state_.Foods.Count());
    const ItemOutcome outcome =
        AddOrReplaceItem(ItemDialogMode::Edit, state_.Foods, state_.Selection, food);
    std::vector<Event> events;
    if (outcome != ItemOutcome::Replaced) {
        // Refused: the pane keeps the selection it shows.
        state_.Selection = before;
    } else {
        // Any byte counts, a letter's case included: followers keep names as
        // bytes, and "milk" must become "Milk" there too.
        if (was.Name() == food.Name()) {
            events.push_back({Event::Kind::Replaced, food, was});
        } else {
            events.push_back({Event::Kind::Renamed, food, was});
        }
    }
    return Finish(write, outcome, std::move(events));
}

FoodChangeResult FoodTableService::Rename(int index, std::string_view name, FoodWrite write) {
    if (!Within(index, state_.Foods)) {
        return FoodChangeResult::NoSuchFood;
    }
    // This refers into the list itself; the new item is made from its values before Replace
    // changes anything. A name of 40 characters keeps its first 33, and a shorter one is taken
    // whole.
    const nutrition::FoodItem& food = state_.Foods.At(index);
    return Replace(index,
                   nutrition::FoodItem::Make(name.substr(0, nutrition::FoodItem::NameLength),
                                             food.Calories, food.Fat, food.Cholesterol),
                   write);
}

FoodChangeResult FoodTableService::Delete(int index, QWidget* asker, FoodWrite write) {
    if (!Within(index, state_.Foods)) {
        return FoodChangeResult::NoSuchFood;
    }
    const nutrition::FoodItem gone = state_.Foods.At(index);
    // Asked before the selection or the list is touched, so a No has nothing to undo.
    if (DeleteDeclined(gone.Name(), asker)) {
        return FoodChangeResult::Declined;
    }
    state_.Selection.Select(index, state_.Foods.Count());
    const ItemOutcome outcome = DeleteSelectedItem(state_.Foods, state_.Selection);
    // The deleted food travels as the event's Food, with Before left empty; Tell takes the name
    // from there.
    return Finish(write, outcome, {{Event::Kind::Deleted, gone, {}}});
}

FoodTableService::~FoodTableService() {
    // The window's children (rooms that follow) are destroyed after the
    // window's members, this table among them.
    const std::vector<FoodTableFollower*> told = followers_;
    // Emptied before anyone is told, so an Unfollow made during the calls finds nothing to remove
    // and the loop runs on its own copy.
    followers_.clear();
    for (FoodTableFollower* follower : told) {
        follower->FoodTableEnding();
    }
}

bool FoodTableService::StillFollows(const FoodTableFollower* follower) const {
    return std::find(followers_.begin(), followers_.end(), follower) != followers_.end();
}

bool FoodTableService::DeleteDeclined(std::string_view name, QWidget* asker) {
    // A copy: a follower may stop following while its question is open.
    const std::vector<FoodTableFollower*> asked = followers_;
    for (FoodTableFollower* follower : asked) {
        if (!StillFollows(follower)) {
            continue;
        }
        const std::string question = follower->DeleteQuestion(name);
        // An empty question means no objection, so no box is shown for this follower.
        if (question.empty()) {
            continue;
        }
        const QString caption = asker != nullptr ? asker->windowTitle() : QString();
        if (!platform::AskYesNo(asker, QString::fromStdString(question), caption)) {
            return true;
        }
    }
    return false;
}

FoodChangeResult FoodTableService::Finish(FoodWrite write, ItemOutcome outcome,
                                          std::vector<Event> events) {
    // Every outcome but a refusal moved the selection (Add of a listed name
    // selects that food).
    const FoodChangeResult result = ResultOf(outcome);
    // The outcome is tested beside the result because NameInUse covers two cases: Store of a
    // listed name needs a repaint, a refused Replace does not. A flag already set stays set, so a
    // refusal cannot cancel the repaint an earlier waiting change needs.
    repaintDue_ =
        repaintDue_ || result == FoodChangeResult::Done || outcome == ItemOutcome::AlreadyListed;
    waiting_.insert(waiting_.end(), std::make_move_iterator(events.begin()),
                    std::make_move_iterator(events.end()));
    if (write == FoodWrite::WithNextSave) {
        return result;
    }
    // Reached after a refusal too, and it also sends out events left waiting by earlier changes.
    return Save() ? result : FoodChangeResult::NotWritten;
}

bool FoodTableService::Save() {
    if (std::exchange(repaintDue_, false)) {
        Repaint();
    }
    if (!SaveOrEnd(state_)) {
        // The program is ending: nobody should act on changes the file lacks.
        waiting_.clear();
        return false;
    }
    // The queue is emptied before the first follower is told, so a follower that changes the table
    // from within its call starts a new queue and no event is told twice.
    const std::vector<Event> heard = std::exchange(waiting_, {});
    for (const Event& event : heard) {
        Tell(event);
    }
    // Comes after the events, and also when there were none.
    TellDataFileWritten();
    return true;
}

void FoodTableService::TellDataFileWritten() {
    const std::vector<FoodTableFollower*> told = followers_;
    for (FoodTableFollower* follower : told) {
        follower->DataFileWritten(state_.Totals);
    }
}

void FoodTableService::Tell(const Event& event) {
    // A copy, as the list may change while a follower is told (one shows a
    // box, and a window closed meanwhile stops following): one that stopped
    // is not told, as it may be gone.
    const std::vector<FoodTableFollower*> told = followers_;
    for (FoodTableFollower* follower : told) {
        if (!StillFollows(follower)) {
            continue;
        }
        switch (event.What) {
        case Event::Kind::Stored:
            follower->FoodStored(event.Food);
            break;
        case Event::Kind::Replaced:
            follower->FoodReplaced(event.Before, event.Food);
            break;
        case Event::Kind::Renamed:
            follower->FoodRenamed(event.Before, event.Food);
            break;
        case Event::Kind::Deleted:
            follower->FoodDeleted(event.Food.Name());
            break;
        }
    }
}

void FoodTableService::Repaint() {
    if (pane_ != nullptr) {
        pane_->RepaintNow();
        // Comes after the list may have grown: the thumb could not go past the old range, so the
        // new range is set and the thumb moved again.
        pane_->ResetRange();
    }
}

void FoodTableService::ShowAtTop(int index) {
    if (pane_ != nullptr) {
        pane_->ShowAtTop(index);
    }
}

void FoodTableService::Follow(FoodTableFollower& follower) {
    // A second Follow is ignored, so nobody hears an event twice and keeps their first place in
    // the order.
    if (std::find(followers_.begin(), followers_.end(), &follower) == followers_.end()) {
        followers_.push_back(&follower);
    }
}

void FoodTableService::Unfollow(FoodTableFollower& follower) {
    followers_.erase(std::remove(followers_.begin(), followers_.end(), &follower),
                     followers_.end());
}

} // namespace mainwin
