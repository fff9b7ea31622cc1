// Every name of one data file meets at one lock, and a lock that cannot be
// taken stops the claim with the file and the reason: a folder or a link at
// the lock's name, a missing folder, a data file with a second hard link, a
// folder whose name is not UTF-8, a symbolic link and a bind mount.
#include "gui_test_support.h"
#include "platform/window/instance_lock.h"
#include "platform/window/single_instance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::InstanceLock;
using platform::SingleInstance;

fs::path Bytes(const QString& path) {
    return fs::path(QFile::encodeName(path).toStdString());
}

QString Shown(const fs::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

bool Exists(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

void WriteFile(const fs::path& path) {
    std::ofstream(path) << "calorie data";
}

/// Whether a lock on the file at lockFile is held by someone else now.
bool IsHeld(const fs::path& lockFile) {
    InstanceLock probe(lockFile.string());
    return probe.TryLock() == InstanceLock::Result::Held;
}

TEST(DataFileNames, ALockThatCannotBeTakenStopsTheClaimNamingFileAndReason) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& lock)> plant;
        const char* reason;
    };
    const Case cases[] = {
        {"a folder at the lock's name", [](const fs::path& lock) { fs::create_directory(lock); },
         "is a folder"},
        {"a dangling link at the lock's name",
         [](const fs::path& lock) { fs::create_symlink(lock.parent_path() / "gone", lock); },
         "is a symbolic link"},
        {"a FIFO at the lock's name",
         [](const fs::path& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); },
         "is not a regular file"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const fs::path data = Bytes(dir.filePath(QStringLiteral("calorie.dbt")));
        WriteFile(data);
        const fs::path lock = platform::InstanceLockFile(data);
        ASSERT_EQ(lock, Bytes(dir.filePath(QStringLiteral("calorie.dbt.lock"))));
        c.plant(lock);

        const SingleInstance instance(data);
        EXPECT_FALSE(instance.IsFirst()) << c.what;
        const QString refusal = instance.Refusal();
        EXPECT_TRUE(refusal.contains(Shown(data))) << c.what << ": " << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(Shown(lock) + QLatin1Char(' ') + QLatin1String(c.reason)))
            << c.what << ": " << refusal.toStdString();
    }
}

TEST(DataFileNames, AMissingFolderIsRefusedWithTheSystemsWords) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path data = Bytes(dir.filePath(QStringLiteral("missing/calorie.dbt")));
    const SingleInstance instance(data);
    EXPECT_FALSE(instance.IsFirst());
    EXPECT_TRUE(instance.Refusal().contains(QStringLiteral("cannot be made or locked")))
        << instance.Refusal().toStdString();
    EXPECT_TRUE(instance.Refusal().contains(QStringLiteral("No such file or directory")))
        << instance.Refusal().toStdString();
}

TEST(DataFileNames, ADataFileWithASecondHardLinkIsRefusedNamingTheCount) {
    QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    // A folder whose name looks like the message's own placeholders.
    QDir(top.path()).mkdir(QStringLiteral("week %2 %1"));
    const QDir dir(top.filePath(QStringLiteral("week %2 %1")));
    const fs::path data = Bytes(dir.filePath(QStringLiteral("calorie.dbt")));
    WriteFile(data);
    fs::create_hard_link(data, Bytes(dir.filePath(QStringLiteral("second.dbt"))));
    fs::create_hard_link(data, Bytes(dir.filePath(QStringLiteral("third.dbt"))));

    for (const char* name : {"calorie.dbt", "second.dbt"}) {
        const fs::path named = Bytes(dir.filePath(QString::fromLatin1(name)));
        const SingleInstance instance(named);
        EXPECT_FALSE(instance.IsFirst()) << name;
        const QString told =
            Shown(named) + QStringLiteral(", because the file has 3 names (hard links)");
        EXPECT_TRUE(instance.Refusal().contains(told)) << instance.Refusal().toStdString();
        EXPECT_FALSE(Exists(platform::InstanceLockFile(data))) << name << ": no lock is taken";
    }
    // With one name left it is an ordinary data file again.
    fs::remove(Bytes(dir.filePath(QStringLiteral("second.dbt"))));
    fs::remove(Bytes(dir.filePath(QStringLiteral("third.dbt"))));
    const SingleInstance instance(data);
    EXPECT_TRUE(instance.IsFirst());
    EXPECT_TRUE(instance.Refusal().isEmpty());
}

