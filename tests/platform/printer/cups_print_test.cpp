// The profile and the CUPS driver against a real scheduler of the test's
// own, whose queues print into files.
#include "full_folder.h"
#include "platform/printer/load_printer_driver.h"
#include "platform/printer/printer_driver.h"
#include "platform/printer/printer_profile.h"
#include "print_test_support.h"
#include "private_cups.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace platform {
namespace {

using testsupport::PrintOnePage;

class RealCups : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string why = testsupport::PrivateCups::WhyUnavailable();
        if (!why.empty()) {
            GTEST_SKIP() << why;
        }
        cups_ = std::make_unique<testsupport::PrivateCups>();
        ASSERT_TRUE(cups_->Running()) << cups_->WhyNotRunning();
        out_ = cups_->OutputFolder().toStdString();
        ASSERT_TRUE(cups_->AddQueue("gw-paper", out_ + "/paper"));
        // A comma in the name and in the URI, and a password in the URI.
        ASSERT_TRUE(cups_->AddQueue("gw,comma", "//lp:secret@localhost" + out_ + "/comma,queue"));
        ASSERT_TRUE(cups_->AddQueue("gw-reject", out_ + "/reject"));
        ASSERT_TRUE(cups_->AddQueue("gw-hold", out_ + "/hold"));
        ASSERT_TRUE(cups_->Run("lpadmin", {"-d", "gw-paper"}));
        ASSERT_TRUE(cups_->Run("cupsreject", {"gw-reject"}));
    }

    // Prints one page on device through the CUPS driver, with its defaults
    // unless settings are given.
    int Print(const std::string& device, const std::string& title, const QString& text,
              std::function<bool()> abortProc = {}, const DriverSettings* settings = nullptr) {
        std::unique_ptr<PrinterDriver> driver = LoadPrinterDriver("CUPS");
        std::unique_ptr<DeviceContext> dc = driver->CreateDC(device, "", settings);
        if (abortProc) {
            dc->SetAbortProc(std::move(abortProc));
        }
        return PrintOnePage(*dc, title, text);
    }

    QString Out(const std::string& name) const { return QString::fromStdString(out_ + "/" + name); }

    // The files the queue's backend wrote, by job: "<base>.job<id>".
    QStringList JobFiles(const QString& base) const {
        return QDir(cups_->OutputFolder())
            .entryList({base + ".job*"}, QDir::Files, QDir::Name)
            .filter(QRegularExpression("\\.job\\d+$"));
    }

    // The queue's jobs as CUPS tells them: title and state.
    using JobList = std::vector<std::pair<std::string, ipp_jstate_t>>;
    JobList Jobs(const char* queue) const {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_ALL);
        JobList result;
        for (int i = 0; i < count; ++i) {
            result.emplace_back(jobs[i].title, jobs[i].state);
        }
        cupsFreeJobs(count, jobs);
        return result;
    }

    // Waits until state holds, or a generous deadline has passed; answers
    // whether it holds.
    static bool WaitFor(const std::function<bool()>& state) {
        for (int tries = 0; tries < 600; ++tries) {
            if (state()) {
                return true;
            }
            QThread::msleep(50);
        }
        return state();
    }

    // Waits until CUPS has printed every job of queue (the print itself
    // ends once a job is spooled); answers whether it has.
    bool WaitUntilPrinted(const char* queue) const {
        return WaitFor([&] {
            const JobList jobs = Jobs(queue);
            return !jobs.empty() && std::all_of(jobs.begin(), jobs.end(), [](const auto& job) {
                return job.second == IPP_JSTATE_COMPLETED;
            });
        });
    }

    // The jobs lpstat lists as not yet done on queue, one line each.
    static QStringList NotCompleted(const QString& queue) {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue});
        lpstat.waitForFinished(30000);
        return QString::fromUtf8(lpstat.readAllStandardOutput())
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    std::unique_ptr<testsupport::PrivateCups> cups_;
    std::string out_;
};

TEST_F(RealCups, TheProfileListsEveryQueueWithItsUriAndThePdfFile) {
    const PrinterProfile profile = ReadPrinterProfile();
    EXPECT_EQ(profile.DefaultDevice, "gw-paper,CUPS,testfile:" + out_ + "/paper");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"gw%2Ccomma", "CUPS,testfile://localhost" + out_ + "/comma%2Cqueue"},
        {"gw-hold", "CUPS,testfile:" + out_ + "/hold"},
        {"gw-paper", "CUPS,testfile:" + out_ + "/paper"},
        {"gw-reject", "CUPS,testfile:" + out_ + "/reject"},
        {"PDF File", "PDF,FILE:"},
    };
    EXPECT_EQ(profile.Devices, expected);
    for (const auto& [name, value] : profile.Devices) {
        EXPECT_EQ(value.find("secret"), std::string::npos) << value;
        EXPECT_EQ(value.find('@'), std::string::npos) << value;
        // Split at commas, a value gives its driver and one port.
        EXPECT_EQ(std::count(value.begin(), value.end(), ','), 1) << value;
    }
    // Read twice, the same.
    EXPECT_EQ(ReadPrinterProfile().Devices, expected);
}

