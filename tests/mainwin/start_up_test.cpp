// Starting and closing the program: the data file read first, written last,
// and the exit codes when either cannot be done.
#include "main_window_fixture.h"

#include "nutrition/data_file.h"
#include "platform/window/instance_lock.h"
#include "platform/window/single_instance.h"
#include "resources/command_ids.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using testsupport::Food;

namespace fs = std::filesystem;

class StartUpTest : public MainWindowFixture {
protected:
    /// The files beside the data file whose names say they keep a damaged one.
    std::vector<fs::path> KeptFiles() const {
        // The order of a directory listing is not defined, so the tests check that there is
        // exactly one file before they use the first.
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            if (entry.path().filename().string().starts_with("calorie.dbt.damaged-")) {
                kept.push_back(entry.path());
            }
        }
        return kept;
    }
};

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads raw bytes up to the end of the file. A file that cannot be opened gives an empty
    // vector, not an error.
    return {std::istreambuf_iterator<char>(in), {}};
}

// Device and inode number name a file whatever it is called, so comparing them tells a file under
// a new name from a copy of it.
nutrition::FileIdentity IdentityOf(const fs::path& path) {
    struct stat status {};
    // An ASSERT needs a function that returns void, so a failed stat is recorded here and the
    // function goes on.
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

TEST_F(StartUpTest, MissingDataFileIsReportedAndNoStateIsMade) {
    EXPECT_EQ(mainwin::StartUp(folder.Path()), nullptr);
    ASSERT_EQ(messages.Messages().size(), 1u);
    const platform::Message& message = messages.Messages()[0];
    EXPECT_EQ(message.Text, "Food item table not found");
    EXPECT_EQ(message.Caption, "Error");
    // No window exists yet while starting up, so the message box has no owner.
    EXPECT_EQ(message.Owner, nullptr);
}

TEST_F(StartUpTest, AReadErrorIsReportedAsAMissingTableAndTheFileIsLeftAlone) {
    // Over 64 KiB, so the second read is in the middle of the foods.
    folder.WriteDataFile(std::vector<nutrition::FoodItem>(1500, Food("Bread", 120, 4.0)));
    const auto before = folder.ReadDataFile();
    // The file has 12920 + 1500 * 62 = 105920 bytes. The check makes sure that one read of 64 KiB
    // cannot take it all.
    ASSERT_GT(before.size(), 65536u);
    int reads = 0;
    // Passes reads through to the system except the second, which fails with EIO as a faulty disk
    // would.
    const nutrition::ReadFunction failingSecondRead = [&](int fd, void* buffer,
                                                          std::size_t size) -> ssize_t {
        if (++reads == 2) {
            errno = EIO;
            return -1;
        }
        return ::read(fd, buffer, size);
    };

    EXPECT_EQ(mainwin::StartUp(folder.Path(), failingSecondRead), nullptr);
    // Reading stops at the failure: there is no retry and no third read.
    EXPECT_EQ(reads, 2);
    ASSERT_EQ(messages.Texts(), std::vector<std::string>{"Food item table not found"});
    EXPECT_EQ(messages.Messages()[0].Caption, "Error");
    EXPECT_EQ(folder.ReadDataFile(), before);
    // The data file is the only entry in the folder. A read error is not damage, so no kept file
    // may appear.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(StartUpTest, ADataFileThatIsNotAFileIsReportedAsAMissingTable) {
    namespace fs = std::filesystem;
    const fs::path data = folder.DataFile();
    struct Case {
        const char* what;
        void (*make)(const fs::path& data);
    };
    // Each of these could trap a plain open and read: a pipe with no writer blocks, /dev/zero
    // never ends, and a folder opens but cannot be read as a file.
    const Case cases[] = {
        {"a named pipe", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"/dev/zero", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
    };
    for (const Case& c : cases) {
        // Clears away what the previous case made. For the symbolic link this removes the link,
        // not the device it points to.
        fs::remove_all(data);
        c.make(data);
        EXPECT_EQ(mainwin::StartUp(folder.Path()), nullptr) << c.what;
        EXPECT_EQ(messages.Texts().back(), "Food item table not found") << c.what;
    }
    EXPECT_EQ(messages.Texts().size(), std::size(cases));
}

TEST_F(StartUpTest, LeftoversOfInterruptedSavesAreRemoved) {
    folder.WriteDataFile({Food("Bread", 120, 4.0)});
    // The two names differ in the last part alone, so the cleaning has to match the whole name.
    // Matching the beginning would also delete the unrelated file.
    const auto leftover = folder.Path() / ".calorie.dbt.q7Rx0Z";
    const auto unrelated = folder.Path() / ".calorie.dbt.q7Rx0Z.keep";
    for (const auto& path : {leftover, unrelated}) {
        std::ofstream(path) << "half a save";
    }

    state = mainwin::StartUp(folder.Path());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->Foods.Count(), 1);
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_TRUE(std::filesystem::exists(unrelated));
}

TEST_F(StartUpTest, ClosingWritesTotalsWeekAndFoodsInFileOrder) {
    // Foods out of order and a duplicate stay as the file had them.
    Start({Food("Pear", 100, 0.2), Food("Apple", 95, 0.3), Food("apple", 90, 0.1)});
    ASSERT_EQ(state->Foods.Count(), 3);
    // The plan is filled in the state directly, without the planner's window. Count has to go up
    // along with the name for the slot to be in use.
    state->Menu[4].SetName(0, "Pear");
    state->Menu[4].Count = 1;
    QTest::mouseClick(Button(resources::IdAddButton), Qt::LeftButton); // Pear is selected

    window->Dispatch(resources::CmExit);
    EXPECT_FALSE(window->isVisible());
    // An ordinary close asks for no exit code. Code 2 appears in the tests below, where saving
    // fails.
    EXPECT_TRUE(exits.Codes().empty());
    EXPECT_TRUE(messages.Messages().empty());

    const auto saved = nutrition::ParseDataFile(folder.ReadDataFile());
    EXPECT_EQ(saved.Totals.Calories, 100);
    EXPECT_EQ(saved.Totals.Fat, nutrition::Real48::FromDouble(0.2));
    EXPECT_EQ(saved.Menu[4].NamesInUse(), std::vector<std::string>{"Pear"});
    ASSERT_EQ(saved.Foods.Count(), 3);
    // Compares just the leading letters, so whatever may follow them in the stored name does not
    // matter.
    EXPECT_EQ(saved.Foods.At(0).Name().substr(0, 4), "Pear");
    EXPECT_EQ(saved.Foods.At(2).Name().substr(0, 5), "apple");
}

TEST_F(StartUpTest, WriteProtectedDataFileOpensButTheFirstSaveEndsTheProgram) {
    folder.WriteDataFile({Food("Bread", 120, 4.0)});
    // The file can still be read, so starting works and the trouble shows up at the first save.
    ASSERT_EQ(chmod(folder.DataFile().c_str(), 0444), 0);
    const auto before = folder.ReadDataFile();

    state = mainwin::StartUp(folder.Path());
    ASSERT_NE(state, nullptr);
    window = std::make_unique<mainwin::MainWindow>(*state);
    window->show();
    window->Dispatch(resources::CmAdd);
    window->close();

    // Both Add and close would save, yet there is one message and one exit code: after the failed
    // save the close must not try or report again.
    ASSERT_EQ(messages.Texts(), std::vector<std::string>{"Cannot open Calorie.dbt for output"});
    EXPECT_EQ(messages.Messages()[0].Caption, "Error");
    EXPECT_EQ(exits.Codes(), std::vector<int>{2});
    EXPECT_EQ(folder.ReadDataFile(), before);
    chmod(folder.DataFile().c_str(), 0644);
}

TEST_F(StartUpTest, ShortFileStartsWithWhatItHolds) {
    // A file cut inside the third food: two foods, the torn one dropped.
    folder.WriteDataFile({Food("Apple", 95, 0.3), Food("Bread", 120, 4.0), Food("Corn", 90, 1.2)});
    auto bytes = folder.ReadDataFile();
    // Three foods make 12920 + 3 * 62 = 13106 bytes, and the cut leaves 13096. Two whole foods end
    // at 13044, so 52 bytes are left over, the number the message gives.
    bytes.resize(bytes.size() - 10);
    ASSERT_EQ(nutrition::SaveFileSafely(folder.DataFile(), bytes), nutrition::SaveError::None);

    state = mainwin::StartUp(folder.Path());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->Foods.Count(), 2);
    window = std::make_unique<mainwin::MainWindow>(*state);
    window->show();
    window->Dispatch(resources::CmAdd); // a first save
    window->close();                    // and a second
    EXPECT_EQ(folder.ReadDataFile().size(), 12920u + 2 * 62);

    // The torn file was kept whole before the first save wrote over it, and
    // the user was told once, in a box naming both files.
    const std::vector<fs::path> kept = KeptFiles();
    // Two saves leave one kept file, as only the first of them writes over damaged contents.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(kept[0]), bytes);
    ASSERT_EQ(messages.Messages().size(), 1u);
    const std::string text = messages.Texts()[0];
    EXPECT_NE(text.find(folder.DataFile().string() + " is damaged: 52 of its bytes"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("kept, whole, as " + kept[0].string() + "."), std::string::npos) << text;
    EXPECT_TRUE(exits.Codes().empty());
}

TEST_F(StartUpTest, ASparseTerabyteDataFileStartsWithAFullListAndIsKeptAsItIs) {
    folder.WriteDataFile({Food("Apple", 95, 0.3)});
    // The identity is taken before the file grows, since changing the size does not change the
    // inode.
    const nutrition::FileIdentity file = IdentityOf(folder.DataFile());
    // Growing a file this way adds a hole that reads as zeros and takes next to no disk space
    // where the file system supports it.
    ASSERT_EQ(::truncate(folder.DataFile().c_str(), off_t{1} << 40), 0);

    state = mainwin::StartUp(folder.Path());
    ASSERT_NE(state, nullptr);
    // Loading stops when the list is full at 16380 foods, so the time to start does not depend on
    // the size of the file.
    EXPECT_EQ(state->Foods.Count(), 16380);
    ASSERT_EQ(messages.Messages().size(), 1u);
    window = std::make_unique<mainwin::MainWindow>(*state);
    window->close();

    // The terabyte of holes is the same file under its kept name; the data
    // file is a full table again.
    const std::vector<fs::path> kept = KeptFiles();
    ASSERT_EQ(kept.size(), 1u);
    // The same identity shows that the file was kept by giving it a name, not by copying a
    // terabyte.
    EXPECT_EQ(IdentityOf(kept[0]), file);
    EXPECT_EQ(fs::file_size(kept[0]), std::uintmax_t{1} << 40);
    // The new table has 12920 + 62 * 16380 = 1028480 bytes, the size of a full one.
    EXPECT_EQ(fs::file_size(folder.DataFile()), 12920u + 62u * 16380);
    EXPECT_EQ(messages.Messages().size(), 1u);
}

TEST_F(StartUpTest, ADamagedFileThatCannotBeKeptIsNotWrittenOver) {
    folder.WriteDataFile({Food("Apple", 95, 0.3)});
    auto bytes = folder.ReadDataFile();
    // At 5000 bytes the cut falls before the foods begin at 12920, so the file is damaged even
    // without a torn food.
    bytes.resize(5000);
    ASSERT_EQ(nutrition::SaveFileSafely(folder.DataFile(), bytes), nutrition::SaveError::None);
    state = mainwin::StartUp(folder.Path());
    ASSERT_NE(state, nullptr);
    // The name for keeping the file is settled at the start, while the keeping itself waits for
    // the first save.
    ASSERT_TRUE(state->Damaged.has_value());
    // Something else takes the name between the start and the first save.
    { std::ofstream(state->Damaged->KeepAs) << "not yours"; }

    window = std::make_unique<mainwin::MainWindow>(*state);
    window->close();
    // The user gets the same message and exit code as for a write-protected file, since without a
    // kept copy nothing may be written.
    EXPECT_EQ(messages.Texts().back(), "Cannot open Calorie.dbt for output");
    EXPECT_EQ(exits.Codes(), std::vector<int>{2});
    EXPECT_EQ(folder.ReadDataFile(), bytes);
    // The file that took the name keeps its contents, so keeping must never replace an existing
    // file.
    EXPECT_EQ(ReadBytes(state->Damaged->KeepAs),
              (std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'y', 'o', 'u', 'r', 's'}));
}

