// Clear Menu, Store Menu and Load Menu with real menu files.
#include "planner_fixture.h"

#include "modal_answer.h"
#include "nutrition/menu_file.h"
#include "platform/window/file_dialog.h"
#include "resources/command_ids.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testsupport::Food;
using testsupport::RandomBytes;
using namespace resources;

/// Answers the next file dialog with path (empty: Cancel).
void Choose(const std::filesystem::path& path) {
    // The name serves the next file dialog only, so each command that asks for a file needs its
    // own call just before it.
    platform::SetNextFileName(QFile::decodeName(path.c_str()));
}

// A file that cannot be read gives an empty vector, the same as an empty file. Comparing with a
// serialized week still fails then, since a week is 12908 bytes.
std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
    return nutrition::ReadWholeFile(path).value_or(std::vector<std::uint8_t>{});
}

// Goes through the program's own saving function. If that fails, the assertion ends this helper
// only, and the test goes on without the file.
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    ASSERT_EQ(nutrition::SaveFileSafely(path, bytes), nutrition::SaveError::None);
}

// Drives the menu commands through the main window, with files in the test's temporary folder.
// Most tests start from a random week, so a slot wrongly cleared, tidied or left alone shows up as
// differing bytes.
class MenuFileTest : public PlannerFixture {
protected:
    std::filesystem::path InFolder(const std::string& name) const { return folder.Path() / name; }

    /// A week whose every byte is random, damaged counts and all.
    static nutrition::WeeklyMenu RandomWeek(std::uint32_t seed) {
        // Parsing takes any bytes as they come, so the week can hold counts and names the program
        // itself would never write.
        return nutrition::ParseMenuFile(RandomBytes(nutrition::MenuFileSize, seed));
    }
};

TEST_F(MenuFileTest, StoreThenLoadRestoresEveryByteOfAllSlots) {
    const nutrition::WeeklyMenu week = RandomWeek(7);
    Start({Food("Bread", 120, 4.0)}, week);

    Choose(InFolder("week.mnu"));
    window->Dispatch(CmStoreMenu);
    EXPECT_EQ(FileBytes(InFolder("week.mnu")), nutrition::SerializeMenuFile(week));

    window->Dispatch(CmClearMenu);
    // Makes sure that clearing really changed the menu; otherwise the load below would have
    // nothing to restore and would prove nothing.
    ASSERT_NE(state->Menu, week);
    Choose(InFolder("week.mnu"));
    window->Dispatch(CmLoadMenu);
    EXPECT_EQ(nutrition::SerializeMenuFile(state->Menu), nutrition::SerializeMenuFile(week));
    EXPECT_TRUE(messages.Messages().empty());
}

// Clearing resets each meal's count and values but leaves the name area alone, and the stored file
// carries those leftover names.
TEST_F(MenuFileTest, ClearMenuKeepsNameBytesAndStoreWritesThemWithCountsOfZero) {
    const nutrition::WeeklyMenu week = RandomWeek(11);
    Start({Food("Bread", 120, 4.0)}, week);

    window->Dispatch(CmClearMenu);
    Choose(InFolder("cleared.mnu"));
    window->Dispatch(CmStoreMenu);

    const nutrition::WeeklyMenu stored =
        nutrition::ParseMenuFile(FileBytes(InFolder("cleared.mnu")));
    for (std::size_t slot = 0; slot < stored.size(); ++slot) {
        // A fresh record supplies the zeros; only the name area is taken from the week as it was
        // before clearing.
        nutrition::MealRecord expected; // counts and values zero
        expected.Names = week[slot].Names;
        EXPECT_EQ(BytesOf(stored[slot]), BytesOf(expected)) << slot + 1;
    }
}

