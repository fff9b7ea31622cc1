// The Find Food window on a real main window, a real data file and the
// reference file the build makes: the search as it is typed, the choices,
// Add to Food List, and reference files that cannot be used.
#include "main_window_fixture.h"
#include "modal_answer.h"
#include "tests/nutrientswin/open_files.h"

#include "findfood/attach_find_food.h"
#include "findfood/find_food_window.h"
#include "nutrientswin/food_nutrients.h"
#include "nutrition/text_forms.h"
#include "resources/command_ids.h"
#include "resources/find_food_dialog.h"
#include "resources/item_dialogs.h"
#include "userdb/user_database.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>

#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>

namespace {

using namespace resources;

const std::filesystem::path BuiltReference =
    std::filesystem::path(GRAMWISE_DIST_DIR) / "reference.db";

using nutrientswin::testing::HasOpen;

class FindFoodTest : public MainWindowFixture {
protected:
    void Attach(mainwin::MainWindow& main) override { findfood::AttachFindFood(main); }

    std::filesystem::path ReferencePath() const { return folder.Path() / "reference.db"; }

    /// Starts with foods and the build's reference file among the program's
    /// files.
    void StartWithReference(const std::vector<nutrition::FoodItem>& foods) {
        std::filesystem::create_symlink(BuiltReference, ReferencePath());
        Start(foods);
    }

    findfood::FindFoodWindow* Open() {
        window->Dispatch(CmFindFood);
        auto* found = window->findChild<findfood::FindFoodWindow*>();
        EXPECT_NE(found, nullptr);
        if (found != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(found));
        }
        return found;
    }

    template <typename T> T* Control(int id) const {
        return platform::FindControlAs<T>(window->findChild<findfood::FindFoodWindow*>(), id);
    }

    /// Types text into the search field, over what it held.
    void Search(const QString& text) {
        QLineEdit* field = Control<QLineEdit>(IdFindText);
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    /// Puts text into the search field at once, as a paste does (the test's
    /// keyboard has no key for a line break).
    void Paste(const QString& text) { Control<QLineEdit>(IdFindText)->setText(text); }

    QStringList Rows(int id) const {
        QStringList rows;
        const auto* list = Control<QListWidget>(id);
        for (int i = 0; i < list->count(); ++i) {
            rows << list->item(i)->text();
        }
        return rows;
    }

    QString CountLine() const { return Control<QLabel>(IdFindCount)->text(); }

    /// Makes the result whose text starts with start the current row.
    void ChooseStartingWith(const QString& start) {
        const QStringList rows = Rows(IdFindResults);
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i].startsWith(start)) {
                Control<QListWidget>(IdFindResults)->setCurrentRow(i);
                return;
            }
        }
        ADD_FAILURE() << "no result starts with " << start.toStdString();
    }

    void ChooseMeasure(const QString& text) {
        auto* measure = Control<QComboBox>(IdFindMeasure);
        const int index = measure->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        measure->setCurrentIndex(index);
    }

    void SetAmount(const QString& amount) {
        QLineEdit* field = Control<QLineEdit>(IdFindAmount);
        field->selectAll();
        QTest::keyClicks(field, amount);
    }

    void PressAdd() { QTest::mouseClick(Control<QPushButton>(IdFindAdd), Qt::LeftButton); }

    /// The food of the data file with this name, found by its bytes.
    std::optional<nutrition::FoodItem> StoredFood(const std::string& name) const {
        const std::vector<std::uint8_t> bytes = folder.ReadDataFile();
        const std::string padded = testsupport::Padded(name);
        for (std::size_t at = 12 + 28 * 461; at + 62 <= bytes.size(); at += 62) {
            if (std::equal(padded.begin(), padded.end(), bytes.begin() + at)) {
                return nutrition::FoodItem::FromBytes(
                    std::span<const std::uint8_t, 62>(bytes.data() + at, 62));
            }
        }
        return std::nullopt;
    }

    static nutrition::Real48 Fat(const char* text) { return nutrition::TextToReal(text).Value; }
};

