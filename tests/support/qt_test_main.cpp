// GoogleTest main for tests of real widgets: one QApplication for the run,
// headless unless a display is asked for, with each test's time limit kept
// and a run of skipped tests told apart.
#include "test_program.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return testsupport::RunTestsWithinTheirTime();
}
