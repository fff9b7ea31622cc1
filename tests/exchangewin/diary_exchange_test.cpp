// Export Diary and Import Diary through the Diary menu of a real main
// window, over its own user's database: the files written checked against
// their text, the import's plan shown and applied, and the refusals.
#include "diary/calendar.h"
#include "diary_log.h"
#include "exchangewin/diary_exchange_commands.h"
#include "exchangewin/diary_export_dialog.h"
#include "exchangewin/import_summary_dialog.h"
#include "main_window_fixture.h"
#include "modal_answer.h"
#include "platform/window/file_dialog.h"
#include "resources/command_ids.h"
#include "resources/diary_export_dialog.h"
#include "resources/import_summary_dialog.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include <fstream>
#include <iterator>

namespace {

using testsupport::Eaten;
using testsupport::Food;

// Nutrient numbers, used as keys for the amounts of the logged entries.
constexpr int Calories = 208;
constexpr int Fat = 204;
constexpr int Cholesterol = 601;

// Two neighbouring days on either side of a month's end.
const QDate November30(2026, 11, 30);
const QDate December1(2026, 12, 1);

// Latin-1 letters, quotes and a comma in a name, and a value to round.
std::vector<diary::Entry> Logged() {
    // Amounts are in thousandths and nutrients are given per serving. For the first entry, 1'500
    // is 1.5 servings, so 12.5 g of fat becomes 18.75 in the exported row, 300 kcal becomes 450
    // and 90 mg of cholesterol becomes 135.
    return {Eaten(November30,
                  "Cr\xE8me br\xFBl\xE9"
                  "e, \"petit\"",
                  1'500, {{Fat, 12'500}, {Calories, 300'000}, {Cholesterol, 90'000}}),
            Eaten(December1, "Toast", 2'000, {{Fat, 1'000}, {Calories, 80'000}, {Cholesterol, 0}})};
}

// Logged() as a file with a row per entry: the name in UTF-8, quoted for its comma with its own
// quotes doubled, and empty cells for the grams and the serving weight. The tests use it both as
// the export they expect and as a file to import.
const std::string PerEntryText =
    "Date,Name,Servings,Grams,Calories (kcal),Fat (g),Cholesterol (mg),Serving (g),Logged in\r\n"
    "2026-11-30,\"Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
    "e, "
    "\"\"petit\"\"\",1.5,,450,18.75,135,,servings\r\n"
    "2026-12-01,Toast,2,,160,2,0,,servings\r\n";

// Runs both commands without a user. Whatever a command will ask for is arranged before Dispatch:
// the file name through SetNextFileName and the dialog's answer through AnswerModal, because a
// modal dialog holds Dispatch until it closes. What the user would be told is then read from
// messages, and what the diary holds from Stored().
class DiaryExchangeTest : public MainWindowFixture {
protected:
    void Attach(mainwin::MainWindow& main) override {
        exchangewin::AttachDiaryExchangeCommands(main);
    }

    std::filesystem::path WriteFile(const char* name, const std::string& text) {
        const auto path = folder.Path() / name;
        // The unnamed stream closes the file at the end of the statement, so it is complete when
        // the import opens it. Binary mode keeps the line ends as given.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        // The empty braces stand for the end-of-stream iterator. A file that cannot be opened
        // reads as an empty string, so a comparison with the expected text fails for it as well.
        return {std::istreambuf_iterator<char>(file), {}};
    }

    static QString PathText(const std::filesystem::path& path) {
        return QFile::decodeName(path.c_str());
    }

    static QLineEdit& Field(QWidget& dialog, int id) {
        // The result is dereferenced without a check, so id must belong to a line edit of this
        // dialog.
        return *platform::FindControlAs<QLineEdit>(&dialog, id);
    }

    static std::string Label(const QWidget& dialog, int id) {
        return platform::FindControlAs<QLabel>(&dialog, id)->text().toStdString();
    }

    /// Export Diary into path with the dialog answered by act; whether the
    /// dialog came.
    bool ExportWith(const std::filesystem::path& path,
                    const std::function<void(exchangewin::DiaryExportDialog&)>& act) {
        // The answer has to be in place before Dispatch and stay alive until it returns;
        // Answered() is asked only after that.
        const testsupport::ModalAnswer answer =
            testsupport::AnswerModal<exchangewin::DiaryExportDialog>(act);
        platform::SetNextFileName(PathText(path));
        window->Dispatch(resources::CmExportDiary);
        return answer.Answered();
    }

