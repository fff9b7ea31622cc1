// The food table that the rooms above the main window use: what each change
// does to the list and the data file, and what its followers hear, in which
// order and when.
#include "item_dialog_fixture.h"
#include "modal_answer.h"

#include "mainwin/food_table.h"

#include <QMessageBox>

#include <sys/stat.h>

namespace {

using mainwin::FoodChangeResult;
using mainwin::FoodWrite;
using testsupport::Food;
using testsupport::Padded;

/// Writes down what it hears, each line with whether the data file already
/// held the food list as it is in memory at that moment.
class Recorder final : public mainwin::FoodTableFollower {
public:
    Recorder(std::string name, std::vector<std::string>& heard, std::function<bool()> fileHoldsList)
        : name_(std::move(name)), heard_(heard), fileHoldsList_(std::move(fileHoldsList)) {}

    void FoodStored(const nutrition::FoodItem& food) override {
        Note("stored " + std::string(food.Name()));
    }
    void FoodReplaced(const nutrition::FoodItem& before, const nutrition::FoodItem& food) override {
        befores.push_back(before);
        Note("replaced " + std::string(food.Name()));
    }
    void FoodRenamed(const nutrition::FoodItem& before, const nutrition::FoodItem& food) override {
        befores.push_back(before);
        Note("renamed " + std::string(before.Name()) + "-> " + std::string(food.Name()));
    }
    void FoodDeleted(std::string_view name) override { Note("deleted " + std::string(name)); }
    std::string DeleteQuestion(std::string_view name) override {
        Note("asked " + std::string(name));
        return question;
    }

    std::string question;
    /// The foods as they were, each Replaced or Renamed in turn.
    std::vector<nutrition::FoodItem> befores;

private:
    void Note(const std::string& what) {
        heard_.push_back(name_ + ": " + what + (fileHoldsList_() ? "" : " (file behind)"));
    }

    std::string name_;
    std::vector<std::string>& heard_;
    std::function<bool()> fileHoldsList_;
};

class FoodTableTest : public ItemDialogFixture {
protected:
    // The recorders go before the fixture's window and its table: they stop
    // following first, as the table's contract asks.
    ~FoodTableTest() override {
        if (window) {
            Table().Unfollow(first);
            Table().Unfollow(second);
        }
    }

    void StartFollowed(const std::vector<nutrition::FoodItem>& foods) {
        StartWith(foods);
        window->Table().Follow(first);
        window->Table().Follow(second);
    }

    mainwin::FoodTable& Table() { return window->Table(); }

    std::vector<std::string> heard;
    std::function<bool()> fileHoldsList = [this] { return FoodsOnDisk() == FoodsInMemory(); };
    Recorder first{"first", heard, fileHoldsList};
    Recorder second{"second", heard, fileHoldsList};
};

// Names are the list's 33 bytes.
std::string P(const char* name) {
    return Padded(name);
}

TEST_F(FoodTableTest, EachChangeIsHeardOnceByEveryFollowerInTurnAfterTheFileHoldsIt) {
    StartFollowed({Food("Bread", 120, 4.0, 10), Food("Milk", 250, 1.5, 0)});
    EXPECT_EQ(Table().Store(Food("Apple", 95, 0.3)), FoodChangeResult::Done);
    EXPECT_EQ(Table().Replace(2, Food("Milk", 300, 1.5, 0)), FoodChangeResult::Done);
    // One letter's case is a rename.
    EXPECT_EQ(Table().Rename(2, "MILK"), FoodChangeResult::Done);
    EXPECT_EQ(Table().Delete(0, window.get()), FoodChangeResult::Done);
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "first: stored " + P("Apple"),
                         "second: stored " + P("Apple"),
                         "first: replaced " + P("Milk"),
                         "second: replaced " + P("Milk"),
                         "first: renamed " + P("Milk") + "-> " + P("MILK"),
                         "second: renamed " + P("Milk") + "-> " + P("MILK"),
                         "first: asked " + P("Apple"),
                         "second: asked " + P("Apple"),
                         "first: deleted " + P("Apple"),
                         "second: deleted " + P("Apple"),
                     }));
    EXPECT_EQ(FoodsInMemory(), (std::vector<nutrition::FoodItem>{Food("Bread", 120, 4.0, 10),
                                                                 Food("MILK", 300, 1.5, 0)}));
    // Each follower is given the food as it was: the values before a replace,
    // the name and values before a rename.
    const std::vector<nutrition::FoodItem> was{Food("Milk", 250, 1.5, 0),
                                               Food("Milk", 300, 1.5, 0)};
    EXPECT_EQ(first.befores, was);
    EXPECT_EQ(second.befores, was);
}

