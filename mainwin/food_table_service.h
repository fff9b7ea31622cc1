#pragma once

#include "mainwin/food_table.h"
#include "mainwin/item_edit.h"
#include "mainwin/program_state.h"

#include <functional>
#include <string>
#include <vector>

namespace mainwin {

class FoodListPane;

/// The food table of a running program: the food list and selection of its
/// state, the pane that shows them, and the followers of its changes. Every
/// change goes through the item edits of item_edit.h, so Add, Edit and
/// Delete Item and the rooms above the window share one set of rules.
class FoodTableService final : public FoodTable {
public:
    explicit FoodTableService(ProgramState& state);
    /// Tells every follower that the table ends (FoodTableEnding).
    ~FoodTableService();
    FoodTableService(const FoodTableService&) = delete;
    FoodTableService& operator=(const FoodTableService&) = delete;

    /// The pane that shows the list; changes repaint it once it is set.
    void SetPane(FoodListPane* pane) { pane_ = pane; }

    const nutrition::FoodList& Foods() const override { return state_.Foods; }
    int SelectedIndex() const override;
    std::filesystem::path DataFolder() const override { return state_.ProgramDirectory; }
    std::filesystem::path ProgramFiles() const override { return state_.ProgramFiles; }
    FoodChangeResult Store(const nutrition::FoodItem& food, FoodWrite write) override;
    FoodChangeResult Replace(int index, const nutrition::FoodItem& food, FoodWrite write) override;
    FoodChangeResult Rename(int index, std::string_view name, FoodWrite write) override;
    FoodChangeResult Delete(int index, QWidget* asker, FoodWrite write) override;
    bool Save() override;
    void ShowAtTop(int index) override;
    void Follow(FoodTableFollower& follower) override;
    void Unfollow(FoodTableFollower& follower) override;

    /// Tells the followers that the data file now holds the state's totals:
    /// for every write of it that does not go through Save.
    void TellDataFileWritten();

private:
    /// A change the followers have yet to hear of.
    struct Event {
        enum class Kind { Stored, Replaced, Renamed, Deleted } What;
        /// The food as the list now holds it (for Deleted, the food that went).
        nutrition::FoodItem Food;
        /// Replaced and Renamed: the food as it was before.
        nutrition::FoodItem Before;
    };

    /// Ends a change: at once, the pane shows it, the file is written and the
    /// followers hear; else the event waits for Save.
    FoodChangeResult Finish(FoodWrite write, ItemOutcome outcome, std::vector<Event> events);
    void Tell(const Event& event);
    void Repaint();
    /// Whether any follower's question about deleting name was answered No.
    // Whether follower is still among those that hear of changes.
    bool StillFollows(const FoodTableFollower* follower) const;
    bool DeleteDeclined(std::string_view name, QWidget* asker);

    ProgramState& state_;
    FoodListPane* pane_ = nullptr;
    std::vector<FoodTableFollower*> followers_;
    std::vector<Event> waiting_;
    /// Whether the selection moved since the pane last showed it.
    bool repaintDue_ = false;
};

} // namespace mainwin
