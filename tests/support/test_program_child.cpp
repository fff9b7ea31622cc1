// A test program for the tests of what every test program does: two tests
// that each end within the limit (1 s) but not together, one that starts a
// process and hangs, one that passes at once and one that is skipped. Started by those tests only,
// never by CTest.
#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(ChildTests, EndsInTime) {
    std::this_thread::sleep_for(700ms);
}

TEST(ChildTests, EndsInTimeToo) {
    std::this_thread::sleep_for(700ms);
}

TEST(ChildTests, StartsAProcessAndHangs) {
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::execlp("sleep", "sleep", "600", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::ofstream(std::getenv("CHILD_PID_FILE")) << child << "\n";
    std::this_thread::sleep_for(600s);
}

TEST(ChildTests, Passes) {}

TEST(ChildTests, IsSkipped) {
    GTEST_SKIP() << "as a test skips that cannot run here";
}

} // namespace
