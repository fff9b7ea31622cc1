// The printed week on every paper the PDF File printer offers, in both
// orientations, through its own device context into a real PDF: the
// widest totals and daily lines read back whole inside their columns, and
// no ink of a long name crosses a grid line or the frame.

#include "meal_test_support.h"
#include "printed_page.h"

#include "planner/menu_printout.h"
#include "platform/printer/load_printer_driver.h"
#include "platform/printer/printer_driver.h"

#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace printedpage;

// The PDF File printer keeps a quarter inch clear on every side.
constexpr int Margin = 75;
constexpr double Near = 2.5;

struct Paper {
    const char* Name;
    QPageSize::PageSizeId Size;
    QPageLayout::Orientation Orientation;
    // The printable area in pixels at 300 dpi: the sheet (A4 is 595 x 842
    // points, 2479 x 3508 pixels) less its margins.
    int Width, Height;
};

const Paper Papers[] = {
    {"A4 portrait", QPageSize::A4, QPageLayout::Portrait, 2329, 3358},
    {"A4 landscape", QPageSize::A4, QPageLayout::Landscape, 3358, 2329},
    {"A5 portrait", QPageSize::A5, QPageLayout::Portrait, 1600, 2329},
    {"A5 landscape", QPageSize::A5, QPageLayout::Landscape, 2329, 1600},
    {"A3 portrait", QPageSize::A3, QPageLayout::Portrait, 3358, 4813},
    {"A3 landscape", QPageSize::A3, QPageLayout::Landscape, 4813, 3358},
    {"Letter portrait", QPageSize::Letter, QPageLayout::Portrait, 2400, 3150},
    {"Letter landscape", QPageSize::Letter, QPageLayout::Landscape, 3150, 2400},
    {"Legal portrait", QPageSize::Legal, QPageLayout::Portrait, 2400, 4050},
    {"Legal landscape", QPageSize::Legal, QPageLayout::Landscape, 4050, 2400},
};

// Ten names of 33 characters, wide letters first, so that every name is far
// wider than its column on the smaller papers.
std::vector<std::string> LongNames() {
    std::vector<std::string> names;
    for (int i = 0; i < 10; ++i) {
        std::string name = "WMWMWM Whole Wheat Waffles Mix " + std::to_string(10 + i);
        name.resize(33, 'W');
        names.push_back(name);
    }
    return names;
}

// Numbers that fill their fields: 32000 in 5 places, 9999.9 and 32000 in 6,
// so the first two run together. The day's sums stop at 32767 and its fat
// runs a place past its field.
const char* const TotalsWords = "Totals - 320009999.9 32000 281%";
const char* const DailyWords = "Daily - 3276739999.6 32767 1099%";

class PaperSizes : public ::testing::TestWithParam<Paper> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        for (nutrition::MealRecord& meal : week_) {
            meal = MealOf(LongNames(), 10, 32000, 9999.9, 32000);
        }
        pdf_ = std::filesystem::path(dir_.path().toStdString()) / "menu.pdf";
        const Paper& paper = GetParam();

        std::unique_ptr<platform::PrinterDriver> driver = platform::LoadPrinterDriver("PDF");
        ASSERT_NE(driver, nullptr);
        platform::DriverSettings settings;
        driver->FillSettings("PDF File", pdf_.string(), settings);
        settings.PaperSize = QPageSize(paper.Size);
        settings.Orientation = paper.Orientation;
        std::unique_ptr<platform::DeviceContext> dc =
            driver->CreateDC("PDF File", pdf_.string(), &settings);
        ASSERT_NE(dc, nullptr);
        width_ = dc->DeviceCaps(platform::DeviceContext::HorzRes);
        height_ = dc->DeviceCaps(platform::DeviceContext::VertRes);
        ASSERT_EQ(width_, paper.Width) << paper.Name;
        ASSERT_EQ(height_, paper.Height) << paper.Name;

        const std::string title = "Weekly Menu";
        planner::MenuPrintout printout(title, week_);
        printing::BandRect band{0, 0, width_, height_};
        ASSERT_GT(dc->StartDoc("Menu"), 0);
        printout.PrintPage(*dc, 1, {width_, height_}, band, 3);
        ASSERT_GT(dc->NewFrame(), 0);
        ASSERT_GT(dc->EndDoc(), 0);
    }

    // The page's measures, as the printout lays them out.
    int Column() const { return (width_ - 250) / 4; }
    int Row() const { return (height_ - 350) / 7; }
    int Line() const { return Row() / 12; }
    // The x of the line right of meal column k (0..3): a grid line, or the
    // frame after the last column.
    int RightLine(int k) const { return k < 3 ? 150 + (k + 1) * Column() : width_ - 100; }
    // The first pixel of that line: grid lines are 2 pixels wide, the frame 8.
    int RightLineEdge(int k) const { return RightLine(k) - (k < 3 ? 1 : 4); }

    // The words printed on line (0..11) of the cell of day and meal k, left
    // to right, in printable-area pixels.
    std::vector<Word> LineWords(const std::vector<Word>& words, int day, int k, int line) const {
        const double x = 155 + k * Column() + Margin;
        const double y = 210 + day * Row() + line * Line() + Margin;
        std::vector<Word> found = WordsIn(words, x - Near, y - Near, x + Column() - 10, y + Near);
        std::sort(found.begin(), found.end(),
                  [](const Word& a, const Word& b) { return a.XMin < b.XMin; });
        for (Word& w : found) {
            w.XMin -= Margin;
            w.XMax -= Margin;
        }
        return found;
    }

    static std::string Joined(const std::vector<Word>& words) {
        std::string text;
        for (const Word& w : words) {
            text += (text.empty() ? "" : " ") + w.Text;
        }
        return text;
    }

    QTemporaryDir dir_;
    std::filesystem::path pdf_;
    nutrition::WeeklyMenu week_{};
    int width_ = 0;
    int height_ = 0;
};

