// The data file's lock: one holder at a time, a file left by a crash taken
// over, the file gone once its holder lets go, and no lock where no file can
// be made.
#include "platform/window/instance_lock.h"

#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::InstanceLock;
namespace fs = std::filesystem;

class InstanceLockTest : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return dir_.filePath(name).toStdString(); }

    // The process id the file names, as QLockFile reads it (0 when none).
    qint64 Holder(const std::string& path) const {
        QLockFile file(QString::fromStdString(path));
        qint64 pid = 0;
        QString host;
        QString program;
        return file.getLockInfo(&pid, &host, &program) ? pid : 0;
    }

    QTemporaryDir dir_;
};

TEST_F(InstanceLockTest, OneHolderAtATimeAndTheFileGoesWithIt) {
    const std::string path = Path("calorie.dbt.lock");
    InstanceLock first(path);
    InstanceLock second(path);
    ASSERT_EQ(first.TryLock(), InstanceLock::Result::Taken);
    EXPECT_EQ(first.TryLock(), InstanceLock::Result::Taken);
    EXPECT_EQ(second.TryLock(), InstanceLock::Result::Held);
    EXPECT_EQ(Holder(path), ::getpid());

    first.Unlock();
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(second.TryLock(), InstanceLock::Result::Taken);
    EXPECT_EQ(first.TryLock(), InstanceLock::Result::Held);
}

TEST_F(InstanceLockTest, AFileLeftByACrashIsTakenOver) {
    const std::string path = Path("calorie.dbt.lock");
    // A holder that is gone: its file stays, its lock went with it.
    std::ofstream(path) << "999999\ngrws\nelsewhere\n";
    InstanceLock lock(path);
    ASSERT_EQ(lock.TryLock(), InstanceLock::Result::Taken);
    EXPECT_EQ(Holder(path), ::getpid());
}

TEST_F(InstanceLockTest, NoLockWhereNoFileCanBeMade) {
    EXPECT_EQ(InstanceLock(Path("missing/calorie.dbt.lock")).TryLock(),
              InstanceLock::Result::Impossible);
    // A link planted at the name is not followed.
    const std::string link = Path("linked.lock");
    fs::create_symlink(Path("elsewhere"), link);
    EXPECT_EQ(InstanceLock(link).TryLock(), InstanceLock::Result::Impossible);
    EXPECT_FALSE(fs::exists(Path("elsewhere")));
}

TEST_F(InstanceLockTest, SaysWhatStandsInTheWayOfTheLock) {
    using Obstacle = InstanceLock::Obstacle;
    struct Case {
        const char* what;
        std::function<void(const std::string&)> plant;
        Obstacle obstacle;
        int error;
    };
    const Case cases[] = {
        {"a folder", [](const std::string& path) { fs::create_directory(path); }, Obstacle::Folder,
         0},
        {"a dangling link",
         [this](const std::string& path) { fs::create_symlink(Path("nowhere"), path); },
         Obstacle::Link, 0},
        {"a link to a file",
         [this](const std::string& path) {
             std::ofstream(Path("target")) << "";
             fs::create_symlink(Path("target"), path);
         },
         Obstacle::Link, 0},
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         Obstacle::NotRegular, 0},
        {"a missing folder", [](const std::string&) {}, Obstacle::System, ENOENT},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::string path = c.obstacle == Obstacle::System
                                     ? dir.filePath("missing/calorie.dbt.lock").toStdString()
                                     : dir.filePath("calorie.dbt.lock").toStdString();
        c.plant(path);
        InstanceLock lock(path);
        EXPECT_EQ(lock.TryLock(), InstanceLock::Result::Impossible) << c.what;
        EXPECT_EQ(lock.LastObstacle(), c.obstacle) << c.what;
        EXPECT_EQ(lock.SystemError(), c.error) << c.what;
    }
    // A lock that was taken says nothing stood in its way.
    InstanceLock taken(Path("calorie.dbt.lock"));
    ASSERT_EQ(taken.TryLock(), InstanceLock::Result::Taken);
    EXPECT_EQ(taken.LastObstacle(), Obstacle::None);
}

} // namespace
