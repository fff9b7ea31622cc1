// The data file's lock: one holder at a time, a file left by a crash taken
// over, the file gone once its holder lets go, and no lock where no file can
// be made.
#include "platform/window/instance_lock.h"

#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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

} // namespace