// A follower may end another's following while it is told (a window closed
// under its box): the one that stopped is not told, nor asked, any more.
TEST_F(FoodTableTest, AFollowerThatStoppedWhileAnotherWasToldIsNotToldAfterIt) {
    class Stopper final : public mainwin::FoodTableFollower {
    public:
        Stopper(mainwin::FoodTable& table, mainwin::FoodTableFollower& other)
            : table_(table), other_(other) {}
        void FoodStored(const nutrition::FoodItem&) override { table_.Unfollow(other_); }
        std::string DeleteQuestion(std::string_view) override {
            table_.Unfollow(other_);
            return {};
        }

    private:
        mainwin::FoodTable& table_;
        mainwin::FoodTableFollower& other_;
    };
    StartWith({Food("Bread", 120, 4.0, 10)});
    Stopper stopper(Table(), first);
    Table().Follow(stopper);
    Table().Follow(first);
    EXPECT_EQ(Table().Store(Food("Apple", 95, 0.3)), FoodChangeResult::Done);
    Table().Follow(first);
    first.question = "Delete it anyway?";
    EXPECT_EQ(Table().Delete(0, window.get()), FoodChangeResult::Done);
    EXPECT_EQ(heard, std::vector<std::string>{});
    Table().Unfollow(stopper);
}

TEST_F(FoodTableTest, ChangesForTheNextSaveAreHeardInTheirOrderOnceItHasWritten) {
    StartFollowed({Food("Bread", 120, 4.0, 10)});
    MarkDataFile();
    Table().Unfollow(second);
    EXPECT_EQ(Table().Store(Food("Tea", 2, 0.0, 0), FoodWrite::WithNextSave),
              FoodChangeResult::Done);
    EXPECT_EQ(Table().Rename(1, "Green tea", FoodWrite::WithNextSave), FoodChangeResult::Done);
    EXPECT_EQ(Table().Store(Food("Apple", 95, 0.3), FoodWrite::WithNextSave),
              FoodChangeResult::Done);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(DataFileRewritten());
    ASSERT_TRUE(Table().Save());
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "first: stored " + P("Tea"),
                         "first: renamed " + P("Tea") + "-> " + P("Green tea"),
                         "first: stored " + P("Apple"),
                     }));
    // Heard once: a later save has nothing more to tell.
    ASSERT_TRUE(Table().Save());
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(FoodTableTest, RefusalsChangeNothingAndAreNotHeard) {
    StartFollowed({Food("Bread", 120, 4.0, 10), Food("Milk", 250, 1.5, 0)});
    struct Case {
        const char* what;
        std::function<FoodChangeResult()> change;
        FoodChangeResult result;
        bool written;
        // Only Add's rule moves the selection: to the listed food.
        int selected;
    };
    const Case cases[] = {
        {"store of a listed name", [this] { return Table().Store(Food("BREAD", 1, 0.0, 0)); },
         FoodChangeResult::NameInUse, true, 0},
        {"rename to another food's name", [this] { return Table().Rename(0, "milk"); },
         FoodChangeResult::NameInUse, true, 1},
        {"replace outside the list", [this] { return Table().Replace(2, Food("Tea", 2, 0.0, 0)); },
         FoodChangeResult::NoSuchFood, false, 1},
        {"delete outside the list", [this] { return Table().Delete(-1, window.get()); },
         FoodChangeResult::NoSuchFood, false, 1},
    };
    const std::vector<nutrition::FoodItem> foods = FoodsInMemory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pane()->SelectIndex(1);
        MarkDataFile();
        EXPECT_EQ(c.change(), c.result);
        EXPECT_EQ(DataFileRewritten(), c.written);
        EXPECT_EQ(FoodsInMemory(), foods);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(Table().SelectedIndex(), c.selected);
    }
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(FoodTableTest, ANoToAnyFollowersQuestionStopsTheDeleteBeforeTheNextIsAsked) {
    StartFollowed({Food("Bread", 120, 4.0, 10), Food("Milk", 250, 1.5, 0)});
    first.question = "Delete it anyway?";
    MarkDataFile();
    QString caption;
    {
        const testsupport::ModalAnswer answer =
            testsupport::AnswerModal<QMessageBox>([&](QMessageBox& box) {
                caption = box.windowTitle();
                EXPECT_EQ(box.text(), "Delete it anyway?");
                QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton);
            });
        window->setWindowTitle("Asker");
        EXPECT_EQ(Table().Delete(1, window.get()), FoodChangeResult::Declined);
    }
    EXPECT_EQ(caption, "Asker");
    EXPECT_EQ(heard, std::vector<std::string>{"first: asked " + P("Milk")});
    EXPECT_EQ(state->Foods.Count(), 2);
    EXPECT_FALSE(DataFileRewritten());
}