TEST_F(MenuFileTest, LoadTakesWholeMealsOnlyAndIgnoresBytesAfterTheWeek) {
    struct Case {
        const char* what;
        std::size_t size;
        std::size_t wholeMeals;
    };
    // A meal takes 461 bytes and a week 28 of them, 12908. So 500 bytes hold one meal and 39 bytes
    // over, and 12907 hold 27 meals and a piece of 460 bytes that must be dropped.
    const Case cases[] = {
        {"an empty file", 0, 0},
        {"500 bytes", 500, 1},
        {"one byte short of a week", 12907, 27},
        {"a week", 12908, 28},
        {"a longer file", 12908 + 1000, 28},
    };
    // The menu starts full of random bytes, and each later round starts from the one before, so a
    // slot the file does not reach has to be emptied by the load, not merely left as it was.
    Start({Food("Bread", 120, 4.0)}, RandomWeek(3));
    for (const Case& c : cases) {
        const auto bytes = RandomBytes(c.size, static_cast<std::uint32_t>(c.size));
        WriteBytes(InFolder("in.mnu"), bytes);
        Choose(InFolder("in.mnu"));
        window->Dispatch(CmLoadMenu);

        for (std::size_t slot = 0; slot < nutrition::MealSlots; ++slot) {
            // Stays all zeros for slots past the last whole meal, the partly stored one included.
            MealBytes expected{};
            if (slot < c.wholeMeals) {
                std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(slot * 461), 461,
                            expected.begin());
            }
            EXPECT_EQ(BytesOf(state->Menu[slot]), expected) << c.what << ", slot " << slot + 1;
        }
    }
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(MenuFileTest, ASparseTerabyteMenuFileLoadsItsWeekAndNoMore) {
    Start({Food("Bread", 120, 4.0)});
    // The real content is one week at the start of the file. Stretching the file afterwards adds
    // only a hole, which takes no disk space on file systems with sparse files.
    const auto week = RandomBytes(nutrition::MenuFileSize, 12);
    WriteBytes(InFolder("huge.mnu"), week);
    // Read whole, this would ask for a terabyte of memory.
    ASSERT_EQ(::truncate(InFolder("huge.mnu").c_str(), off_t{1} << 40), 0);
    Choose(InFolder("huge.mnu"));
    window->Dispatch(CmLoadMenu);
    // Equal bytes show that the load read the week at the front and ignored the rest of the
    // length.
    EXPECT_EQ(nutrition::SerializeMenuFile(state->Menu), week);
    EXPECT_TRUE(messages.Messages().empty());
}

// Loading throws away the open meal window with its unsaved food and opens a new one for the same
// slot, now showing the file's meal.
TEST_F(MenuFileTest, LoadReopensAnOpenMealWindowOnTheLoadedMeal) {
    Start({Food("Apple", 95, 0.3), Food("Beans", 41, 0.2), Food("Rice", 206, 0.4)});
    nutrition::WeeklyMenu file{};
    // Index 9 is slot 10, Tuesday Lunch. The two names in use are stored out of alphabetical
    // order, with a stale third and filler behind them, to show what reopening the meal changes.
    // The values fit the foods: 41 + 95 = 136 calories and 0.2 + 0.3 = 0.5 fat.
    file[9] = MealOf({Padded("Beans"), Padded("Apple"), Padded("Stale")}, 2, 136, 0.5, 0, 0x33);
    file[0] = MealOf({Padded("Rice")}, 1, 206, 0.4);
    WriteBytes(InFolder("tuesday.mnu"), nutrition::SerializeMenuFile(file));

    // A meal's command is 110 + 10 * day + meal, both counted from 1: day 3 and meal 2 give 142.
    // The slot is (day - 1) * 4 + meal, here 10.
    window->Dispatch(142); // Tuesday Lunch
    AddFood("Rice");       // an unsaved change
    // Moves the window away from where it opened, so the position checked below can only be that
    // of a newly placed one.
    Meal()->move(0, 0);
    planner::MealWindow* before = Meal();
    // Becomes null when the old window is destroyed. Comparing addresses would not do, as a new
    // window may be given the old one's memory.
    QPointer<planner::MealWindow> old(before);

    Choose(InFolder("tuesday.mnu"));
    window->Dispatch(CmLoadMenu);

    ASSERT_NE(Meal(), nullptr);
    EXPECT_TRUE(old.isNull()); // a new window
    EXPECT_EQ(Meal()->windowTitle(), "Tuesday Lunch");
    EXPECT_EQ(Meal()->pos(), QPoint(290, 300));
    // The list is sorted, and names past the count of 2 do not appear.
    EXPECT_EQ(Entries(), (std::vector<std::string>{Padded("Apple"), Padded("Beans")}));
    EXPECT_EQ(Values(), (std::vector<std::string>{"  136", "  0.5", "    0", "    0"}));
    EXPECT_EQ(Selection().OpenSlot, 10);

    // The slot holds the loaded meal, its names in the list's order.
    nutrition::MealRecord expected = file[9];
    // Only the two names in use change places; the stale name, the filler and the values must
    // still be those of the file.
    expected.SetName(0, Padded("Apple"));
    expected.SetName(1, Padded("Beans"));
    EXPECT_EQ(BytesOf(Slot(10)), BytesOf(expected));
    EXPECT_EQ(BytesOf(Slot(1)), BytesOf(file[0]));

    // Closing a meal window puts its meal into the slot, so a leftover of the discarded Rice would
    // show up here.
    Meal()->close();
    EXPECT_EQ(BytesOf(Slot(10)), BytesOf(expected)); // the Rice is gone for good
}