TEST_F(RealCups, WithoutADefaultQueueThePdfFileIsTheDefault) {
    // A queue that is the default cannot stop being it but by going away.
    ASSERT_TRUE(cups_->Run("lpadmin", {"-x", "gw-paper"}));
    EXPECT_EQ(ReadPrinterProfile().DefaultDevice, "PDF File,PDF,FILE:");
}

TEST_F(RealCups, APagePrintsAsAJobNamedByTheTitleThatHoldsThePdf) {
    EXPECT_EQ(Print("gw-paper", "Menu", "Printed through CUPS"), 1);
    ASSERT_TRUE(WaitUntilPrinted("gw-paper")) << cups_->ErrorLog();
    const QStringList files = JobFiles("paper");
    ASSERT_EQ(files.size(), 1) << cups_->ErrorLog();
    const QString job = Out("paper") + files[0].mid(5);
    EXPECT_TRUE(testsupport::PdfText(job).contains("Printed through CUPS"));
    EXPECT_EQ(testsupport::PdfInfo(job, "Pages"), "1");
    EXPECT_EQ(testsupport::ReadFile(job + ".title"), "Menu");
    EXPECT_EQ(Jobs("gw-paper"), (JobList{{"Menu", IPP_JSTATE_COMPLETED}}));
}

TEST_F(RealCups, ACommaInTheQueueNameAndUriStillPrintsOnThatQueue) {
    const PrinterProfile profile = ReadPrinterProfile();
    const auto comma =
        std::find_if(profile.Devices.begin(), profile.Devices.end(), [](const auto& device) {
            return device.first != "PDF File" && device.first.find("comma") != std::string::npos;
        });
    ASSERT_NE(comma, profile.Devices.end());
    EXPECT_EQ(Print(comma->first, "Comma", "On the comma queue"), 1);
    ASSERT_TRUE(WaitUntilPrinted("gw,comma")) << cups_->ErrorLog();
    ASSERT_EQ(JobFiles("comma,queue").size(), 1) << cups_->ErrorLog();
    EXPECT_TRUE(testsupport::PdfText(Out("comma,queue") + JobFiles("comma,queue")[0].mid(11))
                    .contains("On the comma queue"));
    EXPECT_TRUE(JobFiles("paper").isEmpty());
    // Unencoded, the name is another queue's, which CUPS does not know.
    EXPECT_EQ(Print("gw", "Comma", "Nowhere"), SpoolerError);
}

TEST_F(RealCups, TheSettingsComeFromTheQueuesDefaults) {
    ASSERT_TRUE(
        cups_->Run("lpadmin", {"-p", "gw-paper", "-o", "media-default=iso_a5_148x210mm", "-o",
                               "orientation-requested-default=4", "-o", "copies-default=2"}));
    std::unique_ptr<PrinterDriver> driver = LoadPrinterDriver("CUPS");
    DriverSettings settings;
    driver->FillSettings("gw-paper", "", settings);
    EXPECT_EQ(settings.PaperSize.id(), QPageSize::A5);
    EXPECT_EQ(settings.Orientation, QPageLayout::Landscape);
    EXPECT_EQ(settings.Copies, 2);
}

TEST_F(RealCups, TheJobCarriesTheSettingsCopiesAndPaper) {
    std::unique_ptr<PrinterDriver> driver = LoadPrinterDriver("CUPS");
    DriverSettings settings;
    driver->FillSettings("gw-paper", "", settings);
    settings.Copies = 3;
    settings.PaperSize = QPageSize(QPageSize::A5);
    settings.Orientation = QPageLayout::Landscape;
    EXPECT_EQ(Print("gw-paper", "Menu", "Three of these", {}, &settings), 1);
    ASSERT_TRUE(WaitUntilPrinted("gw-paper")) << cups_->ErrorLog();
    const QStringList files = JobFiles("paper");
    ASSERT_EQ(files.size(), 1) << cups_->ErrorLog();
    const QString job = Out("paper") + files[0].mid(5);
    EXPECT_EQ(testsupport::ReadFile(job + ".copies"), "3");
    EXPECT_TRUE(testsupport::ReadFile(job + ".options").contains("media=iso_a5_148x210mm"));
    // The page itself is drawn landscape on that paper.
    EXPECT_EQ(testsupport::PdfInfo(job, "Page size"), "595 x 420 pts (A5)");
}