TEST_P(PaperSizes, TotalsAndDailyLinesAreWholeInsideTheirColumns) {
    const std::vector<Word> words = WordsOf(pdf_);
    // The line that comes closest to its column's right line, for the
    // record: where it ends and where that line begins, from the column's
    // left line.
    double closest = 1e9, end = 0;
    int edge = 0;
    for (int day = 0; day < 7; ++day) {
        for (int k = 0; k < 4; ++k) {
            const std::vector<Word> totals = LineWords(words, day, k, 10);
            EXPECT_EQ(Joined(totals), TotalsWords) << "day " << day << " meal " << k;
            std::vector<Word> lines = totals;
            if (k == 3) {
                const std::vector<Word> daily = LineWords(words, day, k, 11);
                EXPECT_EQ(Joined(daily), DailyWords) << "day " << day;
                lines.insert(lines.end(), daily.begin(), daily.end());
            }
            const int left = 150 + k * Column();
            for (const Word& w : lines) {
                EXPECT_LT(w.XMax, RightLineEdge(k))
                    << "day " << day << " meal " << k << " '" << w.Text << "'";
                if (RightLineEdge(k) - w.XMax < closest) {
                    closest = RightLineEdge(k) - w.XMax;
                    end = w.XMax - left;
                    edge = RightLineEdge(k) - left;
                }
            }
        }
    }
    std::printf("%s: the widest line ends at %.1f, its column's right line begins at %d\n",
                GetParam().Name, end, edge);
}

TEST_P(PaperSizes, NoInkCrossesAGridLineOrTheFrame) {
    const Raster pixels = PixelsOf(pdf_);
    ASSERT_GE(pixels.Width, width_ + Margin);
    ASSERT_GE(pixels.Height, height_ + Margin);
    // The horizontal lines, where the band meets them.
    std::vector<int> across = {150, 200, height_ - 150};
    for (int i = 1; i < 7; ++i) {
        across.push_back(200 + i * Row());
    }
    const auto nearLine = [&](int y) {
        return std::any_of(across.begin(), across.end(),
                           [y](int line) { return y >= line - 8 && y <= line + 8; });
    };
    // Just right of each line between the meal columns and of the frame: the
    // text of a cell starts 5 pixels right of its line, so the 3 pixels after
    // the line's own width hold nothing unless a text crossed over.
    struct Band {
        int First, Last;
    };
    std::vector<Band> bands;
    for (int k = 0; k < 4; ++k) {
        const int line = 150 + k * Column();
        bands.push_back({line + 2, line + 4});
    }
    bands.push_back({width_ - 100 + 5, width_ - 100 + 7});
    for (const Band& band : bands) {
        int inked = 0;
        for (int y = 150; y <= height_ - 150; ++y) {
            if (nearLine(y)) {
                continue;
            }
            for (int x = band.First; x <= band.Last; ++x) {
                if (pixels.Dark(x + Margin, y + Margin)) {
                    ADD_FAILURE() << GetParam().Name << ": ink at " << x << "," << y;
                    if (++inked > 5) {
                        return;
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPaper, PaperSizes, ::testing::ValuesIn(Papers),
                         [](const ::testing::TestParamInfo<Paper>& info) {
                             std::string name = info.param.Name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