TEST_F(StartUpTest, AFailedSaveOfADamagedFileLeavesItWithOneName) {
    folder.WriteDataFile({Food("Apple", 95, 0.3)});
    auto bytes = folder.ReadDataFile();
    bytes.resize(5000);
    ASSERT_EQ(nutrition::SaveFileSafely(folder.DataFile(), bytes), nutrition::SaveError::None);
    // The file is now both damaged and write-protected, so the save has to fail although the kept
    // name was free.
    ASSERT_EQ(chmod(folder.DataFile().c_str(), 0444), 0);
    state = mainwin::StartUp(folder.Path());
    ASSERT_NE(state, nullptr);

    window = std::make_unique<mainwin::MainWindow>(*state);
    window->close();
    EXPECT_EQ(messages.Texts().back(), "Cannot open Calorie.dbt for output");
    EXPECT_EQ(exits.Codes(), std::vector<int>{2});
    EXPECT_EQ(folder.ReadDataFile(), bytes);
    EXPECT_TRUE(KeptFiles().empty());
    // A kept name made as a hard link and left behind would show up here as a count of 2.
    EXPECT_EQ(fs::hard_link_count(folder.DataFile()), 1u);
    chmod(folder.DataFile().c_str(), 0644);
}

TEST_F(StartUpTest, ASoundFileIsNeitherKeptNorTold) {
    Start({Food("Apple", 95, 0.3)});
    window->Dispatch(resources::CmExit);
    // The counterpart of the damage tests: a complete file goes through start and save with no
    // message and no second name.
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_TRUE(KeptFiles().empty());
}