// Unlike loading, clearing keeps the same window and empties it in place, along with the current
// meal behind it.
TEST_F(MenuFileTest, ClearMenuEmptiesAnOpenMealWindowWhichStaysOpen) {
    nutrition::WeeklyMenu week{};
    week[20] = MealOf({Padded("Bread")}, 1, 120, 4.0, 7);
    Start({Food("Bread", 120, 4.0, 7), Food("Jam", 56, 0.0)}, week);
    // Day 6, meal 1: Friday Breakfast, which is slot 21 and index 20 of the week.
    window->Dispatch(171);
    AddFood("Jam");
    planner::MealWindow* meal = Meal();

    window->Dispatch(CmClearMenu);

    EXPECT_EQ(Meal(), meal);
    EXPECT_TRUE(meal->isVisible());
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(Values(), (std::vector<std::string>{"    0", "  0.0", "    0", "    0"}));
    EXPECT_EQ(Selection().CurrentMeal.Count, 0);

    // The names were Bread and Jam before clearing. The count is 0 again, so this Jam takes the
    // first place, over Bread, while the earlier Jam stays in the second as a stale name.
    AddFood("Jam"); // the cleared meal takes food again
    Meal()->close();
    EXPECT_EQ(Slot(21).NamesInUse(), (std::vector<std::string>{Padded("Jam")}));
    EXPECT_EQ(Slot(21).Values.Calories, 56);
    EXPECT_EQ(Slot(21).NameAt(1), Padded("Jam")); // the stale bytes of the first Jam
}

// Food added in a meal window reaches the slot only when the window closes. Storing does not save
// the open window first, so the same command writes a count of 0 before closing and 1 after.
TEST_F(MenuFileTest, StoreWritesTheSlotsAsTheyAreWhileAMealWindowIsOpen) {
    Start({Food("Bread", 120, 4.0)});
    // Saturday Breakfast, slot 25, found at index 24 of the stored week.
    window->Dispatch(181);
    AddFood("Bread");

    Choose(InFolder("open.mnu"));
    window->Dispatch(CmStoreMenu);
    EXPECT_EQ(nutrition::ParseMenuFile(FileBytes(InFolder("open.mnu")))[24].Count, 0);

    Meal()->close();
    Choose(InFolder("closed.mnu"));
    window->Dispatch(CmStoreMenu);
    EXPECT_EQ(nutrition::ParseMenuFile(FileBytes(InFolder("closed.mnu")))[24].Count, 1);
}

