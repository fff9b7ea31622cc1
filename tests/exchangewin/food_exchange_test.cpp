// Import Foods and Export Foods through the main window's commands, with the
// summary dialog answered as a user would and the files on disk checked.
#include "exchangewin/food_exchange_commands.h"
#include "exchangewin/import_summary_dialog.h"
#include "file_size_limit.h"
#include "main_window_fixture.h"
#include "modal_answer.h"
#include "platform/window/file_dialog.h"
#include "resources/command_ids.h"
#include "resources/import_summary_dialog.h"

#include <QCheckBox>
#include <QFile>

#include <fstream>
#include <functional>
#include <iterator>

namespace {

using testsupport::Food;

// Each test takes the same path: Start fills the program with foods, a file name is queued for the
// next file dialog, and Dispatch runs the command. What came of it is then read from the list in
// state, the data file in folder or the message boxes collected in messages.
class FoodExchangeTest : public MainWindowFixture {
protected:
    void Attach(mainwin::MainWindow& main) override {
        exchangewin::AttachFoodExchangeCommands(main);
    }

    // Writes in binary mode so that \r\n and bytes above 0x7F reach the disk as the test spells
    // them. The unnamed stream closes at the end of its statement, so the file is complete before
    // a command opens it.
    std::filesystem::path WriteFile(const char* name, const std::string& text) {
        const auto path = folder.Path() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    static QString PathText(const std::filesystem::path& path) {
        return QFile::decodeName(path.c_str());
    }

    /// Runs Import Foods on path and hands the summary to act while it is
    /// open; a summary still open afterwards is cancelled. Returns whether a
    /// summary opened (the test fails when none does).
    bool ImportWith(const std::filesystem::path& path,
                    const std::function<void(exchangewin::ImportSummaryDialog&)>& act) {
        // The answer has to be in place before Dispatch, which does not return until the modal
        // summary is closed. So act runs inside the Dispatch call, and what it captures by
        // reference must still be alive then.
        const testsupport::ModalAnswer answer =
            testsupport::AnswerModal<exchangewin::ImportSummaryDialog>(act);
        platform::SetNextFileName(PathText(path));
        window->Dispatch(resources::CmImportFoods);
        return answer.Answered();
    }

    /// Runs Import Foods on path, failing the test if a summary or any other
    /// modal opens.
    void ImportWithoutSummary(const std::filesystem::path& path) {
        platform::SetNextFileName(PathText(path));
        testsupport::ExpectNoModal([this] { window->Dispatch(resources::CmImportFoods); });
    }

    static std::string Label(const QWidget& dialog, int id) {
        return platform::FindControlAs<QLabel>(&dialog, id)->text().toStdString();
    }

    // The key goes to the dialog and not to a button, so the dialog's default button decides the
    // outcome: the import as a rule, Cancel when the list is full.
    static void PressEnter(QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int i = 0; i < state->Foods.Count(); ++i) {
            names.push_back(testsupport::Padded(state->Foods.At(i).Name()));
        }
        return names;
    }

    // Parses the data file afresh, so a match shows that the import was saved and not just made in
    // memory. The names are not padded here: the file is expected to hold them padded already.
    std::vector<std::string> NamesOnDisk() const {
        const auto contents = nutrition::ParseDataFile(folder.ReadDataFile());
        std::vector<std::string> names;
        for (int i = 0; i < contents.Foods.Count(); ++i) {
            names.push_back(std::string(contents.Foods.At(i).Name()));
        }
        return names;
    }

