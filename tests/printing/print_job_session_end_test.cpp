// The session ends while a print job runs: the job's "Print" dialog is told
// to stop as its Cancel would, the job winds down through its abort
// procedure, and the program's end runs only once the job has returned.
#include "platform/window/session_end.h"
#include "print_job_fixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <csignal>

namespace {

TEST_F(PrintJobFixture, TheSessionsEndStopsARunningJobBeforeTheProgramEnds) {
    MakePrinter();
    system.Script.NewFrameAsksAbort = true;
    platform::SessionEnd sessionEnd;
    bool jobRunning = true;
    int ends = 0;
    sessionEnd.SetEnd([&] {
        EXPECT_FALSE(jobRunning);
        ++ends;
    });
    constexpr int Pages = 200;
    RecordingPrintout printout(system, Pages);
    printout.During = [](int page) {
        if (page == 1) {
            ASSERT_EQ(::raise(SIGTERM), 0);
        }
    };

    EXPECT_FALSE(printer->Print(&owner, &printout));
    jobRunning = false;
    EXPECT_LT(printingtest::CallsStartingWith(system.Log, "PrintPage").size(),
              static_cast<std::size_t>(Pages));
    EXPECT_EQ(AbortDialog(), nullptr);
    // What Cancel tells; in the program its box is closed by the end too.
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"'Menu' not printed. Printing canceled.."}));
    const QDeadlineTimer deadline(10000);
    while (ends == 0 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(ends, 1);
}

} // namespace
