// The goals' settings file: where it is, the defaults when it is missing or
// cannot be read, a goal out of range falling back alone, and a round trip.
#include "goalstore/goals_store.h"
#include "settings_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace {

using goals::DailyGoals;
using goalstore::LoadGoals;

TEST(GoalsStore, TheFileIsUnderXdgConfigHomeOrElseDotConfig) {
    // The environment belongs to the whole process, so both values are kept here and put back at
    // the end. The checks between are EXPECTs, which go on after a failure, so the restoring is
    // still reached.
    const QByteArray keptConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray keptHome = qgetenv("HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/some where");
    EXPECT_EQ(goalstore::GoalsFilePath(), "/tmp/some where/gramwise/goals.conf");
    // Set but empty counts as not set: the path falls back to .config under HOME, the same as
    // after the unset below.
    qputenv("XDG_CONFIG_HOME", "");
    qputenv("HOME", "/home/ann");
    EXPECT_EQ(goalstore::GoalsFilePath(), "/home/ann/.config/gramwise/goals.conf");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(goalstore::GoalsFilePath(), "/home/ann/.config/gramwise/goals.conf");
    qputenv("HOME", keptHome);
    // A null array means the variable was not set at the start; it has just been unset, so there
    // is nothing to put back.
    if (!keptConfig.isNull()) {
        qputenv("XDG_CONFIG_HOME", keptConfig);
    }
}

