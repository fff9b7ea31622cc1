// Starting and closing the program: the data file read first, written last,
// and the exit codes when either cannot be done.
#include "main_window_fixture.h"

#include "nutrition/data_file.h"
#include "resources/command_ids.h"

#include <sys/stat.h>

namespace {

using testsupport::Food;

class StartUpTest : public MainWindowFixture {};

TEST_F(StartUpTest, MissingDataFileIsReportedAndNoStateIsMade) {
    EXPECT_EQ(mainwin::StartUp(folder.Path()), nullptr);
    ASSERT_EQ(messages.Messages().size(), 1u);
    const platform::Message& message = messages.Messages()[0];
    EXPECT_EQ(message.Text, "Food item table not found");
    EXPECT_EQ(message.Caption, "Error");
    EXPECT_EQ(message.Owner, nullptr);
}

TEST_F(StartUpTest, ClosingWritesTotalsWeekAndFoodsInFileOrder) {
    // Foods out of order and a duplicate stay as the file had them.
    Start({Food("Pear", 100, 0.2), Food("Apple", 95, 0.3), Food("apple", 90, 0.1)});
    ASSERT_EQ(state->Foods.Count(), 3);
    state->Menu[4].SetName(0, "Pear");
    state->Menu[4].Count = 1;
    QTest::mouseClick(Button(resources::IdAddButton), Qt::LeftButton); // Pear is selected

    window->Dispatch(resources::CmExit);
    EXPECT_FALSE(window->isVisible());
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
    bytes.resize(bytes.size() - 10);
    ASSERT_EQ(nutrition::SaveFileSafely(folder.DataFile(), bytes), nutrition::SaveError::None);

    state = mainwin::StartUp(folder.Path());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->Foods.Count(), 2);
    window = std::make_unique<mainwin::MainWindow>(*state);
    window->close();
    EXPECT_EQ(folder.ReadDataFile().size(), 12920u + 2 * 62);
}

} // namespace