    /// Import Diary from path with its summary answered by act.
    bool ImportWith(const std::filesystem::path& path,
                    const std::function<void(exchangewin::ImportSummaryDialog&)>& act) {
        const testsupport::ModalAnswer answer =
            testsupport::AnswerModal<exchangewin::ImportSummaryDialog>(act);
        platform::SetNextFileName(PathText(path));
        window->Dispatch(resources::CmImportDiary);
        return answer.Answered();
    }

    /// Import Diary from path, failing the test if any dialog opens.
    void ImportWithoutSummary(const std::filesystem::path& path) {
        // A name is supplied even though no summary may open, because the command still has to
        // find the file it is going to refuse.
        platform::SetNextFileName(PathText(path));
        testsupport::ExpectNoModal([this] { window->Dispatch(resources::CmImportDiary); });
    }

    std::vector<diary::Entry> Stored() {
        userdb::DiaryStore store = testsupport::DiaryOf(*window);
        // The range is wide enough for the dates used in these tests. Entries come back in date
        // order, which the import test relies on when it looks at them by index.
        const auto entries = store.EntriesBetween(diary::Date{0}, diary::Date{100'000});
        EXPECT_TRUE(entries.Ok());
        return entries.Value;
    }

    // The key goes to the dialog itself and not to one of its fields, so the tests see what Enter
    // does for the dialog as a whole.
    static void PressEnter(QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); }
};

// The logged entries name foods that are not in this table, so export and import have to work
// without finding a match in it.
const std::vector<nutrition::FoodItem> Table = {Food("Apple, raw, 1 medium", 81, 0.5)};

TEST_F(DiaryExchangeTest, ExportOffersEveryDateLoggedAndWritesARowPerEntryOrPerDay) {
    Start(Table);
    testsupport::LogInDiary(*window, Logged());
    const auto entries = folder.Path() / "entries.csv";
    // ASSERT_TRUE makes sure the dialog came. Without it the checks inside the answer would not
    // run, and their silence would look like success.
    ASSERT_TRUE(ExportWith(entries, [&](exchangewin::DiaryExportDialog& dialog) {
        // The fields open with the first and the last date that has an entry.
        EXPECT_EQ(Field(dialog, resources::IdDiaryExportFrom).text().toStdString(), "2026-11-30");
        EXPECT_EQ(Field(dialog, resources::IdDiaryExportTo).text().toStdString(), "2026-12-01");
        PressEnter(dialog);
    }));
    EXPECT_EQ(ReadFile(entries), PerEntryText);

    const auto days = folder.Path() / "days.csv";
    ASSERT_TRUE(ExportWith(days, [&](exchangewin::DiaryExportDialog& dialog) {
        // Index 1 chooses the form with a row per day; the export before this one used the preset
        // form with a row per entry.
        platform::FindControlAs<QComboBox>(&dialog, resources::IdDiaryExportForm)
            ->setCurrentIndex(1);
        PressEnter(dialog);
    }));
    EXPECT_EQ(ReadFile(days), "Date,Entries,Calories (kcal),Fat (g),Cholesterol (mg)\r\n"
                              "2026-11-30,1,450,18.75,135\r\n"
                              "2026-12-01,1,160,2,0\r\n");

    // One date of the two.
    const auto one = folder.Path() / "one.csv";
    ASSERT_TRUE(ExportWith(one, [&](exchangewin::DiaryExportDialog& dialog) {
        // Only the From date is changed. To still shows 2026-12-01, so the range is a single day,
        // and the row written for it shows that both ends are included.
        Field(dialog, resources::IdDiaryExportFrom).setText(QStringLiteral("2026-12-01"));
        PressEnter(dialog);
    }));
    EXPECT_EQ(ReadFile(one), "Date,Name,Servings,Grams,Calories (kcal),Fat (g),Cholesterol "
                             "(mg),Serving (g),Logged in\r\n"
                             "2026-12-01,Toast,2,,160,2,0,,servings\r\n");
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(DiaryExchangeTest, ExportRefusesADateThatIsNoneAndARangeBackwardsInTheFieldAtFault) {
    Start(Table);
    testsupport::LogInDiary(*window, Logged());
    struct Case {
        const char* From;
        const char* To;
        const char* Message;
        int FocusedField;
    };
    // The first date has the right form but no such day exists, the second has the wrong form, and
    // the third pair is valid in itself but in the wrong order, for which the focus goes to From.
    const Case cases[] = {
        {"2026-02-30", "2026-12-01", "Type each date as year-month-day, such as 2027-01-05.",
         resources::IdDiaryExportFrom},
        {"2026-11-30", "1 Dec 2026", "Type each date as year-month-day, such as 2027-01-05.",
         resources::IdDiaryExportTo},
        {"2026-12-02", "2026-12-01", "The From date is after the To date.",
         resources::IdDiaryExportFrom},
    };
    for (const Case& row : cases) {
        // Messages pile up over the cases, so each case counts from here and must add exactly one.
        const std::size_t before = messages.Texts().size();
        const testsupport::ModalAnswer answer =
            testsupport::AnswerModal<exchangewin::DiaryExportDialog>(
                [&](exchangewin::DiaryExportDialog& dialog) {
                    Field(dialog, resources::IdDiaryExportFrom).setText(row.From);
                    Field(dialog, resources::IdDiaryExportTo).setText(row.To);
                    PressEnter(dialog);
                    // A refused date must leave the dialog open for correction, with the focus
                    // where the user has to type.
                    EXPECT_TRUE(dialog.isVisible()) << row.From;
                    EXPECT_TRUE(Field(dialog, row.FocusedField).hasFocus()) << row.From;
                    // Dispatch would not return while the dialog is still open, so the answer
                    // closes it in the end.
                    dialog.reject();
                });
        window->Dispatch(resources::CmExportDiary);
        ASSERT_TRUE(answer.Answered());
        ASSERT_EQ(messages.Texts().size(), before + 1) << row.From;
        EXPECT_EQ(messages.Texts().back(), row.Message);
    }
}

TEST_F(DiaryExchangeTest, ExportOfDatesWithNothingLoggedWritesNoFile) {
    Start(Table);
    testsupport::LogInDiary(*window, Logged());
    const testsupport::ModalAnswer answer =
        testsupport::AnswerModal<exchangewin::DiaryExportDialog>(
            [&](exchangewin::DiaryExportDialog& dialog) {
                // The range starts the day after the last entry, so both dates are valid and only
                // the entries are lacking.
                Field(dialog, resources::IdDiaryExportFrom).setText(QStringLiteral("2026-12-02"));
                Field(dialog, resources::IdDiaryExportTo).setText(QStringLiteral("2026-12-31"));
                PressEnter(dialog);
            });
    window->Dispatch(resources::CmExportDiary);
    ASSERT_TRUE(answer.Answered());
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{
                  "Nothing is logged from 2026-12-02 to 2026-12-31, so no file is written."});
}

// A file that cannot be written is named, with the reason, and nothing is
// left of it.
TEST_F(DiaryExchangeTest, ExportIntoAFolderThatIsNotThereNamesTheFile) {
    Start(Table);
    testsupport::LogInDiary(*window, Logged());
    const auto file = folder.Path() / "not-there" / "diary.csv";
    ASSERT_TRUE(
        ExportWith(file, [](exchangewin::DiaryExportDialog& dialog) { PressEnter(dialog); }));
    ASSERT_EQ(messages.Texts().size(), 1u);
    const std::string told = messages.Texts()[0];
    const std::string lead = "The diary could not be written to the file:\n" + file.string() + "\n";
    // The message has to open with the sentence and the full path. The reason behind them comes in
    // wording the test does not fix, so only its presence is checked.
    EXPECT_EQ(told.substr(0, lead.size()), lead);
    EXPECT_GT(told.size(), lead.size()) << "no reason given";
    // The export must not create the folder on its own.
    EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
}

// The plan first, naming the dates and counts; Import replaces them; the
// same file again, and a file exported from the diary, change nothing.
TEST_F(DiaryExchangeTest, ImportShowsThePlanReplacesTheDatesAndAgainChangesNothing) {
    Start(Table);
    // The three dates cover the three outcomes: November 30 has an entry that the file replaces,
    // December 1 has none yet, and December 5 is not in the file and must stay as it is.
    testsupport::LogInDiary(*window, {Eaten(November30, "Porridge", 1'000, {{Calories, 150'000}}),
                                      Eaten(QDate(2026, 12, 5), "Kept", 1'000, {{Calories, 1}})});
    const auto file = WriteFile("diary.csv", PerEntryText);
    ASSERT_TRUE(ImportWith(file, [&](exchangewin::ImportSummaryDialog& summary) {
        EXPECT_EQ(summary.windowTitle().toStdString(), "Import Diary");
        EXPECT_EQ(Label(summary, resources::IdImportNewCount),
                  "Dates whose entries would be replaced: 2");
        EXPECT_EQ(Label(summary, resources::IdImportUnchangedCount),
                  "Dates already as the file has them: 0");
        EXPECT_EQ(Label(summary, resources::IdImportNewList),
                  "2026-11-30: 1 entries now, 1 from the file\n"
                  "2026-12-01: 0 entries now, 1 from the file");
        // Nothing changes while the plan is shown.
        EXPECT_EQ(Stored().size(), 2u);
        PressEnter(summary);
    }));
    const std::vector<diary::Entry> stored = Stored();
    // Two entries from the file and the one that was kept; Porridge is gone because its whole date
    // was replaced.
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].Name, "Cr\xE8me br\xFBl\xE9"
                              "e, \"petit\"");
    // The 1.5 in the Servings column is stored as 1'500 thousandths.
    EXPECT_EQ(stored[0].Eaten, (diary::Amount{1'500, diary::AmountUnit::Servings}));
    EXPECT_EQ(stored[1].Name, "Toast");
    EXPECT_EQ(stored[2].Name, "Kept");
    EXPECT_TRUE(messages.Texts().empty());

    // The second path does not exist yet. It is written inside the loop, after the import, so it
    // holds the kept entry of December 5 as well.
    for (const auto& again : {file, folder.Path() / "exported.csv"}) {
        if (again != file) {
            ASSERT_TRUE(ExportWith(
                again, [](exchangewin::DiaryExportDialog& dialog) { PressEnter(dialog); }));
        }
        ASSERT_TRUE(ImportWith(again, [&](exchangewin::ImportSummaryDialog& summary) {
            EXPECT_EQ(Label(summary, resources::IdImportNewCount),
                      "Importing the file would change nothing.");
            // With nothing to change there is no Import button to press, and Enter then closes the
            // summary without importing.
            auto* import = platform::FindControlAs<QPushButton>(&summary, resources::IdImportOk);
            EXPECT_FALSE(import->isVisible());
            // Enter cancels.
            PressEnter(summary);
            EXPECT_FALSE(summary.isVisible());
        })) << again;
        EXPECT_EQ(Stored(), stored) << again;
    }
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(DiaryExchangeTest, ImportRefusesAFileOfDaysAndNamesTheLineOfABadDate) {
    Start(Table);
    testsupport::LogInDiary(*window, Logged());
    const std::vector<diary::Entry> before = Stored();
    struct Case {
        const char* Name;
        const char* Text;
        const char* Message;
    };
    const Case cases[] = {
        {"days.csv",
         "Date,Entries,Calories (kcal),Fat (g),Cholesterol (mg)\r\n2026-11-30,1,450,18.75,135\r\n",
         "The file holds the diary's daily totals, a row per day; only a file with a row per "
         "entry can be imported, so nothing is imported from the file:"},
        {"dates.csv", "Date,Name,Servings,Grams\r\n2026-12-01,Toast,1,\r\n2026-13-01,Toast,1,\r\n",
         "Line 3 has \u201C2026-13-01\u201D in the column \u201C"
         "Date\u201D, which is not a "
         "date written as 2027-01-05, so nothing is imported from the file:"},
    };
    for (const Case& row : cases) {
        const auto file = WriteFile(row.Name, row.Text);
        const std::size_t told = messages.Texts().size();
        ImportWithoutSummary(file);
        ASSERT_EQ(messages.Texts().size(), told + 1) << row.Name;
        // The expected text ends with the file's path on a line of its own, added here because the
        // folder differs from run to run.
        EXPECT_EQ(messages.Texts().back(), std::string(row.Message) + "\n" + file.string());
    }
    // Compared once after both files, so neither may have left a part of itself in the diary.
    EXPECT_EQ(Stored(), before);
}

TEST_F(DiaryExchangeTest, ADamagedDatabaseIsNamedAndNeverWritten) {
    Start(Table);
    const auto database = folder.Path() / "gramwise.db";
    const std::string damaged(4096, 'x');
    // The database is overwritten after Start, so the window is already there when the import
    // comes upon it.
    std::ofstream(database, std::ios::binary) << damaged;
    const auto file = WriteFile("diary.csv", PerEntryText);
    ImportWithoutSummary(file);
    ASSERT_EQ(messages.Texts().size(), 1u);
    // Searching backwards from position 0 can only match at the very start, so this checks the
    // beginning of the message and leaves the rest open.
    EXPECT_EQ(messages.Texts()[0].rfind("Cannot read the diary: " + database.string(), 0), 0u)
        << messages.Texts()[0];
    // Reading the file back byte for byte shows that the import neither repaired nor replaced it.
    EXPECT_EQ(ReadFile(database), damaged);
}

} // namespace