TEST(DataFileNames, AFolderWhoseNameIsNotUtf8HoldsItsLockByItsOwnName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Latin-1 letters and a byte that no UTF-8 text holds.
    const fs::path folder = Bytes(dir.path()) / "lat\xe9\xff";
    const fs::path other = Bytes(dir.path()) / "lat\xe9\xfe";
    fs::create_directory(folder);
    fs::create_directory(other);
    WriteFile(folder / "calorie.dbt");
    WriteFile(other / "calorie.dbt");

    const SingleInstance running(folder / "calorie.dbt");
    ASSERT_TRUE(running.IsFirst()) << running.Refusal().toStdString();
    EXPECT_EQ(platform::InstanceLockFile(folder / "calorie.dbt"), folder / "calorie.dbt.lock");
    EXPECT_TRUE(IsHeld(folder / "calorie.dbt.lock"));
    // Two such folders are two data files, with two sockets.
    EXPECT_NE(platform::InstanceSocketFile(folder / "calorie.dbt"),
              platform::InstanceSocketFile(other / "calorie.dbt"));
    const SingleInstance beside(other / "calorie.dbt");
    EXPECT_TRUE(beside.IsFirst());
}

TEST(DataFileNames, ASymbolicLinkToTheDataFileMeetsItsLock) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path data = Bytes(dir.filePath(QStringLiteral("calorie.dbt")));
    WriteFile(data);
    fs::create_directory(Bytes(dir.filePath(QStringLiteral("elsewhere"))));
    const fs::path link = Bytes(dir.filePath(QStringLiteral("elsewhere/calorie.dbt")));
    fs::create_symlink(data, link);

    EXPECT_EQ(platform::InstanceLockFile(link), platform::InstanceLockFile(data));
    EXPECT_EQ(platform::InstanceSocketFile(link), platform::InstanceSocketFile(data));
    const SingleInstance running(link);
    ASSERT_TRUE(running.IsFirst());
    EXPECT_TRUE(IsHeld(Bytes(dir.filePath(QStringLiteral("calorie.dbt.lock")))));
}

// Needs root to mount; the lock file is one file seen through both folders.
TEST(DataFileNames, AFolderBoundAtASecondPlaceHoldsOneLockAsRoot) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "mounting needs root";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path folder = Bytes(dir.filePath(QStringLiteral("data")));
    const fs::path bound = Bytes(dir.filePath(QStringLiteral("bound")));
    fs::create_directory(folder);
    fs::create_directory(bound);
    WriteFile(folder / "calorie.dbt");
    if (::mount(folder.c_str(), bound.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        GTEST_SKIP() << "this machine refuses bind mounts";
    }
    // Unmounted on failure too, before the folders are removed.
    const std::unique_ptr<const char, void (*)(const char*)> unmount(
        bound.c_str(), [](const char* path) { EXPECT_EQ(::umount(path), 0); });

    const SingleInstance running(folder / "calorie.dbt");
    ASSERT_TRUE(running.IsFirst());
    EXPECT_NE(platform::InstanceLockFile(bound / "calorie.dbt"),
              platform::InstanceLockFile(folder / "calorie.dbt"));
    EXPECT_TRUE(IsHeld(platform::InstanceLockFile(bound / "calorie.dbt")));
    // A copy started through the bound folder meets the running one.
    EXPECT_EQ(platform::InstanceSocketFile(bound / "calorie.dbt"),
              platform::InstanceSocketFile(folder / "calorie.dbt"));
    // The same after a save has put a new file in the old one's place.
    const fs::path socket = platform::InstanceSocketFile(folder / "calorie.dbt");
    WriteFile(folder / "calorie.dbt.new");
    fs::rename(folder / "calorie.dbt.new", folder / "calorie.dbt");
    EXPECT_EQ(platform::InstanceSocketFile(bound / "calorie.dbt"), socket);
}

} // namespace