TEST_F(FindFoodTest, OpensTheReferenceOnlyWhenFindFoodIsFirstUsed) {
    StartWithReference({testsupport::Food("Apple", 50, 0.2)});
    EXPECT_FALSE(HasOpen("reference.db"));
    QTest::keyClick(Bar(), Qt::Key_F, Qt::ControlModifier); // the main window's key
    ASSERT_NE(window->findChild<findfood::FindFoodWindow*>(), nullptr);
    EXPECT_TRUE(window->findChild<findfood::FindFoodWindow*>()->isVisible());
    EXPECT_TRUE(HasOpen("reference.db"));
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(Selected(), 0); // Ctrl+F is no letter jump
}

TEST_F(FindFoodTest, ResultsFollowEveryKeyWithTheUsersFoodsFirst) {
    StartWithReference(
        {testsupport::Food("Apple", 50, 0.2), testsupport::Food("Salted butter, 1 pat", 36, 4.1)});
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Rows(IdFindResults).isEmpty()); // no word, no query
    EXPECT_EQ(CountLine(), "");
    Search("b");
    const QStringList one = Rows(IdFindResults);
    ASSERT_EQ(one.size(), 100);
    EXPECT_TRUE(CountLine().endsWith(", the first 100 shown")) << CountLine().toStdString();
    Search("butter salted");
    const QStringList rows = Rows(IdFindResults);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows[0], "Salted butter, 1 pat (your food list): 36 kcal per serving");
    // 717 kcal in 100 g, 5.0 g a pat: 35.85.
    EXPECT_TRUE(rows.contains("Butter, salted (Dairy and Egg Products): 717 kcal per 100 g, "
                              "36 kcal per 1 pat (1\" sq, 1/3\" high)"))
        << rows.join('\n').toStdString();
    Search("zzqqx");
    EXPECT_TRUE(Rows(IdFindResults).isEmpty());
    EXPECT_EQ(CountLine(), "none");
    // Texts that mean something to a full-text query are only words here.
    for (const QString& text :
         {QString("\"butter"), QString("butter*"), QString("-butter"), QString("butter OR salted"),
          QString("NEAR(butter"), QString("butter\nsalted"), QString(10000, QChar('x'))}) {
        Paste(text);
        EXPECT_TRUE(messages.Texts().empty()) << text.left(20).toStdString();
    }
}

TEST_F(FindFoodTest, ChoosingTheUsersFoodSelectsItInTheFoodList) {
    std::vector<nutrition::FoodItem> foods = testsupport::NumberedFoods(40);
    foods.push_back(testsupport::Food("Zucchini bread, my own", 180, 7.0));
    StartWithReference(foods);
    ASSERT_NE(Open(), nullptr);
    Search("zucchini bread");
    ChooseStartingWith("Zucchini bread, my own (your food list)");
    EXPECT_EQ(Selected(), 40);
    EXPECT_EQ(TopRow(), 40 - 14); // among the last fifteen, which fill the pane
    EXPECT_FALSE(Control<QComboBox>(IdFindMeasure)->isEnabled());
}

TEST_F(FindFoodTest, ADoubleClickOnTheUsersFoodLeavesItForTheFoodList) {
    StartWithReference({testsupport::Food("Apple", 50, 0.2),
                        testsupport::Food("Zucchini bread, my own", 180, 7.0)});
    auto* find = Open();
    ASSERT_NE(find, nullptr);
    Search("zucchini bread");
    auto* results = Control<QListWidget>(IdFindResults);
    const QRect row = results->visualItemRect(results->item(0));
    // Through the window, as the display sends it: press, release, press
    // (which the window system makes the double click), release.
    QTest::mouseDClick(find->windowHandle(), Qt::LeftButton, {},
                       results->viewport()->mapTo(find, row.center()));
    EXPECT_FALSE(find->isVisible());
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(QApplication::focusWidget(), Bar());
}

TEST_F(FindFoodTest, ResultsFollowTheFoodTableWhileShown) {
    StartWithReference({testsupport::Food("Apple", 50, 0.2)});
    ASSERT_NE(Open(), nullptr);
    Search("zucchini bread");
    const QStringList before = Rows(IdFindResults);
    // A food stored meanwhile from the main window, as Add Item stores it.
    ASSERT_EQ(window->Table().Store(testsupport::Food("Zucchini bread, my own", 180, 7.0)),
              mainwin::FoodChangeResult::Done);
    const QStringList after = Rows(IdFindResults);
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after[0], "Zucchini bread, my own (your food list): 180 kcal per serving");
    EXPECT_EQ(after.mid(1), before);
}

