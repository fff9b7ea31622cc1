// GoogleTest main for tests without Qt, with each test's time limit kept
// and a run of skipped tests told apart.
#include "test_program.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return testsupport::RunTestsWithinTheirTime();
}