TEST_F(MenuFileTest, CancelChangesNothing) {
    const nutrition::WeeklyMenu week = RandomWeek(5);
    Start({Food("Bread", 120, 4.0)}, week);
    window->Dispatch(121);
    planner::MealWindow* meal = Meal();
    // An empty name stands for Cancel. It is set anew in each round, as one name serves one
    // dialog.
    for (const int command : {CmLoadMenu, CmStoreMenu}) {
        platform::SetNextFileName({});
        window->Dispatch(command);
    }
    EXPECT_EQ(state->Menu, week);
    EXPECT_EQ(Meal(), meal);
    // The food file is the only file in the folder, so the cancelled store left nothing behind,
    // not even an empty or temporary file.
    EXPECT_EQ(QDir(QFile::decodeName(folder.Path().c_str())).entryList(QDir::Files),
              QStringList{"calorie.dbt"});
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(MenuFileTest, AFailedStoreKeepsTheOldFileAndSaysSo) {
    const nutrition::WeeklyMenu week = RandomWeek(9);
    Start({Food("Bread", 120, 4.0)}, week);
    const auto old = RandomBytes(100, 1);
    WriteBytes(InFolder("locked.mnu"), old);
    // Without write permission on the old file, the store has to refuse it and leave its 100 bytes
    // as they are.
    ASSERT_EQ(::chmod(InFolder("locked.mnu").c_str(), 0444), 0);

    struct Case {
        const char* what;
        std::filesystem::path path;
    };
    const Case cases[] = {
        {"write-protected file", InFolder("locked.mnu")},
        {"missing folder", InFolder("no such folder") / "week.mnu"},
    };
    for (const Case& c : cases) {
        // Messages pile up over the cases, so each case checks for exactly one more than before.
        const std::size_t shown = messages.Messages().size();
        Choose(c.path);
        window->Dispatch(CmStoreMenu);
        ASSERT_EQ(messages.Messages().size(), shown + 1) << c.what;
        const platform::Message& box = messages.Messages().back();
        EXPECT_EQ(box.Caption, "Error");
        EXPECT_EQ(box.Icon, platform::MessageIcon::Stop);
        EXPECT_EQ(box.Owner, window.get());
        EXPECT_TRUE(box.Text.contains(QFile::decodeName(c.path.c_str()))) << c.what;
    }
    EXPECT_EQ(FileBytes(InFolder("locked.mnu")), old);
    // Storing does not create missing folders on the way to the file.
    EXPECT_FALSE(std::filesystem::exists(InFolder("no such folder")));
    EXPECT_EQ(state->Menu, week);
    ::chmod(InFolder("locked.mnu").c_str(), 0644);
}

TEST_F(MenuFileTest, AFailedLoadChangesNothingNotEvenTheOpenMealWindow) {
    const nutrition::WeeklyMenu week = RandomWeek(13);
    Start({Food("Bread", 120, 4.0), Food("Jam", 56, 0.0)}, week);
    window->Dispatch(152);
    AddFood("Jam");
    planner::MealWindow* meal = Meal();
    // Taken after the Jam was added, so the comparison at the end covers the unsaved change as
    // well as the stored slots.
    const std::vector<std::string> entries = Entries();
    const MealBytes current = BytesOf(Selection().CurrentMeal);

    // Two ways to fail: a name that does not exist, and one that exists but is a folder.
    for (const auto& path : {InFolder("missing.mnu"), folder.Path()}) {
        Choose(path);
        window->Dispatch(CmLoadMenu);
    }

    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[0].Caption, "Error");
    EXPECT_TRUE(messages.Messages()[0].Text.contains("missing.mnu"));
    EXPECT_EQ(state->Menu, week);
    EXPECT_EQ(Meal(), meal);
    EXPECT_EQ(Entries(), entries);
    EXPECT_EQ(BytesOf(Selection().CurrentMeal), current);
}

TEST_F(MenuFileTest, LoadOfWhatIsNotAFileSaysItCannotOpenItAndGoesOn) {
    const nutrition::WeeklyMenu week = RandomWeek(19);
    Start({Food("Bread", 120, 4.0)}, week);
    // A pipe nobody writes to would hold the open for ever, /dev/zero never
    // ends, a folder has no bytes of a menu.
    ASSERT_EQ(::mkfifo(InFolder("pipe.mnu").c_str(), 0600), 0);
    // /dev/zero has no extension and would be asked for as /dev/zero.mnu.
    std::filesystem::create_symlink("/dev/zero", InFolder("zero.mnu"));
    std::filesystem::create_directory(InFolder("folder.mnu"));
    const std::filesystem::path kinds[] = {InFolder("pipe.mnu"), InFolder("zero.mnu"),
                                           InFolder("folder.mnu")};
    // The full texts are built along the way, so the comparison checks the wording, the path and
    // the order, and that no other message came.
    std::vector<std::string> expected;
    for (const std::filesystem::path& path : kinds) {
        Choose(path);
        window->Dispatch(CmLoadMenu);
        expected.push_back("The menu file could not be opened:\n" + path.string() +
                           "\nThe weekly menu was not changed.");
    }
    EXPECT_EQ(messages.Texts(), expected);
    EXPECT_EQ(state->Menu, week);

    // The program goes on: a real menu file still loads.
    const nutrition::WeeklyMenu other = RandomWeek(23);
    // Uses a different week from the one in memory, so the check below cannot pass unless the load
    // really happened.
    WriteBytes(InFolder("other.mnu"), nutrition::SerializeMenuFile(other));
    Choose(InFolder("other.mnu"));
    window->Dispatch(CmLoadMenu);
    EXPECT_EQ(nutrition::SerializeMenuFile(state->Menu), nutrition::SerializeMenuFile(other));
    // The good load must not add a message to the three already shown.
    EXPECT_EQ(messages.Texts().size(), expected.size());
}