TEST_F(FindFoodTest, AReferenceFoodShowsItsMeasuresAndEveryNutrient) {
    StartWithReference({});
    ASSERT_NE(Open(), nullptr);
    Search("butter salted");
    ChooseStartingWith("Butter, salted (");
    auto* measure = Control<QComboBox>(IdFindMeasure);
    QStringList measures;
    for (int i = 0; i < measure->count(); ++i) {
        measures << measure->itemText(i);
    }
    EXPECT_EQ(measures, QStringList({"1 pat (1\" sq, 1/3\" high) (5.0 g)", "1 tbsp (14.2 g)",
                                     "1 cup (227 g)", "1 stick (113 g)", "100 g", "grams"}));
    EXPECT_EQ(Control<QLineEdit>(IdFindName)->text(), "Butter, salted, 1 pat");

    ChooseMeasure("1 tbsp (14.2 g)");
    EXPECT_EQ(Control<QLabel>(IdFindWeight)->text(), "= 14.2 g");
    EXPECT_EQ(Control<QLineEdit>(IdFindName)->text(), "Butter, salted, 1 tbsp");
    const QStringList nutrients = Rows(IdFindNutrients);
    ASSERT_EQ(nutrients.size(), 150); // every nutrient of the source, known or not
    // 14.2 g of water 15.87, energy 717 kcal and 2999 kJ, protein 0.85, fat
    // 81.11 (per 100 g), in the source's order and places.
    EXPECT_EQ(nutrients.mid(0, 6),
              QStringList({"Water: 2.25 g", "Energy: 102 kcal", "Energy: 426 kJ", "Protein: 0.12 g",
                           "Adjusted Protein: not known", "Total lipid (fat): 11.52 g"}));
    EXPECT_TRUE(nutrients.contains("Cholesterol: 31 mg")) << nutrients.join('\n').toStdString();

    // Grams: the amount is the weight; a name typed over is kept.
    ChooseMeasure("grams");
    SetAmount("30");
    EXPECT_EQ(Control<QLineEdit>(IdFindName)->text(), "Butter, salted, 30 g");
    Control<QLineEdit>(IdFindName)->setText("My butter");
    SetAmount("40");
    EXPECT_EQ(Control<QLineEdit>(IdFindName)->text(), "My butter");
    EXPECT_EQ(Rows(IdFindNutrients)[1], "Energy: 287 kcal"); // 286.8
    SetAmount("0");
    EXPECT_TRUE(Rows(IdFindNutrients).isEmpty());
}

TEST_F(FindFoodTest, AddToFoodListStoresThePortionAndListsItAmongTheUsersFoods) {
    StartWithReference({testsupport::Food("Apple", 50, 0.2)});
    ASSERT_NE(Open(), nullptr);
    Search("butter salted");
    ChooseStartingWith("Butter, salted (");
    ChooseMeasure("1 tbsp (14.2 g)");
    SetAmount("2");
    EXPECT_EQ(Control<QLineEdit>(IdFindName)->text(), "Butter, salted, 2 tbsp");
    PressAdd();
    EXPECT_TRUE(messages.Texts().empty());
    // 28.4 g: 203.628 kcal, 23.03524 g fat, 61.06 mg cholesterol.
    const auto stored = StoredFood("Butter, salted, 2 tbsp");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, nutrition::FoodItem::Make("Butter, salted, 2 tbsp", 204, Fat("23.0"), 61));
    ASSERT_EQ(state->Foods.Count(), 2);
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(Rows(IdFindResults).value(0),
              "Butter, salted, 2 tbsp (your food list): 204 kcal per serving");
}

