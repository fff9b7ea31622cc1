#pragma once

// A Printer on the tests' own profile and drivers, a window that asks for
// the job, and a printout that writes what it is given into the log.

#include "fake_printer_system.h"
#include "gui_test_support.h"
#include "printing/print_abort_dialog.h"
#include "printing/printer.h"
#include "printing/printout.h"

#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

/// A printout of a given number of pages that logs every call with what it
/// was given and what it found: "PrintPage 1 2400x3200 0,0,2400,3200 3".
class RecordingPrintout : public printing::Printout {
public:
    RecordingPrintout(printingtest::FakePrinterSystem& system, int pages = 1,
                      std::string_view title = "Menu")
        : Printout(title), system_(system), pages_(pages) {}

    void PrintPage(platform::DeviceContext& dc, std::uint16_t page, printing::PageSize size,
                   printing::BandRect& band, std::uint16_t flags) override {
        system_.Log.push_back("PrintPage " + std::to_string(page) + " " + std::to_string(size.X) +
                              "x" + std::to_string(size.Y) + " " + std::to_string(band.Left) + "," +
                              std::to_string(band.Top) + "," + std::to_string(band.Right) + "," +
                              std::to_string(band.Bottom) + " " + std::to_string(flags));
        dc.Painter().drawLine(0, 0, size.X, size.Y);
        printed_ = page;
        if (During) {
            During(page);
        }
    }

    bool HasNextPage() override {
        system_.Log.push_back("HasNextPage");
        return printed_ < pages_;
    }

    /// Runs inside each PrintPage, while the job's dialog is up.
    std::function<void(int page)> During;

private:
    printingtest::FakePrinterSystem& system_;
    int pages_;
    int printed_ = 0;
};

class PrintJobFixture : public ::testing::Test {
protected:
    void SetUp() override {
        system.Profile.DefaultDevice = "HP LaserJet III,HPPCL5A,LPT1:";
        system.Profile.Devices = {{"HP LaserJet III", "HPPCL5A,LPT1:"}};
        system.Drivers = {"HPPCL5A"};
        owner.resize(400, 300);
        owner.show();
    }

    /// A printer on the default device; the log starts empty after it.
    void MakePrinter() {
        printer = std::make_unique<printing::Printer>(system);
        system.Log.clear();
    }

    /// The job's "Print" dialog while it is up, or null.
    printing::PrintAbortDialog* AbortDialog() const {
        return owner.findChild<printing::PrintAbortDialog*>();
    }

    printingtest::FakePrinterSystem system;
    QWidget owner;
    std::unique_ptr<printing::Printer> printer;
    testsupport::MessageRecorder messages;
};