TEST_F(RealCups, AJobOnAStoppedQueueWaitsThereAndThePrintIsDone) {
    ASSERT_TRUE(cups_->Run("cupsdisable", {"gw-paper"}));
    EXPECT_EQ(Print("gw-paper", "Menu", "Later"), 1);
    EXPECT_EQ(Jobs("gw-paper"), (JobList{{"Menu", IPP_JSTATE_PENDING}}));
    EXPECT_EQ(NotCompleted("gw-paper").size(), 1);
    EXPECT_TRUE(JobFiles("paper").isEmpty());
    // Nothing was cancelled: started again, the queue prints the job.
    ASSERT_TRUE(cups_->Run("cupsenable", {"gw-paper"}));
    EXPECT_TRUE(WaitUntilPrinted("gw-paper")) << cups_->ErrorLog();
    EXPECT_EQ(Jobs("gw-paper"), (JobList{{"Menu", IPP_JSTATE_COMPLETED}}));
    EXPECT_EQ(JobFiles("paper").size(), 1);
}

TEST_F(RealCups, ABusyPrinterEndsThePrintOnceTheJobIsSpooled) {
    EXPECT_EQ(Print("gw-hold", "Menu", "Printed after a wait"), 1);
    // The print is over while CUPS still has the job, waiting or printing.
    const JobList jobs = Jobs("gw-hold");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].first, "Menu");
    EXPECT_TRUE(jobs[0].second == IPP_JSTATE_PENDING || jobs[0].second == IPP_JSTATE_PROCESSING)
        << jobs[0].second;
    EXPECT_EQ(NotCompleted("gw-hold").size(), 1);

    ASSERT_TRUE(WaitFor([&] { return QFile::exists(Out("hold.started")); })) << cups_->ErrorLog();
    EXPECT_EQ(Jobs("gw-hold"), (JobList{{"Menu", IPP_JSTATE_PROCESSING}}));
    EXPECT_TRUE(JobFiles("hold").isEmpty());
    // Released, the printer prints the job that nobody cancelled.
    ASSERT_TRUE(testsupport::WriteFile(Out("hold.release"), ""));
    ASSERT_TRUE(WaitUntilPrinted("gw-hold")) << cups_->ErrorLog();
    EXPECT_EQ(Jobs("gw-hold"), (JobList{{"Menu", IPP_JSTATE_COMPLETED}}));
    ASSERT_EQ(JobFiles("hold").size(), 1);
    EXPECT_TRUE(testsupport::PdfText(Out("hold") + JobFiles("hold")[0].mid(4))
                    .contains("Printed after a wait"));
}

TEST_F(RealCups, AQueueThatRejectsJobsGivesAnError) {
    const int result = Print("gw-reject", "Menu", "Refused");
    EXPECT_EQ(result, SpoolerError);
    EXPECT_NE(result & SpoolerNotReported, 0);
    EXPECT_TRUE(JobFiles("reject").isEmpty());
    EXPECT_TRUE(Jobs("gw-reject").empty());
}

// The abort procedure is asked once as the page ends, then after each
// chunk of the document sent to CUPS: its second call comes while the
// document is on its way.
constexpr int WhileSending = 2;

TEST_F(RealCups, TheUsersCancelWhileTheDocumentIsSentCancelsTheJobInCups) {
    int calls = 0;
    const int result =
        Print("gw-hold", "Menu", "Cancelled", [&] { return ++calls < WhileSending; });
    EXPECT_EQ(calls, WhileSending);
    EXPECT_EQ(result, SpoolerAppAbort);
    EXPECT_EQ(Jobs("gw-hold"), (JobList{{"Menu", IPP_JSTATE_CANCELED}}));
    EXPECT_TRUE(NotCompleted("gw-hold").isEmpty());
    EXPECT_TRUE(JobFiles("hold").isEmpty());
}

TEST_F(RealCups, AJobCancelledInCupsWhileItsDocumentIsSentIsReportedAsAbortedThere) {
    int calls = 0;
    bool cancelled = false;
    const int result = Print("gw-hold", "Menu", "Cancelled elsewhere", [&] {
        if (++calls == WhileSending) {
            cancelled = static_cast<bool>(cups_->Run("cancel", {"-a", "gw-hold"}));
        }
        return true;
    });
    EXPECT_TRUE(cancelled) << cups_->ErrorLog();
    EXPECT_EQ(result, SpoolerUserAbort);
    EXPECT_NE(result & SpoolerNotReported, 0);
    EXPECT_EQ(Jobs("gw-hold"), (JobList{{"Menu", IPP_JSTATE_CANCELED}}));
    EXPECT_TRUE(JobFiles("hold").isEmpty());
}

TEST_F(RealCups, NoRoomForTheDrawnPagesIsOutOfDiskSpaceAndSendsNothing) {
    testsupport::FullFolder full;
    if (!full.WhyNot().empty()) {
        GTEST_SKIP() << full.WhyNot();
    }
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QByteArray(full.Path().c_str()));
    EXPECT_EQ(Print("gw-paper", "Menu", "No room"), SpoolerOutOfDisk);
    qputenv("TMPDIR", oldTemp);
    EXPECT_TRUE(Jobs("gw-paper").empty());
    EXPECT_EQ(testsupport::FilesIn(QFile::decodeName(full.Path().c_str())),
              QStringList{QString::fromStdString(full.FillerName())});
}

} // namespace
} // namespace platform