TEST_F(FindFoodTest, TheKeyboardAloneFindsChoosesAndAdds) {
    StartWithReference({});
    ASSERT_NE(Open(), nullptr);
    Search("emu grou cook");
    auto* results = Control<QListWidget>(IdFindResults);
    // Enter in the search text goes to the first food found, chosen and shown
    // as chosen; Enter there goes on to its measures and stores nothing.
    QTest::keyClick(Control<QLineEdit>(IdFindText), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), results);
    EXPECT_EQ(results->currentRow(), 0);
    EXPECT_EQ(results->selectedItems().size(), 1);
    QTest::keyClick(results, Qt::Key_Return);
    auto* measure = Control<QComboBox>(IdFindMeasure);
    EXPECT_EQ(QApplication::focusWidget(), measure);
    EXPECT_EQ(state->Foods.Count(), 0);
    QTest::keyClick(measure, Qt::Key_Down);
    EXPECT_EQ(measure->currentText(), "1 serving ( 3 oz ) (85 g)");
    SetAmount("2");
    // Enter in a field gives Add to Food List.
    QTest::keyClick(Control<QLineEdit>(IdFindAmount), Qt::Key_Return);
    EXPECT_TRUE(messages.Texts().empty());
    // 170 g of 163 kcal, 4.65 g fat and 87 mg: 277.1, 7.905, 147.9.
    EXPECT_EQ(StoredFood("Emu, ground, cooked, 2 serving"),
              nutrition::FoodItem::Make("Emu, ground, cooked, 2 serving", 277, Fat("7.9"), 148));
}

TEST_F(FindFoodTest, ANameAlreadyListedIsRefusedWithTheFocusOnTheName) {
    StartWithReference({testsupport::Food("BUTTER, SALTED, 1 PAT", 1, 0.1)});
    auto* find = Open();
    ASSERT_NE(find, nullptr);
    const auto before = folder.ReadDataFile();
    Search("butter salted");
    ChooseStartingWith("Butter, salted (");
    PressAdd();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Another food already has this name."});
    EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>(IdFindName));
    EXPECT_EQ(state->Foods.Count(), 1);
    EXPECT_EQ(folder.ReadDataFile(), before);
}

TEST_F(FindFoodTest, AFullFoodListGetsAddItemsMessage) {
    StartWithReference(testsupport::NumberedFoods(nutrition::FoodList::MaxCount));
    ASSERT_NE(Open(), nullptr);
    Search("butter salted");
    ChooseStartingWith("Butter, salted (");
    PressAdd();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{MsgFoodListFull});
    EXPECT_EQ(state->Foods.Count(), nutrition::FoodList::MaxCount);
}

TEST_F(FindFoodTest, UnknownCholesterolIsStoredAsZeroOnlyWhenTheUserAgrees) {
    StartWithReference({});
    ASSERT_NE(Open(), nullptr);
    Search("vinegar balsamic");
    ChooseStartingWith("Vinegar, balsamic (");
    ChooseMeasure("1 tbsp (16 g)");
    EXPECT_TRUE(Rows(IdFindNutrients).contains("Cholesterol: not known"));
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        QString asked;
        {
            const testsupport::ModalAnswer question =
                testsupport::AnswerModal<QMessageBox>([&](QMessageBox& box) {
                    asked = box.text();
                    QTest::mouseClick(box.button(answer), Qt::LeftButton);
                });
            PressAdd();
        }
        EXPECT_EQ(asked, "The reference table does not know the cholesterol of Vinegar, "
                         "balsamic. Store it with 0 mg of cholesterol?");
        EXPECT_EQ(state->Foods.Count(), answer == QMessageBox::Yes ? 1 : 0);
    }
    // 16 g of 88 kcal and 0.00 g fat.
    EXPECT_EQ(StoredFood("Vinegar, balsamic, 1 tbsp"),
              nutrition::FoodItem::Make("Vinegar, balsamic, 1 tbsp", 14, Fat("0.0"), 0));
}

/// The build's reference file, whose name index has a row of its own for
/// "butter" naming a food the table does not hold: it opens, and fails every
/// search that meets that row.
void CopyWithIndexPastTheTable(const std::filesystem::path& path) {
    std::filesystem::copy_file(BuiltReference, path);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           "INSERT INTO food_name(rowid, long_name) VALUES (1000000, 'butter');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

TEST_F(FindFoodTest, ASearchThatFailsIsToldOnceAndOtherWordsStillSearchTheFile) {
    CopyWithIndexPastTheTable(ReferencePath());
    Start({testsupport::Food("Butter, my own", 100, 11.0)});
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(messages.Texts().empty());
    // Each key of "butter" meets the bad row: told at the first.
    Search("butter");
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0],
              "The reference table of foods cannot be used:\n" + ReferencePath().string() +
                  ": the name index of the file is damaged (it names a food the file does not "
                  "hold)\n\nFind Food searches only your own foods until the file is put right.");
    EXPECT_TRUE(CountLine().contains("only your own")) << CountLine().toStdString();
    Search("milk skim");
    EXPECT_EQ(messages.Texts().size(), 1u);
    EXPECT_FALSE(CountLine().contains("only your own")) << CountLine().toStdString();
    ChooseStartingWith("Milk, "); // a food of the reference, found
}