TEST_F(StartUpTest, LeftoversOfInterruptedRecipeSavesAreRemoved) {
    folder.WriteDataFile({Food("Bread", 120, 4.0)});
    const auto leftover = folder.Path() / ".recipes.json.Ab12Cd";
    // The same rule as for the data file: the longer name is not a leftover and has to stay.
    const auto unrelated = folder.Path() / ".recipes.json.Ab12Cd.mine";
    for (const auto& path : {leftover, unrelated}) {
        std::ofstream(path) << "half a save";
    }
    state = mainwin::StartUp(folder.Path());
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(unrelated));
}

TEST_F(StartUpTest, AFolderNamedLikeTheMessagesPlaceholdersIsToldAsItIs) {
    // With chained QString::arg calls, a %1 or %2 in the path itself would be taken for a
    // placeholder and filled with the next value.
    const fs::path week = folder.Path() / "week %2 %1";
    fs::create_directory(week);
    // This file in the outer folder serves to produce valid bytes. The cut copy saved into the
    // week folder is the one the program starts from.
    folder.WriteDataFile({Food("Apple", 95, 0.3)});
    auto bytes = folder.ReadDataFile();
    bytes.resize(5000);
    ASSERT_EQ(nutrition::SaveFileSafely(week / "calorie.dbt", bytes), nutrition::SaveError::None);

    state = mainwin::StartUp(week);
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(state->Damaged.has_value());
    ASSERT_EQ(messages.Messages().size(), 1u);
    const std::string text = messages.Texts()[0];
    EXPECT_NE(text.find((week / "calorie.dbt").string() + " is damaged: " +
                        std::to_string(state->Damaged->BytesLeftOut) + " of its bytes"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("kept, whole, as " + state->Damaged->KeepAs.string() + "."),
              std::string::npos)
        << text;
}

// A kill between keeping a damaged file and the save over it leaves it with
// a second, kept name; the next start takes that name away instead of
// refusing a file with two names, and the damage is found and kept again.
TEST_F(StartUpTest, AKeptNameLeftByAKilledFirstSaveDoesNotStopTheNextStart) {
    folder.WriteDataFile({Food("Apple", 95, 0.3)});
    auto bytes = folder.ReadDataFile();
    bytes.resize(5000);
    ASSERT_EQ(nutrition::SaveFileSafely(folder.DataFile(), bytes), nutrition::SaveError::None);
    // The link gives the file the two names that a killed first save would leave behind.
    fs::create_hard_link(folder.DataFile(), folder.Path() / "calorie.dbt.damaged-20270101-004203");

    {
        // The callback takes the leftover name away before the instance settles whether it may
        // run. The block ends the instance's life before the second half of the test plays a
        // running copy.
        platform::SingleInstance instance(
            folder.DataFile(), [this] { nutrition::RemoveInterruptedKeeps(folder.DataFile()); });
        EXPECT_TRUE(instance.IsFirst());
        EXPECT_TRUE(instance.Refusal().isEmpty()) << instance.Refusal().toStdString();
        EXPECT_TRUE(KeptFiles().empty());
        // Removing one of two hard links leaves the contents in place under the other name.
        EXPECT_EQ(folder.ReadDataFile(), bytes);

        state = mainwin::StartUp(folder.Path());
        ASSERT_NE(state, nullptr);
        // The contents are still cut short, so this start finds the damage afresh and plans to
        // keep the file again.
        ASSERT_TRUE(state->Damaged.has_value());
        window = std::make_unique<mainwin::MainWindow>(*state);
        window->close();
    }
    const std::vector<fs::path> kept = KeptFiles();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(kept[0]), bytes);
    // After the save the data file is a new file of its own, no longer sharing its contents with
    // the kept one.
    EXPECT_EQ(fs::hard_link_count(folder.DataFile()), 1u);

    // While a running copy holds the file it may be between keeping and
    // saving: the kept name stays, and this copy is refused as before.
    platform::InstanceLock running(platform::InstanceLockFile(folder.DataFile()).string());
    // The test itself holds the lock from here on, in place of another running copy.
    ASSERT_EQ(running.TryLock(), platform::InstanceLock::Result::Taken);
    const fs::path keeping = folder.Path() / "calorie.dbt.damaged-20270101-004204";
    fs::create_hard_link(folder.DataFile(), keeping);
    const platform::SingleInstance later(
        folder.DataFile(), [this] { nutrition::RemoveInterruptedKeeps(folder.DataFile()); });
    // Without the lock the callback must not run, because it would take away a name the running
    // copy may still need. The link count of 2 below shows that the name stayed.
    EXPECT_FALSE(later.IsFirst());
    EXPECT_TRUE(fs::exists(keeping));
    EXPECT_EQ(fs::hard_link_count(folder.DataFile()), 2u);
}

} // namespace