    static std::vector<std::string> Padded(std::initializer_list<const char*> names) {
        std::vector<std::string> padded;
        for (const char* name : names) {
            padded.push_back(testsupport::Padded(name));
        }
        return padded;
    }
};

// In name order, as the tests rely on the positions: Apple 0, Bread 1, Milk 2. Where no
// cholesterol is given it is 0, as the export test shows.
const std::vector<nutrition::FoodItem> Table = {
    Food("Apple, raw, 1 medium", 81, 0.5),
    Food("Bread, white, 1 slice", 67, 1.0),
    Food("Milk, whole, 1 cup", 150, 8.25, 33),
};

TEST_F(FoodExchangeTest, ImportShowsTheSummaryAndEnterAddsTheFoods) {
    // Totals other than zero, so that an import that reset them would show in the check at the
    // end.
    const nutrition::NutrientValues totals{300, testsupport::Read("9.5"), 20};
    Start(Table, totals);
    const auto csv = WriteFile("new.csv", "Name;Calories;Fat;Cholesterol\r\n"
                                          "Banana, raw;105;0,4;0\r\n"
                                          "\"APPLE, RAW, 1 MEDIUM\";95;0,3;0\r\n"
                                          "Zucchini;20;0,2;0\r\n"
                                          ";1;1;1\r\n");
    const bool opened = ImportWith(csv, [&](exchangewin::ImportSummaryDialog& summary) {
        EXPECT_EQ(Label(summary, resources::IdImportNewCount), "New foods: 2");
        EXPECT_EQ(Label(summary, resources::IdImportChangedCount),
                  "Already in the food list with other values: 1");
        EXPECT_EQ(Label(summary, resources::IdImportUnchangedCount),
                  "Already in the food list unchanged: 0");
        EXPECT_EQ(Label(summary, resources::IdImportRefusedCount), "Rows refused: 1");
        EXPECT_EQ(Label(summary, resources::IdImportRefusals), "Line 5: the name is empty");
        EXPECT_EQ(Label(summary, resources::IdImportNewList),
                  "Banana, raw: 105 calories, 0.4 g fat, 0 mg cholesterol\n"
                  "Zucchini: 20 calories, 0.2 g fat, 0 mg cholesterol");
        // A changed food is listed with all three values, old before new, even where one stays the
        // same, as the cholesterol of 0 does here.
        EXPECT_EQ(Label(summary, resources::IdImportChangedList),
                  "Apple, raw, 1 medium: calories 81 \u2192 95, fat 0.5 \u2192 0.3 g, "
                  "cholesterol 0 \u2192 0 mg");
        EXPECT_EQ(Label(summary, resources::IdImportBlankCells),
                  "Number cells left blank and read as 0: 0");
        EXPECT_EQ(Label(summary, resources::IdImportNoRoom), "");
        EXPECT_FALSE(summary.TakeFileValues());
        // Nothing has changed while the summary is open.
        EXPECT_EQ(state->Foods.Count(), 3);
        PressEnter(summary);
        EXPECT_FALSE(summary.isVisible());
    });
    ASSERT_TRUE(opened);
    // New foods are merged in name order, not appended: Banana lands at 1, between Apple and
    // Bread, and Zucchini at 4.
    const auto expected = Padded({"Apple, raw, 1 medium", "Banana, raw", "Bread, white, 1 slice",
                                  "Milk, whole, 1 cup", "Zucchini"});
    EXPECT_EQ(Names(), expected);
    EXPECT_EQ(NamesOnDisk(), expected);
    // Apple keeps its own values; the list shows Banana selected, as after Add Item.
    EXPECT_EQ(state->Foods.At(0).Calories, 81);
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(Bar()->maximum(), 4);
    EXPECT_EQ(Bar()->value(), 1);
    EXPECT_EQ(state->Totals, totals);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_TRUE(exits.Codes().empty());
}

TEST_F(FoodExchangeTest, TakingTheFileValuesKeepsTheNameAsTheListHasIt) {
    Start(Table);
    // There is no header, so the first row is data and its cells are taken as name, calories, fat
    // and cholesterol in that order.
    const auto csv = WriteFile("values.csv", "\"MILK, WHOLE, 1 CUP\",160,9,35\r\n");
    ASSERT_TRUE(ImportWith(csv, [&](exchangewin::ImportSummaryDialog& summary) {
        auto* box = platform::FindControlAs<QCheckBox>(&summary, resources::IdImportTakeValues);
        ASSERT_TRUE(box->isEnabled());
        // A check box takes clicks on its mark and text, not over its whole width, so the click
        // goes 5 pixels from the left edge rather than to the middle.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        EXPECT_TRUE(summary.TakeFileValues());
        QTest::mouseClick(platform::FindControlAs<QPushButton>(&summary, resources::IdImportOk),
                          Qt::LeftButton);
    }));
    const auto onDisk = nutrition::ParseDataFile(folder.ReadDataFile());
    ASSERT_EQ(onDisk.Foods.Count(), 3);
    // The values 160, 9 and 35 come from the file, the spelling of the name from the list.
    EXPECT_EQ(onDisk.Foods.At(2), Food("Milk, whole, 1 cup", 160, 9.0, 35));
    EXPECT_EQ(state->Foods.At(2), onDisk.Foods.At(2));
    // No food was added, so the selection goes to the food that changed.
    EXPECT_EQ(Selected(), 2);
}

TEST_F(FoodExchangeTest, CancelLeavesTheListAndTheDataFileAlone) {
    Start(Table);
    // Read after Start, so that the comparison at the end covers just what the import command
    // does.
    const auto before = folder.ReadDataFile();
    const auto csv = WriteFile("cancel.csv", "Kiwi,42,0.4,0\r\n");
    ASSERT_TRUE(ImportWith(csv, [](exchangewin::ImportSummaryDialog& summary) {
        QTest::keyClick(&summary, Qt::Key_Escape);
        EXPECT_FALSE(summary.isVisible());
    }));
    EXPECT_EQ(state->Foods.Count(), 3);
    EXPECT_EQ(folder.ReadDataFile(), before);
}

// An import is all or nothing: with one place left and three new foods, 3 - 1 = 2 would not fit,
// and not even the one that would is added.
TEST_F(FoodExchangeTest, AFullListIsNotOfferedTheImport) {
    std::vector<nutrition::FoodItem> many;
    for (int i = 0; i < nutrition::FoodList::MaxCount - 1; ++i) {
        // Counting from 100000 keeps the numbers six digits long, up to 116378, so the names are
        // made in text order; without it "Food 9" would sort after "Food 10".
        many.push_back(Food("Food " + std::to_string(100000 + i), 1, 1.0));
    }
    Start(many);
    const auto before = folder.ReadDataFile();
    const auto csv = WriteFile("three.csv", "Kiwi,42,0.4,0\nFig,47,0.2,0\nLime,20,0.1,0\n");
    ASSERT_TRUE(ImportWith(csv, [&](exchangewin::ImportSummaryDialog& summary) {
        EXPECT_EQ(Label(summary, resources::IdImportNoRoom),
                  "2 of the new foods would not fit: the food list holds at most 16380 foods. "
                  "Nothing can be imported.");
        auto* import = platform::FindControlAs<QPushButton>(&summary, resources::IdImportOk);
        auto* cancel = platform::FindControlAs<QPushButton>(&summary, resources::IdImportCancel);
        // The import button must be hidden, disabled and no longer the default, so that neither
        // the mouse nor Enter starts the import. Cancel takes over both the default role and the
        // focus.
        EXPECT_FALSE(import->isVisible());
        EXPECT_FALSE(import->isEnabled());
        EXPECT_FALSE(import->isDefault());
        EXPECT_TRUE(cancel->isDefault());
        EXPECT_EQ(summary.focusWidget(), cancel);
        // Enter cancels.
        PressEnter(summary);
        EXPECT_FALSE(summary.isVisible());
        EXPECT_EQ(summary.result(), QDialog::Rejected);
    }));
    EXPECT_EQ(state->Foods.Count(), nutrition::FoodList::MaxCount - 1);
    EXPECT_EQ(folder.ReadDataFile(), before);
}

TEST_F(FoodExchangeTest, FilesWithNothingToImportGetAMessageNamingThem) {
    Start(Table);
    const auto before = folder.ReadDataFile();
    const auto empty = WriteFile("empty.csv", "");
    const auto header = WriteFile("header.csv", "Name,Calories,Fat,Cholesterol\r\n");
    const auto noName = WriteFile("noname.csv", "Calories,Fat\r\n1,2\r\n");
    // Energy in kJ must not be taken for Calories, or 427 would be stored as if it were kcal.
    const auto kilojoules =
        WriteFile("kj.csv", "Name,Energy (kJ),Fat,Cholesterol\r\nButter,427,11.5,31\r\n");
    struct Case {
        std::filesystem::path Path;
        std::string Text;
    };
    // The order counts: the messages are matched to the cases by index below. The last two paths
    // are a folder and a file that was not written.
    const Case cases[] = {
        {empty, "The file holds no foods to import:\n" + empty.string()},
        {header, "The file holds no foods to import:\n" + header.string()},
        {noName, "The file's first row names its columns, but not Name and Cholesterol, so no "
                 "food is imported from it:\n" +
                     noName.string() + "\nIts first row as read: \"Calories\", \"Fat\""},
        {kilojoules, "The file's first row names its columns, but not Calories, so no food is "
                     "imported from it:\n" +
                         kilojoules.string() +
                         "\nIts first row as read: \"Name\", \"Energy (kJ)\", \"Fat\", "
                         "\"Cholesterol\""},
        {folder.Path(), "Foods can only be imported from a file:\n" + folder.Path().string()},
        {folder.Path() / "gone.csv",
         "The file could not be opened:\n" + (folder.Path() / "gone.csv").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path.string());
        ImportWithoutSummary(c.Path);
    }
    // Stops the test unless there is one message for each case, since the loop below indexes the
    // messages by case.
    ASSERT_EQ(messages.Texts().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(messages.Texts()[i], cases[i].Text);
        EXPECT_EQ(messages.Messages()[i].Owner, window.get());
    }
    EXPECT_EQ(folder.ReadDataFile(), before);
}

// A wrong unit or a cell that is no number in a nutrient column turns the whole file away, unlike
// a row without a name, which is refused alone while the rest can be imported.
TEST_F(FoodExchangeTest, ANutrientColumnInAnotherUnitIsRefusedNamingColumnAndUnits) {
    Start(Table);
    const auto before = folder.ReadDataFile();
    // The unit in the header is enough for the refusal: the one value is 0, which would be the
    // same in grams.
    const auto ounces = WriteFile(
        "oz.csv", "Name,Calories,Fat,Cholesterol,Protein (oz)\r\nButter,102,11.5,31,0\r\n");
    const auto words = WriteFile(
        "words.csv", "Name,Calories,Fat,Cholesterol,Protein (g)\r\nButter,102,11.5,31,n/a\r\n");
    ImportWithoutSummary(ounces);
    ImportWithoutSummary(words);
    ASSERT_EQ(messages.Texts().size(), 2u);
    EXPECT_EQ(messages.Texts()[0], "The column \"Protein (oz)\" gives its values in oz, but they "
                                   "are kept in g, so no food is imported from the file:\n" +
                                       ounces.string());
    EXPECT_EQ(messages.Texts()[1], "Line 2 has \"n/a\" in the column \"Protein (g)\", which is "
                                   "not a number, so no food is imported from the file:\n" +
                                       words.string());
    EXPECT_EQ(folder.ReadDataFile(), before);
}

TEST_F(FoodExchangeTest, AHeaderWithKcalAndUnitsShowsAndStoresTheFileValues) {
    // A common way to name the columns: every number must arrive, none as 0.
    Start(Table);
    // Kcal stands for Calories, and the units in brackets are the ones the values are kept in, so
    // the numbers go in as they are.
    const auto csv = WriteFile("units.csv", "Name,Kcal,Fat (g),Cholesterol (mg)\r\n"
                                            "Butter,102,11.5,31\r\n"
                                            "\"Milk, whole, 1 cup\",149,7.75,24\r\n");
    ASSERT_TRUE(ImportWith(csv, [&](exchangewin::ImportSummaryDialog& summary) {
        EXPECT_EQ(Label(summary, resources::IdImportNewList),
                  "Butter: 102 calories, 11.5 g fat, 31 mg cholesterol");
        EXPECT_EQ(Label(summary, resources::IdImportChangedList),
                  "Milk, whole, 1 cup: calories 150 \u2192 149, fat 8.25 \u2192 7.75 g, "
                  "cholesterol 33 \u2192 24 mg");
        auto* box = platform::FindControlAs<QCheckBox>(&summary, resources::IdImportTakeValues);
        box->setChecked(true);
        PressEnter(summary);
    }));
    const auto onDisk = nutrition::ParseDataFile(folder.ReadDataFile());
    ASSERT_EQ(onDisk.Foods.Count(), 4);
    // Butter sorts between Bread and Milk, which moves Milk from index 2 to 3.
    EXPECT_EQ(onDisk.Foods.At(2), Food("Butter", 102, 11.5, 31));
    EXPECT_EQ(onDisk.Foods.At(3), Food("Milk, whole, 1 cup", 149, 7.75, 24));
}

TEST_F(FoodExchangeTest, ALatin1NoteLeavesTheUtf8NamesAsWritten) {
    Start(Table);
    // The name is in UTF-8, but the note ends in the lone byte E9, which is not valid UTF-8; the
    // note must not change how the name is read. The literal is split before the e because a hex
    // escape takes in every hex digit that follows, and e is one.
    const auto csv = WriteFile("notes.csv", "Name,Calories,Fat,Cholesterol,Notes\r\n"
                                            "\"Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                                            "e, 1 cup\",330,24,215,caf\xE9\r\n"
                                            "Euro \x80 cake,1,1,1\r\n");
    ASSERT_TRUE(ImportWith(csv, [&](exchangewin::ImportSummaryDialog& summary) {
        EXPECT_EQ(Label(summary, resources::IdImportNewList),
                  "Cr\u00E8me br\u00FBl\u00E9"
                  "e, 1 cup: 330 calories, 24 g fat, 215 mg cholesterol");
        // The lone byte 80 is the euro sign in Windows-1252, so the message gives it as U+20AC.
        // That row alone is refused.
        EXPECT_EQ(Label(summary, resources::IdImportRefusals),
                  "Line 3: the name holds \u201C\u20AC\u201D (U+20AC), which a food name "
                  "cannot hold");
        PressEnter(summary);
    }));
    // Stored names hold one byte per letter: the UTF-8 pair C3 A8 has become E8. Index 2 comes
    // after Apple and Bread.
    EXPECT_EQ(NamesOnDisk()[2], testsupport::Padded("Cr\xE8me br\xFBl\xE9"
                                                    "e, 1 cup"));
}

TEST_F(FoodExchangeTest, QuotesAreReadAsSpreadsheetsReadThemAndAnOpenOneSaysWhatWentUnread) {
    Start(Table);
    const auto csv = WriteFile("quotes.csv", "Pizza 12\" round,800,30,60\r\n"
                                             "Kiwi,42,0.4,0\r\n"
                                             "\"Lime,20,0.1,0\r\n"
                                             "Plum,30,0.2,0\r\n");
    ASSERT_TRUE(ImportWith(csv, [&](exchangewin::ImportSummaryDialog& summary) {
        EXPECT_EQ(Label(summary, resources::IdImportNewList),
                  "Pizza 12\" round: 800 calories, 30 g fat, 60 mg cholesterol\n"
                  "Kiwi: 42 calories, 0.4 g fat, 0 mg cholesterol");
        EXPECT_EQ(Label(summary, resources::IdImportRefusedCount), "Rows refused: 1");
        EXPECT_EQ(Label(summary, resources::IdImportRefusals),
                  "Line 3: this quote is never closed; lines 3 to 4 were not read");
        QTest::keyClick(&summary, Qt::Key_Escape);
    }));
    EXPECT_EQ(state->Foods.Count(), 3);
}

// The export must write names in a form that the import reads back unchanged. Were one altered on
// the way, it would count here as a new food or a refused row instead of an unchanged food.
TEST_F(FoodExchangeTest, ImportingItsOwnExportFindsEveryFoodUnchanged) {
    // Blanks at the start, quotes and a formula's first character.
    Start({Food("  Two blanks first", 1, 1.0), Food("\"Quoted\", 12\" round", 2, 2.5),
           Food("=Formula", 3, 0.25, 4)});
    const auto file = folder.Path() / "own.csv";
    platform::SetNextFileName(PathText(file));
    window->Dispatch(resources::CmExportFoods);
    const auto before = folder.ReadDataFile();
    ASSERT_TRUE(ImportWith(file, [&](exchangewin::ImportSummaryDialog& summary) {
        EXPECT_EQ(Label(summary, resources::IdImportNewCount), "New foods: 0");
        EXPECT_EQ(Label(summary, resources::IdImportChangedCount),
                  "Already in the food list with other values: 0");
        EXPECT_EQ(Label(summary, resources::IdImportUnchangedCount),
                  "Already in the food list unchanged: 3");
        EXPECT_EQ(Label(summary, resources::IdImportRefusedCount), "Rows refused: 0");
        PressEnter(summary);
    }));
    EXPECT_EQ(state->Foods.Count(), 3);
    EXPECT_EQ(folder.ReadDataFile(), before);
}

TEST_F(FoodExchangeTest, ExportWritesEveryFoodAndAddsTheExtension) {
    Start(Table);
    platform::SetNextFileName(PathText(folder.Path() / "backup"));
    window->Dispatch(resources::CmExportFoods);
    std::ifstream in(folder.Path() / "backup.csv", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Names with commas are quoted and carry no padding, and 1.0 is written as 1. Reading in
    // binary lets the line ends be checked as \r\n.
    EXPECT_EQ(text, "Name,Calories,Fat,Cholesterol\r\n"
                    "\"Apple, raw, 1 medium\",81,0.5,0\r\n"
                    "\"Bread, white, 1 slice\",67,1,0\r\n"
                    "\"Milk, whole, 1 cup\",150,8.25,33\r\n");
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(FoodExchangeTest, AFailedExportNamesTheFileAndTheReason) {
    Start(Table);
    const auto target = folder.Path() / "no such folder" / "foods.csv";
    platform::SetNextFileName(PathText(target));
    window->Dispatch(resources::CmExportFoods);
    ASSERT_EQ(messages.Texts().size(), 1u);
    // Searching backwards from position 0 finds the text at the very start or not at all, so this
    // checks how the message begins. The reason after it is not compared.
    EXPECT_EQ(messages.Texts()[0].rfind(
                  "The foods could not be exported to\n" + target.string() + "\n", 0),
              0u)
        << messages.Texts()[0];
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(FoodExchangeTest, BytesThatAreNoTextAreNotACsvFileAndAHugeHeaderIsQuotedInALine) {
    Start(Table);
    const auto before = folder.ReadDataFile();
    const std::vector<std::uint8_t> noise = testsupport::RandomBytes(100000, 35);
    // Built from two iterators, so zero bytes in the noise are kept and do not end the string.
    const auto random = WriteFile("random.csv", std::string(noise.begin(), noise.end()));
    // A header that names Name, then a 10 MB cell that names nothing.
    const auto wide =
        WriteFile("wide.csv", "Name," + std::string(10 * 1024 * 1024, 'w') + "\r\nKiwi,42\r\n");

    ImportWithoutSummary(random);
    ImportWithoutSummary(wide);
    ASSERT_EQ(messages.Texts().size(), 2u);
    EXPECT_EQ(messages.Texts()[0], "The file is not a CSV file: it does not hold text, so no food "
                                   "is imported from it:\n" +
                                       random.string());
    // The quoted header is cut at 120 characters: the first cell, the comma, the blank and the
    // next opening quote take up 9, which leaves 111 for the w's, and an ellipsis stands for the
    // rest.
    EXPECT_EQ(messages.Texts()[1],
              "The file's first row names its columns, but not Calories, Fat and Cholesterol, so "
              "no food is imported from it:\n" +
                  wide.string() + "\nIts first row as read: \"Name\", \"" +
                  std::string(120 - 9, 'w') + "\u2026");
    EXPECT_EQ(folder.ReadDataFile(), before);
}

TEST_F(FoodExchangeTest, AnExportCutShortByAFileSizeLimitClaimsNoOldFile) {
    Start(Table);
    const auto target = folder.Path() / "new.csv";
    platform::SetNextFileName(PathText(target));
    {
        // Writes past 16 bytes fail (EFBIG) while the limit stands.
        const testsupport::FileSizeLimit limit(16);
        // Without a limit in force the export would succeed and the test would show nothing.
        // Sixteen bytes do not even hold the header row, which is 31 bytes with its line end. The
        // limit ends with this block, so the later checks run without it.
        ASSERT_TRUE(limit.IsSet());
        window->Dispatch(resources::CmExportFoods);
    }

    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "The foods could not be exported to\n" + target.string() +
                                       "\nThe file could not be written completely; nothing on "
                                       "disk was changed.");
    EXPECT_FALSE(std::filesystem::exists(target));
    // A single entry in the folder means that no temporary file of the export is left behind
    // either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

} // namespace