/// A reference file that cannot be used, made in place of the build's.
struct BadReference {
    const char* What;
    void (*Make)(const std::filesystem::path& path);
};

class FindFoodBadReference : public FindFoodTest,
                             public ::testing::WithParamInterface<BadReference> {};

TEST_P(FindFoodBadReference, IsNamedAndTheUsersFoodsAreStillFound) {
    GetParam().Make(ReferencePath());
    Start({testsupport::Food("Butter, my own", 100, 11.0)});
    ASSERT_NE(Open(), nullptr);
    Search("butter");
    const std::vector<std::string> said = messages.Texts();
    ASSERT_FALSE(said.empty());
    EXPECT_NE(said[0].find(ReferencePath().string()), std::string::npos) << said[0];
    EXPECT_EQ(Rows(IdFindResults),
              QStringList({"Butter, my own (your food list): 100 kcal per serving"}));
    EXPECT_TRUE(CountLine().contains("only your own")) << CountLine().toStdString();
    // The other commands go on as before.
    window->Dispatch(CmAdd);
    EXPECT_EQ(state->Totals.Calories, 100);
}

const BadReference BadReferences[] = {
    {"Missing", [](const std::filesystem::path&) {}},
    {"CutShort",
     [](const std::filesystem::path& path) {
         std::filesystem::copy_file(BuiltReference, path);
         std::filesystem::resize_file(path, std::filesystem::file_size(path) / 3);
     }},
    {"NotADatabase", [](const std::filesystem::path& path) { std::ofstream(path) << "kcal\n"; }},
    {"DamagedDatabase",
     [](const std::filesystem::path& path) {
         // The first bytes of an SQLite file, and nothing a database holds.
         std::ofstream file(path, std::ios::binary);
         std::string page(4096, '\0');
         page.replace(0, 16, std::string("SQLite format 3\0", 16));
         file << page;
     }},
    {"AFolder", [](const std::filesystem::path& path) { std::filesystem::create_directory(path); }},
    {"ForeignDatabase",
     [](const std::filesystem::path& path) {
         // A whole SQLite database of someone else's.
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
         EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE foods(name TEXT); INSERT INTO foods VALUES('x');",
                                nullptr, nullptr, nullptr),
                   SQLITE_OK);
         sqlite3_close(db);
     }},
    {"AFifo", [](const std::filesystem::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    {"NameIndexPastTheTable", CopyWithIndexPastTheTable},
};

INSTANTIATE_TEST_SUITE_P(Kinds, FindFoodBadReference, ::testing::ValuesIn(BadReferences),
                         [](const auto& info) { return std::string(info.param.What); });

/// Find Food with the keeper of every food's values, as the program has it.
class FindFoodValuesTest : public FindFoodTest {
protected:
    void Attach(mainwin::MainWindow& main) override {
        nutrientswin::AttachNutrients(main);
        FindFoodTest::Attach(main);
    }

    std::filesystem::path DatabaseFile() const { return folder.Path() / "gramwise.db"; }

    /// Adds 2 tbsp (28.4 g) of salted butter.
    void AddTwoTablespoonsOfButter() {
        ASSERT_NE(Open(), nullptr);
        Search("butter salted");
        ChooseStartingWith("Butter, salted (");
        ChooseMeasure("1 tbsp (14.2 g)");
        SetAmount("2");
        PressAdd();
    }
};

TEST_F(FindFoodValuesTest, AddToFoodListKeepsEveryValueOfTheAmountAndItsWeight) {
    StartWithReference({});
    AddTwoTablespoonsOfButter();
    EXPECT_TRUE(messages.Texts().empty());
    const auto stored = StoredFood("Butter, salted, 2 tbsp");
    ASSERT_TRUE(stored.has_value());
    userdb::UserDatabase database(folder.Path());
    const auto kept = database.ExtrasOf(*stored);
    ASSERT_TRUE(kept.Ok());
    ASSERT_TRUE(kept.Value.has_value());
    // In 100 g: 0.85 g protein, 0.06 g carbohydrate, 643 mg sodium, 24 mg
    // calcium; 28.4 g of it, to a thousandth of each unit.
    EXPECT_EQ(kept.Value->ValueOf(203), 241);
    EXPECT_EQ(kept.Value->ValueOf(205), 17);
    EXPECT_EQ(kept.Value->ValueOf(307), 182'612);
    EXPECT_EQ(kept.Value->ValueOf(301), 6'816);
    // Calories, fat and cholesterol stay the data file's.
    EXPECT_EQ(kept.Value->ValueOf(208), std::nullopt);
    EXPECT_EQ(kept.Value->ValueOf(204), std::nullopt);
    EXPECT_EQ(kept.Value->ValueOf(601), std::nullopt);
    EXPECT_EQ(kept.Value->ServingMilligrams, 28'400);
    EXPECT_EQ(kept.Value->Ndb, 1001);
    // The source gives 115 values for this food: all but those three.
    EXPECT_EQ(kept.Value->Values.size(), 112u);
}

/// A user's database that cannot be used, and how to tell it is untouched.
struct BadDatabase {
    const char* What;
    void (*Make)(const std::filesystem::path& path);
};

class FindFoodBadDatabase : public FindFoodValuesTest,
                            public ::testing::WithParamInterface<BadDatabase> {};

TEST_P(FindFoodBadDatabase, TheFoodIsListedAndTheMessageNamesTheFileLeftAsItWas) {
    GetParam().Make(DatabaseFile());
    const auto before = std::filesystem::status(DatabaseFile()).type();
    std::string bytesBefore;
    if (before == std::filesystem::file_type::regular) {
        std::ifstream in(DatabaseFile(), std::ios::binary);
        bytesBefore.assign(std::istreambuf_iterator<char>(in), {});
    }
    StartWithReference({});
    AddTwoTablespoonsOfButter();
    EXPECT_TRUE(StoredFood("Butter, salted, 2 tbsp").has_value());
    const std::vector<std::string> said = messages.Texts();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find(DatabaseFile().string()), std::string::npos) << said[0];
    EXPECT_EQ(std::filesystem::status(DatabaseFile()).type(), before);
    if (before == std::filesystem::file_type::regular) {
        std::ifstream in(DatabaseFile(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytesBefore);
    } else if (before == std::filesystem::file_type::directory) {
        EXPECT_TRUE(std::filesystem::is_empty(DatabaseFile()));
    }
}

const BadDatabase BadDatabases[] = {
    {"AFolder",
     [](const std::filesystem::path& path) {
         ASSERT_TRUE(std::filesystem::create_directory(path));
     }},
    {"AFifo", [](const std::filesystem::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    {"AnotherProgramsDatabase",
     [](const std::filesystem::path& path) {
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
         EXPECT_EQ(sqlite3_exec(db,
                                "CREATE TABLE songs(title TEXT); INSERT INTO songs "
                                "VALUES ('one')",
                                nullptr, nullptr, nullptr),
                   SQLITE_OK);
         sqlite3_close(db);
     }},
    {"NotADatabase",
     [](const std::filesystem::path& path) {
         std::ofstream(path, std::ios::binary) << "a letter, not a database\n";
     }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, FindFoodBadDatabase, ::testing::ValuesIn(BadDatabases),
                         [](const auto& info) { return std::string(info.param.What); });

TEST_F(FindFoodTest, AFoodNamedLikeTheRowsPlaceholdersIsShownAsItIs) {
    StartWithReference({testsupport::Food("Oat bar %1 %2", 140, 5.0)});
    ASSERT_NE(Open(), nullptr);
    Search("oat bar");
    const QStringList rows = Rows(IdFindResults);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows[0], "Oat bar %1 %2 (your food list): 140 kcal per serving");
}

} // namespace
