// Starting and closing the program: the data file read first, written last,
// and the exit codes when either cannot be done.
#include "main_window_fixture.h"

#include "nutrition/data_file.h"
#include "resources/command_ids.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using testsupport::Food;

class StartUpTest : public MainWindowFixture {};

// StartUp gives null when it cannot load the foods, and has by then reported it itself. The
// message has no owner because no window exists yet.
TEST_F(StartUpTest, MissingDataFileIsReportedAndNoStateIsMade) {
    EXPECT_EQ(mainwin::StartUp(folder.Path()), nullptr);
    ASSERT_EQ(messages.Messages().size(), 1u);
    const platform::Message& message = messages.Messages()[0];
    EXPECT_EQ(message.Text, "Food item table not found");
    EXPECT_EQ(message.Caption, "Error");
    EXPECT_EQ(message.Owner, nullptr);
}

TEST_F(StartUpTest, AReadErrorIsReportedAsAMissingTableAndTheFileIsLeftAlone) {
    // Over 64 KiB, so the second read is in the middle of the foods.
    folder.WriteDataFile(std::vector<nutrition::FoodItem>(1500, Food("Bread", 120, 4.0)));
    const auto before = folder.ReadDataFile();
    ASSERT_GT(before.size(), 65536u);
    int reads = 0;
    const nutrition::ReadFunction failingSecondRead = [&](int fd, void* buffer,
                                                          std::size_t size) -> ssize_t {
        // The first call reads normally and the second fails as a faulty disk would. The counter
        // lives outside the function so that the test can check it afterwards.
        if (++reads == 2) {
            errno = EIO;
            return -1;
        }
        return ::read(fd, buffer, size);
    };

    EXPECT_EQ(mainwin::StartUp(folder.Path(), failingSecondRead), nullptr);
    // Exactly two reads: the error is neither retried nor read past.
    EXPECT_EQ(reads, 2);
    ASSERT_EQ(messages.Texts(), std::vector<std::string>{"Food item table not found"});
    EXPECT_EQ(messages.Messages()[0].Caption, "Error");
    EXPECT_EQ(folder.ReadDataFile(), before);
    // The data file is the folder's single entry, so the failed start left nothing else behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// Opening a pipe to read waits for a writer, and /dev/zero never comes to an end. A start that
// simply opened and read these would hang here instead of reporting an error.
TEST_F(StartUpTest, ADataFileThatIsNotAFileIsReportedAsAMissingTable) {
    namespace fs = std::filesystem;
    const fs::path data = folder.DataFile();
    struct Case {
        const char* what;
        void (*make)(const fs::path& data);
    };
    const Case cases[] = {
        {"a named pipe", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"/dev/zero", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
    };
    for (const Case& c : cases) {
        // Clears what the last round made, whatever its kind. A link is removed itself, not the
        // thing it points to, and in the first round there is nothing to remove.
        fs::remove_all(data);
        c.make(data);
        EXPECT_EQ(mainwin::StartUp(folder.Path()), nullptr) << c.what;
        EXPECT_EQ(messages.Texts().back(), "Food item table not found") << c.what;
    }
    // Messages pile up over the rounds, so the count shows that each case gave one and no more.
    EXPECT_EQ(messages.Texts().size(), std::size(cases));
}

TEST_F(StartUpTest, LeftoversOfInterruptedSavesAreRemoved) {
    folder.WriteDataFile({Food("Bread", 120, 4.0)});
    const auto leftover = folder.Path() / ".calorie.dbt.q7Rx0Z";
    // Differs from the leftover only by its added ending. It shows that the whole name has to fit
    // the pattern, and that beginning like a leftover is not enough for a file to be deleted.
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
    state->Menu[4].SetName(0, "Pear");
    state->Menu[4].Count = 1;
    // Adds Pear's 100 calories and 0.2 g to the totals, the values looked for in the saved file
    // below.
    QTest::mouseClick(Button(resources::IdAddButton), Qt::LeftButton); // Pear is selected

    window->Dispatch(resources::CmExit);
    EXPECT_FALSE(window->isVisible());
    // An ordinary close records no exit code; the test of the write-protected file below shows the
    // one given when saving fails.
    EXPECT_TRUE(exits.Codes().empty());
    EXPECT_TRUE(messages.Messages().empty());

    const auto saved = nutrition::ParseDataFile(folder.ReadDataFile());
    EXPECT_EQ(saved.Totals.Calories, 100);
    EXPECT_EQ(saved.Totals.Fat, nutrition::Real48::FromDouble(0.2));
    EXPECT_EQ(saved.Menu[4].NamesInUse(), std::vector<std::string>{"Pear"});
    ASSERT_EQ(saved.Foods.Count(), 3);
    EXPECT_EQ(saved.Foods.At(0).Name().substr(0, 4), "Pear");
    EXPECT_EQ(saved.Foods.At(2).Name().substr(0, 5), "apple");
}

TEST_F(StartUpTest, WriteProtectedDataFileOpensButTheFirstSaveEndsTheProgram) {
    folder.WriteDataFile({Food("Bread", 120, 4.0)});
    // Reading is still allowed, so the program starts. The trouble shows only when closing tries
    // to save the total that CmAdd has changed, and the file must then be as it was.
    ASSERT_EQ(chmod(folder.DataFile().c_str(), 0444), 0);
    const auto before = folder.ReadDataFile();

    state = mainwin::StartUp(folder.Path());
    ASSERT_NE(state, nullptr);
    window = std::make_unique<mainwin::MainWindow>(*state);
    window->show();
    window->Dispatch(resources::CmAdd);
    window->close();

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
    // A food takes 62 bytes, so the third one keeps 52 of them and is no longer whole.
    bytes.resize(bytes.size() - 10);
    ASSERT_EQ(nutrition::SaveFileSafely(folder.DataFile(), bytes), nutrition::SaveError::None);

    state = mainwin::StartUp(folder.Path());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->Foods.Count(), 2);
    window = std::make_unique<mainwin::MainWindow>(*state);
    window->close();
    // 12920 bytes come before the foods, then two foods of 62 bytes make 13044. Closing thus
    // writes a whole file again, and the torn food is gone from the disk too.
    EXPECT_EQ(folder.ReadDataFile().size(), 12920u + 2 * 62);
}

} // namespace
