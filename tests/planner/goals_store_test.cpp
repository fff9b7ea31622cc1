// The goals' settings file: where it is, the defaults when it is missing or
// cannot be read, a goal out of range falling back alone, and a round trip.
#include "planner/goals_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

namespace {

using planner::DailyGoals;
using planner::LoadGoals;

void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(GoalsStore, TheFileIsUnderXdgConfigHomeOrElseDotConfig) {
    const QByteArray keptConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray keptHome = qgetenv("HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/some where");
    EXPECT_EQ(planner::GoalsFilePath(), "/tmp/some where/gramwise/goals.conf");
    qputenv("XDG_CONFIG_HOME", "");
    qputenv("HOME", "/home/ann");
    EXPECT_EQ(planner::GoalsFilePath(), "/home/ann/.config/gramwise/goals.conf");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(planner::GoalsFilePath(), "/home/ann/.config/gramwise/goals.conf");
    qputenv("HOME", keptHome);
    if (!keptConfig.isNull()) {
        qputenv("XDG_CONFIG_HOME", keptConfig);
    }
}

TEST(GoalsStore, WhatCannotBeReadGivesTheDefaults) {
    QTemporaryDir dir;
    const QString file = dir.filePath("gramwise/goals.conf");
    const DailyGoals defaults{2000, 30, 300};
    struct Case {
        const char* what;
        std::function<void()> make;
        DailyGoals goals;
    };
    const Case cases[] = {
        {"no file", [] {}, defaults},
        {"a folder in its place", [&] { QDir().mkpath(file); }, defaults},
        // Opening a pipe without a writer would wait for ever.
        {"a pipe in its place",
         [&] {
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

TEST(GoalsStore, SavedGoalsComeBackAndAFolderInTheWayIsAFailure) {
    QTemporaryDir dir;
    const QString file = dir.filePath("new/gramwise/goals.conf");
    ASSERT_TRUE(planner::SaveGoals({1500, 0, 9999}, file));
    EXPECT_EQ(LoadGoals(file), (DailyGoals{1500, 0, 9999}));
    ASSERT_TRUE(planner::SaveGoals({9999, 100, 0}, file));
    EXPECT_EQ(LoadGoals(file), (DailyGoals{9999, 100, 0}));

    // A file where the folder should be: nothing can be kept.
    Write(dir.filePath("blocked"), "x");
    EXPECT_FALSE(planner::SaveGoals({1, 1, 1}, dir.filePath("blocked/gramwise/goals.conf")));
}

} // namespace
