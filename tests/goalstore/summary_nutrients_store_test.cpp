// The Week Summary's picked nutrients in the settings file: the key read
// however it was written, what is no summary nutrient skipped alone, and a
// round trip that leaves the goals beside it as they were.
#include "goalstore/goals_store.h"
#include "settings_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <vector>

namespace {

using goalstore::LoadSummaryNutrients;
using Numbers = std::vector<int>;

TEST(SummaryNutrientsStore, TheKeyIsReadInTheTablesOrderSkippingWhatIsNoSummaryNutrient) {
    QTemporaryDir dir;
    const QString file = dir.filePath("gramwise/goals.conf");
    struct Case {
        const char* what;
        QByteArray bytes;
        Numbers picked;
    };
    const Case cases[] = {
        {"no key", "[Goals]\nCalories=1800\n", {}},
        {"written by hand", "[WeekSummary]\nNutrients=203,291\n", {203, 291}},
        {"one", "[WeekSummary]\nNutrients=307\n", {307}},
        // Protein (600) comes before fibre (1200) in the table's order.
        {"quoted, out of order", "[WeekSummary]\nNutrients=\"291,203\"\n", {203, 291}},
        {"blanks around", "[WeekSummary]\nNutrients= 203 , 307 \n", {203, 307}},
        {"empty", "[WeekSummary]\nNutrients=\n", {}},
        // Calories, fat and cholesterol are the summary's own four.
        {"the four's, none of the table's, no number and a repeat",
         "[WeekSummary]\nNutrients=208,204,601,99999,-203,abc,2.5,203,203\n",
         {203}},
        {"bytes that are no settings", QByteArray("\x00\xff\x01[[=\n", 7), {}},
    };
    for (const Case& c : cases) {
        Write(file, c.bytes);
        EXPECT_EQ(LoadSummaryNutrients(file), c.picked) << c.what;
    }
    std::filesystem::remove_all(QFile::encodeName(dir.filePath("gramwise")).toStdString());
    EXPECT_EQ(LoadSummaryNutrients(file), Numbers{}) << "no file";
    // A pipe would make QSettings wait for a writer for ever.
    QDir().mkpath(QFileInfo(file).absolutePath());
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    EXPECT_EQ(LoadSummaryNutrients(file), Numbers{}) << "a pipe";
}

TEST(SummaryNutrientsStore, KeptPicksReadBackAndTheGoalsBesideThemStay) {
    QTemporaryDir dir;
    const QString file = dir.filePath("gramwise/goals.conf");
    Write(file, "[Goals]\nCalories=1800\nLeast\\203=60\n");
    const goals::DailyGoals before = goalstore::LoadGoals(file);
    ASSERT_EQ(before.Calories, 1800);

    ASSERT_TRUE(goalstore::SaveSummaryNutrients({203, 307, 328}, file));
    EXPECT_EQ(LoadSummaryNutrients(file), (Numbers{203, 307, 328}));
    EXPECT_EQ(goalstore::LoadGoals(file), before);
    EXPECT_TRUE(ReadAll(file).contains("[WeekSummary]")) << ReadAll(file).toStdString();

    // Goals kept later keep the picks, and no picks at all is a pick too.
    ASSERT_TRUE(goalstore::SaveGoals(before, file));
    EXPECT_EQ(LoadSummaryNutrients(file), (Numbers{203, 307, 328}));
    ASSERT_TRUE(goalstore::SaveSummaryNutrients({}, file));
    EXPECT_EQ(LoadSummaryNutrients(file), Numbers{});
    EXPECT_EQ(goalstore::LoadGoals(file), before);
}

TEST(SummaryNutrientsStore, PicksThatCannotBeKeptSaySoAndWriteNothing) {
    QTemporaryDir dir;
    const QString file = dir.filePath("gramwise/goals.conf");
    QDir().mkpath(file); // a folder by the file's name
    const goalstore::GoalsKept kept = goalstore::SaveSummaryNutrients({203}, file);
    EXPECT_FALSE(kept);
    EXPECT_EQ(kept.Message.toStdString(),
              "The picked nutrients are shown until the program ends, but could not be kept in\n" +
                  file.toStdString() +
                  "\nThat name stands for a folder, a pipe or a device (or a link to one), not a "
                  "file; nothing was written to it.");
    EXPECT_TRUE(QFileInfo(file).isDir());
    EXPECT_EQ(goalstore::SaveSummaryNutrients({203}, QString()).Message.toStdString(),
              "The picked nutrients are shown until the program ends, but could not be kept: "
              "HOME is not set to an absolute path, and neither is XDG_CONFIG_HOME, so there is "
              "no folder to keep them in.");
}

} // namespace
