#pragma once

// The food table as every room above the main window sees it: reading the
// list, changing it, writing the data file, and hearing of each change. The
// window's own parts (the owner of windows and boxes, the routing of
// commands) stay on MainWindowFace, which hands out this table.

#include "nutrition/food_item.h"
#include "nutrition/food_list.h"
#include "nutrition/nutrient_values.h"

#include <filesystem>
#include <string>
#include <string_view>

class QWidget;

namespace mainwin {

/// When a change reaches the data file.
enum class FoodWrite {
    /// The change writes the data file at once (as every OK of an item
    /// dialog does).
    Now,
    /// The change waits for the next Save, so that many changes write the
    /// file once; the pane is left alone and followers hear of the change
    /// only once that Save has written it.
    WithNextSave,
};

/// How a change of the food table ended.
enum class FoodChangeResult {
    /// The list holds the change and the data file was written (or, with
    /// FoodWrite::WithNextSave, will be at the next Save).
    Done,
    /// Store: a food with an equal name (by the list's comparison) is
    /// already listed; the list is unchanged and, written at once, that food
    /// is selected in the pane's first row.
    /// Replace and Rename: another food has the new name; nothing changed.
    NameInUse,
    /// Store: the list holds the most foods it can; nothing changed.
    ListFull,
    /// Replace, Rename and Delete: index is outside the list; nothing
    /// changed and nothing was written.
    NoSuchFood,
    /// Delete: a follower's question was answered No; nothing changed and
    /// nothing was written.
    Declined,
    /// The list may hold the change but the data file could not be written:
    /// the user was told "Cannot open Calorie.dbt for output" and the program
    /// is ending. Followers heard nothing. The caller stops what it was doing.
    NotWritten,
};

/// A room that keeps something in step with the food table (the recipes,
/// the planner, later rooms). Each call comes after the change is in the
/// list and in the data file; names are the list's 33 bytes, padding
/// included, so a follower keeps the exact bytes (case included).
class FoodTableFollower {
public:
    /// A food new to the list (Add Item, a recipe's OK, an import).
    virtual void FoodStored(const nutrition::FoodItem& food) { (void)food; }
    /// The food before kept its name, byte for byte, and is now food (its
    /// values may be new).
    virtual void FoodReplaced(const nutrition::FoodItem& before, const nutrition::FoodItem& food) {
        (void)before;
        (void)food;
    }
    /// The food before is now food: its name changed in at least one byte (a
    /// change of case only is a rename too), its values may have.
    virtual void FoodRenamed(const nutrition::FoodItem& before, const nutrition::FoodItem& food) {
        (void)before;
        (void)food;
    }
    /// The food named name left the list.
    virtual void FoodDeleted(std::string_view name) { (void)name; }
    /// The data file was written, holding totals as its running totals (by
    /// any write: Save, an item dialog's, the shutdown's).
    virtual void DataFileWritten(const nutrition::NutrientValues& totals) { (void)totals; }

    /// Asked before the food named name is deleted, ahead of any change: the
    /// question to put to the user, in UTF-8 (answered Yes to go on), or an
    /// empty text when this follower has nothing to say. A follower that
    /// cannot tell (its file cannot be read) says so in its question.
    virtual std::string DeleteQuestion(std::string_view name) {
        (void)name;
        return {};
    }

    /// The table is about to go (its window is being destroyed, before the
    /// window's children): a follower that outlives it must not call it,
    /// Unfollow included, after this.
    virtual void FoodTableEnding() {}

protected:
    ~FoodTableFollower() = default;
};

/// The food table: the one way for a room above the main window to read and
/// change the food list and write the data file. Changes keep the rules of
/// Add, Edit and Delete Item: the list's order, its largest size, no two
/// equal names, and the data file written after every change (a refused
/// one included). Followers hear, in the order they began to follow, after
/// the data file holds the change; one change is one event.
class FoodTable {
public:
    /// The foods, in the list's order.
    virtual const nutrition::FoodList& Foods() const = 0;
    /// The index of the food selected in the pane; -1 while the list is
    /// empty.
    virtual int SelectedIndex() const = 0;

    /// The folder of the data file calorie.dbt (and of the files kept beside
    /// it, such as the recipes).
    virtual std::filesystem::path DataFolder() const = 0;
    /// The folder of the program's own shipped files (the help file, a
    /// reference database): the data folder, or a packaged install's share
    /// folder.
    virtual std::filesystem::path ProgramFiles() const = 0;

    /// Puts food into the list as Add Item does. Written at once, the food
    /// (or the listed food with an equal name) is then selected and stands
    /// in the pane's first row, unless it is among the last fifteen, and the
    /// data file is written whatever the result. Followers hear FoodStored
    /// only for a food that went in.
    virtual FoodChangeResult Store(const nutrition::FoodItem& food,
                                   FoodWrite write = FoodWrite::Now) = 0;

    /// Puts food in the place of the food at index, as Edit Item does: the
    /// new name may be any name no other food has (the food then moves to
    /// its place in the list; a name equal by the list's comparison keeps
    /// the place, so the other foods' indexes hold). Written at once, the
    /// food is then selected in the pane's first row and the data file is
    /// written, a refusal (name in use) included; a refusal leaves the
    /// selection as it was. Followers hear FoodRenamed when any byte of the
    /// name changed, else FoodReplaced.
    virtual FoodChangeResult Replace(int index, const nutrition::FoodItem& food,
                                     FoodWrite write = FoodWrite::Now) = 0;

    /// Replace with the food at index's values and a new name (cut to 33
    /// characters).
    virtual FoodChangeResult Rename(int index, std::string_view name,
                                    FoodWrite write = FoodWrite::Now) = 0;

    /// Deletes the food at index as Delete Item does. First every follower's
    /// question is put, in a Yes/No box owned by asker under its title; the
    /// first No ends it with nothing changed or written. Then the food goes,
    /// the one after it (or the new last one) is selected, the data file is
    /// written and followers hear FoodDeleted.
    virtual FoodChangeResult Delete(int index, QWidget* asker,
                                    FoodWrite write = FoodWrite::Now) = 0;

    /// Writes the data file (totals, week and foods); then followers hear of
    /// the changes that waited for it, in the order they were made. On
    /// failure the user is told and the program ends; returns false, and the
    /// caller stops what it was doing.
    virtual bool Save() = 0;

    /// Selects the food at index and puts it in the pane's first row (the
    /// last fifteen foods still fill the pane), then repaints.
    virtual void ShowAtTop(int index) = 0;

    /// Adds follower to those that hear of changes, after the others. The
    /// follower must stay alive while the table does, or Unfollow first.
    virtual void Follow(FoodTableFollower& follower) = 0;
    /// Takes follower out of those that hear of changes.
    virtual void Unfollow(FoodTableFollower& follower) = 0;

protected:
    ~FoodTable() = default;
};

} // namespace mainwin
