// What the user waits for after Enter on the menu title: a new Printer on
// the default device, then the whole print job of the week, until the main
// window takes input again. Once through the PDF File printer (into a file
// named by its port) and once through a queue of a CUPS scheduler of the
// benchmark's own (needs root; skipped otherwise), whose job ends when CUPS
// has spooled the document.

#include "full_week.h"
#include "nutrition/meal_record.h"
#include "nutrition/real48.h"
#include "planner/menu_printout.h"
#include "platform/printer/load_printer_driver.h"
#include "platform/printer/printer_driver.h"
#include "printing/printer.h"
#include "printing/printer_system.h"
#include "private_cups.h"

#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// The machine's drivers, with one device as the profile's default.
class DefaultDevice final : public printing::PrinterSystem {
public:
    explicit DefaultDevice(std::string device) : device_(std::move(device)) {}
    platform::PrinterProfile ReadProfile() const override { return {device_, {}}; }
    std::unique_ptr<platform::PrinterDriver> LoadDriver(std::string_view name) override {
        return platform::LoadPrinterDriver(name);
    }

private:
    std::string device_;
};

using benchsupport::FullWeek;

void PrintWeek(benchmark::State& state, const std::string& defaultDevice) {
    DefaultDevice system(defaultDevice);
    QWidget window;
    window.show();
    const nutrition::WeeklyMenu full = FullWeek();
    const std::string title = "Weekly Menu";
    for (auto _ : state) {
        nutrition::WeeklyMenu week = full;
        printing::Printer printer(system);
        planner::MenuPrintout printout(title, week);
        if (!printer.Print(&window, &printout)) {
            state.SkipWithError("the print failed");
            break;
        }
    }
}

void BM_EnterToWindowEnabled_PdfFile(benchmark::State& state) {
    QTemporaryDir dir;
    PrintWeek(state, "PDF File,PDF," + dir.filePath(QStringLiteral("menu.pdf")).toStdString());
}
BENCHMARK(BM_EnterToWindowEnabled_PdfFile)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_EnterToWindowEnabled_CupsQueue(benchmark::State& state) {
    const std::string why = testsupport::PrivateCups::WhyUnavailable();
    if (!why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    static testsupport::PrivateCups cups;
    static const bool queued =
        cups.Running() && cups.AddQueue("gw-bench", cups.OutputFolder().toStdString() + "/bench");
    if (!queued) {
        state.SkipWithError("the scheduler or its queue did not start");
        return;
    }
    PrintWeek(state, "gw-bench,CUPS,testfile:" + cups.OutputFolder().toStdString() + "/bench");
}
BENCHMARK(BM_EnterToWindowEnabled_CupsQueue)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace
