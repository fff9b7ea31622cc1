// Import and Export Foods with the keeper of every food's values attached, as
// the program has it: the other values of a file reach the user's database,
// every value a food has reaches the export, and importing the export into
// the same table changes nothing.
#include "exchangewin/food_exchange_commands.h"
#include "exchangewin/import_summary_dialog.h"
#include "main_window_fixture.h"
#include "modal_answer.h"
#include "nutrientswin/food_nutrients.h"
#include "platform/window/file_dialog.h"
#include "resources/command_ids.h"
#include "userdb/user_database.h"

#include <QFile>

#include <fstream>
#include <iterator>

namespace {

using testsupport::Food;

// Keys under which FoodExtras keeps a value. The values are whole thousandths of the column's
// unit: 7.06 g of protein is 7'060, and 174.5 mg of sodium is 174'500.
constexpr int Protein = 203;
constexpr int Sodium = 307;

// Reads the bytes as they are, so two readings can be compared to show that nothing was written. A
// file that cannot be opened gives an empty string.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FoodValuesExchangeTest : public MainWindowFixture {
protected:
    // Keeps the address of the values' keeper, through which a test can give a food values before
    // it exports. The pointer is null until this has run.
    void Attach(mainwin::MainWindow& main) override {
        nutrients = &nutrientswin::AttachNutrients(main);
        exchangewin::AttachFoodExchangeCommands(main);
    }

    std::filesystem::path DatabaseFile() const { return folder.Path() / "gramwise.db"; }

    /// Imports path, pressing Enter on its summary.
    void Import(const std::filesystem::path& path) {
        // Set up before Dispatch, which runs the dialog to its end.
        const testsupport::ModalAnswer answer =
            testsupport::AnswerModal<exchangewin::ImportSummaryDialog>(
                [](exchangewin::ImportSummaryDialog& summary) {
                    QTest::keyClick(&summary, Qt::Key_Return);
                });
        platform::SetNextFileName(QFile::decodeName(path.c_str()));
        window->Dispatch(resources::CmImportFoods);
        EXPECT_TRUE(answer.Answered());
    }

    void Export(const std::filesystem::path& path) {
        platform::SetNextFileName(QFile::decodeName(path.c_str()));
        window->Dispatch(resources::CmExportFoods);
    }

    /// What a database of its own reads for food.
    std::optional<userdb::FoodExtras> Kept(const nutrition::FoodItem& food) const {
        // Opens the database in the folder separately, so the answer comes from disk and not from
        // what the program holds in memory. An empty optional means that nothing is kept for the
        // food.
        userdb::UserDatabase database(folder.Path());
        auto answer = database.ExtrasOf(food);
        EXPECT_TRUE(answer.Ok()) << answer.Problem->Message();
        return answer.Value;
    }

    nutrientswin::FoodNutrients* nutrients = nullptr;
};

TEST_F(FoodValuesExchangeTest, ImportKeepsTheFilesOtherValuesWithABlankCellNotKnown) {
    Start({Food("Apple", 81, 0.5)});
    const auto csv = folder.Path() / "in.csv";
    std::ofstream(csv, std::ios::binary) << "Name,Calories,Fat,Cholesterol,Protein (g),"
                                            "Sodium (mg),Serving (g)\r\n"
                                            "Cheddar,113,9.3,28,7.06,174.5,28.35\r\n"
                                            "Tofu,76,4.8,0,8.1,,\r\n";
    Import(csv);
    EXPECT_TRUE(messages.Texts().empty());
    const auto cheddar = Kept(Food("Cheddar", 113, 9.3, 28));
    ASSERT_TRUE(cheddar.has_value());
    EXPECT_EQ(cheddar->ValueOf(Protein), 7'060);
    EXPECT_EQ(cheddar->ValueOf(Sodium), 174'500);
    EXPECT_EQ(cheddar->ServingMilligrams, 28'350);
    const auto tofu = Kept(Food("Tofu", 76, 4.8, 0));
    ASSERT_TRUE(tofu.has_value());
    EXPECT_EQ(tofu->ValueOf(Protein), 8'100);
    // A blank cell is kept as not known. A 0 here would claim that tofu is known to have no
    // sodium.
    EXPECT_EQ(tofu->ValueOf(Sodium), std::nullopt);
    EXPECT_EQ(tofu->ServingMilligrams, std::nullopt);
    // The food the file does not name keeps nothing.
    EXPECT_EQ(Kept(Food("Apple", 81, 0.5)), std::nullopt);
}

TEST_F(FoodValuesExchangeTest, ExportWritesEveryValueAndItsImportChangesNothing) {
    const nutrition::FoodItem cheddar = Food("Cheddar", 113, 9.3, 28);
    Start({Food("Apple", 81, 0.5), cheddar});
    userdb::FoodExtras extras;
    extras.Set(Protein, 7'061);
    extras.Set(Sodium, 174'000);
    extras.ServingMilligrams = 28'350;
    // The export has no column for Ndb, so the import cannot supply it again and must leave the
    // kept number in place.
    extras.Ndb = 1009;
    ASSERT_FALSE(nutrients->SetValues(cheddar, extras));

    const auto file = folder.Path() / "out.csv";
    Export(file);
    EXPECT_TRUE(messages.Texts().empty());
    // Thousandths come out as decimals without closing zeros: 174'000 is 174 and 28'350 is 28.35.
    // Apple has nothing kept, so its cells stay blank instead of 0, and the comma in the sodium
    // heading is why that cell is quoted.
    EXPECT_EQ(ReadText(file), "Name,Calories,Fat,Cholesterol,Protein (g),\"Sodium, Na (mg)\","
                              "Serving (g)\r\n"
                              "Apple,81,0.5,0,,,\r\n"
                              "Cheddar,113,9.3,28,7.061,174,28.35\r\n");

    const auto dataBefore = folder.ReadDataFile();
    // Read after SetValues and the export, so that the comparison covers the import alone.
    const std::string databaseBefore = ReadText(DatabaseFile());
    Import(file);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(folder.ReadDataFile(), dataBefore);
    // Not a byte written (and no bytes shown when some were).
    EXPECT_TRUE(ReadText(DatabaseFile()) == databaseBefore);
    EXPECT_EQ(Kept(cheddar), extras);
    EXPECT_EQ(Kept(Food("Apple", 81, 0.5)), std::nullopt);
}

TEST_F(FoodValuesExchangeTest, AnUnreadableDatabaseIsNamedAndTheThreeValuesStillExport) {
    // Written before Start, so the program finds the unusable file in place from the beginning.
    std::ofstream(DatabaseFile(), std::ios::binary) << "a letter, not a database\n";
    const std::string databaseBefore = ReadText(DatabaseFile());
    Start({Food("Apple", 81, 0.5)});
    const auto file = folder.Path() / "out.csv";
    Export(file);
    const auto said = messages.Texts();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find(DatabaseFile().string()), std::string::npos) << said[0];
    // With the database out of reach the nutrient columns are left out altogether, not written
    // blank.
    EXPECT_EQ(ReadText(file), "Name,Calories,Fat,Cholesterol\r\nApple,81,0.5,0\r\n");
    // Not a byte written (and no bytes shown when some were).
    EXPECT_TRUE(ReadText(DatabaseFile()) == databaseBefore);
}

} // namespace
