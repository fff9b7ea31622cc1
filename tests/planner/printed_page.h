#pragma once

// The printed week as a reader of the paper sees it: drawn into a real PDF
// through a QPrinter, then read back with poppler's pdftotext (words and
// their boxes) and pdftoppm (the page's pixels).

#include "nutrition/meal_record.h"

#include <QTemporaryDir>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace printedpage {

/// The page the tests print on: 8 x 10 2/3 inches at 300 dpi, no margins.
inline constexpr int PageWidth = 2400;
inline constexpr int PageHeight = 3200;
inline constexpr int Dpi = 300;

/// One word of the page, its box in device pixels (300 dpi) from the top
/// left.
struct Word {
    double XMin, YMin, XMax, YMax;
    std::string Text;
};

/// An 8-bit grey image of the page, 0 black and 255 white.
struct Raster {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Grey;

    bool Dark(int x, int y) const {
        return Grey[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                    static_cast<std::size_t>(x)] < 128;
    }
};

/// A run of dark pixels along a row or column, first and last inclusive.
struct DarkRun {
    int First, Last;
};

/// Dark runs along column x (from top to bottom) or row y (left to right).
std::vector<DarkRun> ColumnRuns(const Raster& raster, int x);
std::vector<DarkRun> RowRuns(const Raster& raster, int y);

/// A PDF of the week in a folder of its own, removed afterwards.
class PrintedWeek {
public:
    /// Prints week under title with DrawMenuPage on the test page, with a
    /// margin of margin device pixels on every side (a multiple of 3, so
    /// that it is a whole number of points); the printer's printable area
    /// must be the page less its margins.
    PrintedWeek(const std::string& title, nutrition::WeeklyMenu& week, int margin = 0);

    std::filesystem::path Pdf() const;
    /// pdftotext -bbox: the page's words.
    std::vector<Word> Words() const;
    /// pdftoppm at 300 dpi, grey.
    Raster Pixels() const;

    /// The advance of a blank in the body font on the printer, in device
    /// pixels.
    double BodySpace() const { return bodySpace_; }

private:
    QTemporaryDir dir_;
    double bodySpace_ = 0;
};

/// pdftotext -bbox of the PDF at pdf: its first page's words, in pixels at
/// 300 dpi from the sheet's top left.
std::vector<Word> WordsOf(const std::filesystem::path& pdf);
/// pdftoppm of the PDF at pdf at 300 dpi, grey, written beside it.
Raster PixelsOf(const std::filesystem::path& pdf);

/// The words whose boxes start inside [left, right) x [top, bottom).
std::vector<Word> WordsIn(const std::vector<Word>& words, double left, double top, double right,
                          double bottom);

/// The words of one printed line starting at x, put back together with the
/// blanks before and between them counted from the gaps, in a font whose
/// blank is space pixels wide (trailing blanks are not seen).
std::string LineText(std::vector<Word> words, double x, double space);

} // namespace printedpage