TEST_F(FoodTableTest, AFailedWriteIsToldAndNothingIsHeard) {
    StartFollowed({Food("Bread", 120, 4.0, 10)});
    const std::vector<std::uint8_t> before = folder.ReadDataFile();
    ASSERT_EQ(::chmod(folder.DataFile().c_str(), 0444), 0);
    EXPECT_EQ(Table().Store(Food("Tea", 2, 0.0, 0)), FoodChangeResult::NotWritten);
    EXPECT_EQ(exits.Codes(), std::vector<int>{2});
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Cannot open Calorie.dbt for output"});
    EXPECT_EQ(folder.ReadDataFile(), before);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(::chmod(folder.DataFile().c_str(), 0644), 0);
}

// The item dialogs go through the same table: a follower hears Add, Edit and
// Delete Item, and a rename only when a byte of the name changed.
TEST_F(FoodTableTest, TheItemDialogsAreHeardAsTheirChanges) {
    StartFollowed({Food("Bread", 120, 4.0, 10)});
    Table().Unfollow(second);
    InDialog(resources::CmAddItem,
             [&](mainwin::ItemDialog& dialog) { Enter(dialog, "Tea", "2", "0", "0"); });
    // Edit keeps the name's padding as shown: values only.
    InDialog(resources::CmEditItem, [&](mainwin::ItemDialog& dialog) {
        Type(dialog, resources::IdItemCalories, "3");
        QTest::mouseClick(DialogButton(dialog, resources::IdItemOk), Qt::LeftButton);
    });
    InDialog(resources::CmEditItem, [&](mainwin::ItemDialog& dialog) {
        Type(dialog, resources::IdItemName, "tea");
        QTest::mouseClick(DialogButton(dialog, resources::IdItemOk), Qt::LeftButton);
    });
    InDialog(resources::CmDeleteItem, [&](mainwin::ItemDialog& dialog) {
        QTest::mouseClick(DialogButton(dialog, resources::IdItemOk), Qt::LeftButton);
    });
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "first: stored " + P("Tea"),
                         "first: replaced " + P("Tea"),
                         "first: renamed " + P("Tea") + "-> " + P("tea"),
                         "first: asked " + P("tea"),
                         "first: deleted " + P("tea"),
                     }));
}

} // namespace