TEST_F(MenuFileTest, NamesAreUsedAsGivenWithMnuAddedWhenTheyHaveNoExtension) {
    Start({Food("Bread", 120, 4.0)}, RandomWeek(17));
    // Nested folders make the whole path longer than 79 characters, so a name cut at that length
    // would end up in some other file.
    const std::filesystem::path deep =
        folder.Path() / "A Rather Long Folder Name For Menus" / "Another Level Of Folders" / "x";
    std::filesystem::create_directories(deep);
    struct Case {
        std::filesystem::path chosen;
        std::filesystem::path written;
    };
    // The ending is added only when the name has none. One in capitals counts as an extension, and
    // so does a foreign one such as .txt; both names are used as they are.
    const Case cases[] = {
        {InFolder("week1"), InFolder("week1.mnu")},
        {InFolder("Week2.MNU"), InFolder("Week2.MNU")},
        {InFolder("plan.txt"), InFolder("plan.txt")},
        {deep / "Week Of Many Meals", deep / "Week Of Many Meals.mnu"},
    };
    for (const Case& c : cases) {
        Choose(c.chosen);
        window->Dispatch(CmStoreMenu);
        EXPECT_EQ(FileBytes(c.written), nutrition::SerializeMenuFile(state->Menu)) << c.written;
    }
    // Guards the test itself: if the folder names were shortened, the fourth case would no longer
    // try a long path.
    EXPECT_GT(std::string(cases[3].written).size(), 79u);
    // No second file in small letters was written beside Week2.MNU.
    EXPECT_FALSE(std::filesystem::exists(InFolder("week2.mnu")));
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(MenuFileTest, TheRealDialogTakesATypedNameAndReplacesFilesWithoutAQuestion) {
    Start({Food("Bread", 120, 4.0)}, RandomWeek(19));
    // A first choice makes the dialog open in the program folder.
    Choose(InFolder("first.mnu"));
    window->Dispatch(CmStoreMenu);

    QString shownFolder;
    // No name is set in advance here, so the program's real dialog comes up and is filled in by
    // keyboard. The answer has to be armed before the command, which does not return until the
    // dialog is closed.
    const auto storeTyping = [&](const char* name) {
        const testsupport::ModalAnswer answer =
            testsupport::AnswerModal<QFileDialog>([&shownFolder, name](QFileDialog& dialog) {
                // The dialog has this title for storing as well as for loading.
                EXPECT_EQ(dialog.windowTitle(), "File Open");
                EXPECT_EQ(dialog.nameFilters(), QStringList{"*.mnu"});
                EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
                EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
                shownFolder = dialog.directory().absolutePath();
                // The name of the input field inside Qt's own file dialog. A native dialog would
                // have no such widget, which is why the option above matters.
                auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
                ASSERT_NE(edit, nullptr);
                edit->clear();
                QTest::keyClicks(edit, name);
                QTest::keyClick(edit, Qt::Key_Return);
            });
        window->Dispatch(CmStoreMenu);
        EXPECT_FALSE(answer.LeftOpen()) << name;
    };

    storeTyping("week1");
    // The folder of the first choice is remembered, although that choice was made without showing
    // a dialog.
    EXPECT_EQ(shownFolder, QFile::decodeName(folder.Path().c_str()));
    EXPECT_EQ(FileBytes(InFolder("week1.mnu")), nutrition::SerializeMenuFile(state->Menu));

    // Clearing changes what is stored next, so equal bytes afterwards show that the second store
    // replaced the first file's content.
    window->Dispatch(CmClearMenu);
    storeTyping("week1"); // no question: the file is simply replaced
    EXPECT_EQ(FileBytes(InFolder("week1.mnu")), nutrition::SerializeMenuFile(state->Menu));

    const nutrition::WeeklyMenu cleared = state->Menu;
    {
        // Here the real dialog is cancelled, not skipped by an empty name as in the test of Cancel
        // above. The block ends the answer's life before the checks below.
        const testsupport::ModalAnswer answer =
            testsupport::AnswerModal<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
        window->Dispatch(CmLoadMenu);
    }
    EXPECT_EQ(state->Menu, cleared);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(messages.Messages().empty());
}

} // namespace