TEST(GoalsStore, WhatCannotBeReadGivesTheDefaults) {
    QTemporaryDir dir;
    const QString file = dir.filePath("gramwise/goals.conf");
    // The order is calories, percent of calories from fat, cholesterol. The nutrient goals are not
    // given here and keep their own defaults, the label's Daily Values.
    const DailyGoals defaults{2000, 30, 300};
    struct Case {
        const char* what;
        // Run inside the loop, once the folder is cleared. An ASSERT in one of these functions
        // leaves that function alone, so the load after it still runs.
        std::function<void()> make;
        DailyGoals goals;
    };
    // Values fall back one by one: with 1800, 101 and abc, the 1800 stays, 101 is past the largest
    // percent and gives 30, and abc gives 300. The raw bytes carry their length because the first
    // is zero, which would end a C string at once.
    const Case cases[] = {
        {"no file", [] {}, defaults},
        {"a folder in its place", [&] { QDir().mkpath(file); }, defaults},
        // Opening a pipe without a writer would wait for ever.
        {"a pipe in its place",
         [&] {
             // mkfifo makes no folders, unlike Write, so the parent must exist first.
             QDir().mkpath(QFileInfo(file).absolutePath());
             ASSERT_EQ(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
         },
         defaults},
        {"bytes that are no settings", [&] { Write(file, QByteArray("\x00\xff\x01[[=\n", 7)); },
         defaults},
        {"each goal alone",
         [&] { Write(file, "[Goals]\nCalories=1800\nPercentFat=101\nCholesterol=abc\n"); },
         {1800, 30, 300}},
        {"negative and too large",
         [&] { Write(file, "[Goals]\nCalories=-1\nPercentFat=25\nCholesterol=10000\n"); },
         {2000, 25, 300}},
        {"zeros are goals of none",
         [&] { Write(file, "[Goals]\nCalories=0\nPercentFat=0\nCholesterol=0\n"); },
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Not QDir::removeRecursively: it opens a pipe and waits for a writer.
        std::filesystem::remove_all(QFile::encodeName(dir.filePath("gramwise")).toStdString());
        c.make();
        EXPECT_EQ(LoadGoals(file), c.goals) << c.what;
    }
}

// The folders new/gramwise do not exist yet, so the first save has to make them. The values sit at
// the ends of their ranges, and a 0 must come back as 0, not as the default.
TEST(GoalsStore, SavedGoalsComeBackAndAFolderInTheWayIsAFailure) {
    QTemporaryDir dir;
    const QString file = dir.filePath("new/gramwise/goals.conf");
    ASSERT_TRUE(goalstore::SaveGoals({1500, 0, 9999}, file));
    EXPECT_EQ(LoadGoals(file), (DailyGoals{1500, 0, 9999}));
    // A second save over the first shows that old values are replaced, not kept beside the new
    // ones.
    ASSERT_TRUE(goalstore::SaveGoals({9999, 100, 0}, file));
    EXPECT_EQ(LoadGoals(file), (DailyGoals{9999, 100, 0}));

    // A file where the folder should be: nothing can be kept.
    Write(dir.filePath("blocked"), "x");
    EXPECT_FALSE(goalstore::SaveGoals({1, 1, 1}, dir.filePath("blocked/gramwise/goals.conf")));
}

} // namespace

namespace {

TEST(GoalsStore, SavingOpensNothingButAPlainFileAndSaysWhatHappened) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("gramwise");
    const QString file = folder + "/goals.conf";
    struct Case {
        const char* what;
        std::function<void()> make;
        bool kept;
        // How the message goes on after the path; used just for the cases that are not kept.
        const char* reason;
    };
    const Case cases[] = {
        // With no reader waiting, opening a pipe would block for good.
        {"a pipe in its place",
         [&] { ASSERT_EQ(mkfifo(QFile::encodeName(file).constData(), 0600), 0); }, false,
         "That name stands for a folder, a pipe or a device"},
        {"a link to /dev/zero", [&] { ASSERT_TRUE(QFile::link("/dev/zero", file)); }, false,
         "That name stands for a folder, a pipe or a device"},
        {"a folder in its place", [&] { QDir().mkpath(file); }, false,
         "That name stands for a folder, a pipe or a device"},
        // Bytes that are no settings are replaced, and nothing is said.
        {"random bytes", [&] { Write(file, QByteArray("\x00\xff\x01[[=\n\x80\x9d", 9)); }, true,
         ""},
        {"a link to a file",
         [&] {
             // The target lies outside the folder that is cleared before each case, so it is still
             // there for the check after the loop.
             Write(dir.filePath("elsewhere.conf"), "[Goals]\nCalories=1\n");
             ASSERT_TRUE(QFile::link(dir.filePath("elsewhere.conf"), file));
         },
         true, ""},
    };
    for (const Case& c : cases) {
        // remove_all takes away a link itself and not what it leads to, so neither /dev/zero nor
        // elsewhere.conf is touched.
        std::filesystem::remove_all(QFile::encodeName(folder).toStdString());
        QDir().mkpath(folder);
        c.make();
        const goalstore::GoalsKept kept = goalstore::SaveGoals({1800, 25, 250}, file);
        EXPECT_EQ(static_cast<bool>(kept), c.kept) << c.what;
        if (c.kept) {
            EXPECT_TRUE(kept.Message.isEmpty()) << c.what;
            EXPECT_EQ(LoadGoals(file), (DailyGoals{1800, 25, 250})) << c.what;
        } else {
            // Just the start is compared; the message may say more after the reason.
            EXPECT_TRUE(kept.Message.startsWith("The goals are in use until the program ends, but "
                                                "could not be kept in\n" +
                                                file + "\n" + c.reason))
                << c.what << ": " << kept.Message.toStdString();
        }
    }
    // The link was followed: the file it leads to holds the goals.
    EXPECT_TRUE(ReadAll(dir.filePath("elsewhere.conf")).contains("Calories=1800"));
}

TEST(GoalsStore, ReadingIsBoundedAndAHugeFileGivesTheDefaults) {
    QTemporaryDir dir;
    const QString file = dir.filePath("goals.conf");
    // The goals first, then keys enough to pass the bound.
    QByteArray text = "[Goals]\nCalories=1700\nPercentFat=20\nCholesterol=200\n";
    // The comma writes the file before its path is handed to LoadGoals; the inner parentheses keep
    // the two as one argument. This shows that the goals read well while the file is small.
    EXPECT_EQ(LoadGoals((Write(file, text), file)), (DailyGoals{1700, 20, 200}));
    const QByteArray filler = "Other=1\n";
    // The goals take 52 bytes and each filler 8, so 8185 fillers reach 65532. One more would pass
    // 65536, and the 4 bytes left become three '#' and a line end.
    while (text.size() + filler.size() <= static_cast<qsizetype>(goalstore::MaxGoalsFileSize)) {
        text += filler;
    }
    // A line without "=" makes up the rest: exactly the bound.
    text += QByteArray(static_cast<qsizetype>(goalstore::MaxGoalsFileSize) - text.size() - 1, '#') +
            '\n';
    // The text is built from the constant, so this is what pins the bound itself to 64 KiB.
    ASSERT_EQ(text.size(), 65536);
    Write(file, text);
    EXPECT_EQ(LoadGoals(file), (DailyGoals{1700, 20, 200})) << "at the bound";
    Write(file, text + "x");
    // The goals at the front are not used even though they lie within the bound: a file too large
    // is refused whole.
    EXPECT_EQ(LoadGoals(file), DailyGoals{}) << "a byte past it";
    // A sparse terabyte is never read whole; saving replaces it.
    ASSERT_EQ(::truncate(QFile::encodeName(file).constData(), off_t{1} << 40), 0);
    EXPECT_EQ(LoadGoals(file), DailyGoals{});
    EXPECT_TRUE(goalstore::SaveGoals({1, 2, 3}, file));
    // 8 bytes for the group line, then 11, 14 and 13 for the three keys. Nothing of the old
    // content is carried over, unlike in a save over a file within the bound.
    EXPECT_EQ(QFileInfo(file).size(), 46);
    // Keys are written in alphabetical order, so cholesterol, the third value given, comes before
    // percent fat, the second.
    EXPECT_EQ(ReadAll(file), "[Goals]\nCalories=1\nCholesterol=3\nPercentFat=2\n");
}

TEST(GoalsStore, ARelativeConfigHomeIsIgnoredAndNoHomeIsSaid) {
    const QByteArray keptConfig = qgetenv("XDG_CONFIG_HOME");
    // Tells a variable that was not set from one set to nothing, so the end of the test can leave
    // it as it was found.
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray keptHome = qgetenv("HOME");
    qputenv("HOME", "/home/ann");
    qputenv("XDG_CONFIG_HOME", "rel/config");
    EXPECT_EQ(goalstore::GoalsFilePath(), "/home/ann/.config/gramwise/goals.conf");
    qunsetenv("HOME");
    // With a relative config folder and no HOME there is no place left, and an empty path says so.
    // An absolute XDG_CONFIG_HOME is enough without HOME, as the next check shows.
    EXPECT_EQ(goalstore::GoalsFilePath(), "");
    qputenv("XDG_CONFIG_HOME", "/srv/config");
    EXPECT_EQ(goalstore::GoalsFilePath(), "/srv/config/gramwise/goals.conf");

    // The empty path stands for having no folder. XDG_CONFIG_HOME is absolute by now, so the
    // message comes from the path handed in, not from a fresh look at that variable.
    const goalstore::GoalsKept kept = goalstore::SaveGoals({1, 2, 3}, "");
    EXPECT_FALSE(kept);
    EXPECT_TRUE(kept.Message.contains("HOME is not set to an absolute path"))
        << kept.Message.toStdString();
    EXPECT_TRUE(kept.Message.contains("XDG_CONFIG_HOME")) << kept.Message.toStdString();
    EXPECT_EQ(LoadGoals(""), DailyGoals{});

    qputenv("HOME", keptHome);
    if (hadConfig) {
        qputenv("XDG_CONFIG_HOME", keptConfig);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
}

TEST(GoalsStore, LeftoversOfInterruptedSavesAreRemovedAndNothingElse) {
    QTemporaryDir dir;
    const QString file = dir.filePath("goals.conf");
    Write(file, "[Goals]\nCalories=1700\n");
    // A leftover is named by a dot, the settings file's name, a dot and six characters.
    const QString leftover = dir.filePath(".goals.conf.Zq81aB");
    // Near misses, each in its own way: an ending after the six characters, no leading dot, and
    // another file's name in the middle.
    const QString others[] = {dir.filePath(".goals.conf.Zq81aB.bak"), dir.filePath("goals.conf~"),
                              dir.filePath(".other.conf.Zq81aB")};
    Write(leftover, "half");
    for (const QString& other : others) {
        Write(other, "theirs");
    }
    goalstore::RemoveGoalsLeftovers(file);
    EXPECT_FALSE(QFileInfo::exists(leftover));
    for (const QString& other : others) {
        EXPECT_TRUE(QFileInfo::exists(other)) << other.toStdString();
    }
    // The settings file itself must survive the clearing, with its goals still readable.
    EXPECT_EQ(LoadGoals(file).Calories, 1700);
}

} // namespace

// A save merges into the file: 1200 becomes 1900, while the Window group and the Note key, which
// sits among the goals, stay.
TEST(GoalsStore, ASaveKeepsWhatElseTheSettingsFileHolds) {
    QTemporaryDir dir;
    const QString file = dir.filePath("goals.conf");
    Write(file, "[Window]\nWidth=640\n\n[Goals]\nCalories=1200\nNote=mine\n");
    ASSERT_TRUE(goalstore::SaveGoals({1900, 20, 150}, file));
    // Looked through for pieces and not compared whole, so the order of groups and keys is left
    // open.
    const QByteArray text = ReadAll(file);
    EXPECT_TRUE(text.contains("[Window]\nWidth=640\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Note=mine\n")) << text.toStdString();
    EXPECT_EQ(LoadGoals(file), (DailyGoals{1900, 20, 150}));
}
