/*
 * Prints a weekly menu to a one-page-size PDF and reads it back, as words with positions and as
 * grey pixels, so that tests can examine the printed result. The PrintedWeek constructor draws the
 * page and finishes the file; Words and Pixels then run the external tools pdftotext and pdftoppm
 * on it. Positions are converted to pixels at Dpi, so words and raster share one coordinate
 * system. The remaining functions reduce these results to dark runs, words in a box, or a line of
 * text.
 */
#include "printed_page.h"

#include "planner/menu_page.h"
#include "planner/menu_page_layout.h"
#include "platform/window/cell_height_font.h"
#include "resources/menu_printout.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace printedpage {
namespace {

// PDF positions are in points, 72 to the inch; a Dpi of 144, for instance, would make this 2.
constexpr double PixelsPerPoint = Dpi / 72.0;

// Blocks until the program ends, for at most 60 seconds. A failure is recorded in the running test
// but does not stop it: whatever output there is still goes back to the caller.
QByteArray RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

QString Unescaped(QString text) {
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    // The ampersand comes last. Done first, "&amp;lt;" would turn into "&lt;" and then into "<",
    // though the text it stands for is "&lt;".
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

// Joins neighbouring dark positions into runs with both ends included: dark at 2, 3, 4 and 7 gives
// {2, 4} and {7, 7}. With nothing dark the result is empty.
std::vector<DarkRun> RunsAlong(int length, const std::function<bool(int)>& dark) {
    std::vector<DarkRun> runs;
    for (int i = 0; i < length; ++i) {
        if (!dark(i)) {
            continue;
        }
        if (!runs.empty() && runs.back().Last == i - 1) {
            runs.back().Last = i;
        } else {
            runs.push_back({i, i});
        }
    }
    return runs;
}

} // namespace

std::vector<DarkRun> ColumnRuns(const Raster& raster, int x) {
    return RunsAlong(raster.Height, [&](int y) { return raster.Dark(x, y); });
}

std::vector<DarkRun> RowRuns(const Raster& raster, int y) {
    return RunsAlong(raster.Width, [&](int x) { return raster.Dark(x, y); });
}

// margin is in pixels at Dpi. week is passed on to DrawMenuPage as a modifiable reference, so
// drawing can change the caller's menu.
PrintedWeek::PrintedWeek(const std::string& title, nutrition::WeeklyMenu& week, int margin) {
    EXPECT_TRUE(dir_.isValid());
    QPdfWriter printer(QString::fromStdString(Pdf().string()));
    printer.setResolution(Dpi);
    const double m = margin / PixelsPerPoint;
    // Sizes and margins are given in points here. The page size is computed in whole numbers, so a
    // fraction of a point would be lost; the two checks below notice if the pixel size no longer
    // agrees.
    printer.setPageLayout(QPageLayout(
        QPageSize(QSize(PageWidth * 72 / Dpi, PageHeight * 72 / Dpi), QPageSize::Unit::Point,
                  QStringLiteral("Menu test page"), QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF(m, m, m, m)));
    EXPECT_EQ(printer.width(), PageWidth - 2 * margin);
    EXPECT_EQ(printer.height(), PageHeight - 2 * margin);

    QPainter painter;
    EXPECT_TRUE(painter.begin(&printer));
    planner::DrawMenuPage(painter, printer.width(), printer.height(), title, week);
    // Ending the painter completes the PDF, which must happen before the tools read it.
    painter.end();

    const planner::MenuPageMeasures measures = planner::MeasureMenuPage(PageWidth, PageHeight);
    const QFont body = platform::CellHeightFont(QString::fromLatin1(resources::BodyFont.Face),
                                                measures.BodyHeight, resources::BodyFont.Weight,
                                                resources::BodyFont.FixedPitch, &printer);
    // The font is measured against the printer, so the width of a blank is in the page's pixels
    // and not the screen's.
    bodySpace_ = QFontMetricsF(body, &printer).horizontalAdvance(QLatin1Char(' '));
}

std::filesystem::path PrintedWeek::Pdf() const {
    return std::filesystem::path(dir_.path().toStdString()) / "menu.pdf";
}

// Runs pdftotext anew on each call, so keep the result when several checks need it.
std::vector<Word> PrintedWeek::Words() const {
    return WordsOf(Pdf());
}

Raster PrintedWeek::Pixels() const {
    return PixelsOf(Pdf());
}

std::vector<Word> WordsOf(const std::filesystem::path& pdf) {
    // The options restrict the output to page 1, ask for a box around each word, and send the
    // result to standard output.
    const QString html = QString::fromUtf8(RunTool(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
         QStringLiteral("-bbox"), QString::fromStdString(pdf.string()), QStringLiteral("-")}));
    static const QRegularExpression wordPattern(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Word> words;
    for (const QRegularExpressionMatch& m : wordPattern.globalMatch(html)) {
        // The text is unescaped after matching, since the pattern relies on a word containing no
        // bare "<".
        words.push_back(
            {m.captured(1).toDouble() * PixelsPerPoint, m.captured(2).toDouble() * PixelsPerPoint,
             m.captured(3).toDouble() * PixelsPerPoint, m.captured(4).toDouble() * PixelsPerPoint,
             Unescaped(m.captured(5)).toLatin1().toStdString()});
    }
    return words;
}

Raster PixelsOf(const std::filesystem::path& pdf) {
    const std::filesystem::path stem = pdf.parent_path() / "page";
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-gray"),
             QStringLiteral("-singlefile"), QString::fromStdString(pdf.string()),
             QString::fromStdString(stem.string())});
    // With -singlefile the tool adds no page number, so the name is just the stem and ".pgm".
    QFile file(QString::fromStdString(stem.string() + ".pgm"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // P5, width, height, maximum, then one byte per pixel after one blank.
    static const QRegularExpression header(QStringLiteral(R"(^P5\s+(\d+)\s+(\d+)\s+(\d+)\s)"));
    // Latin-1 gives one character per byte, so the end of the match is also the byte offset where
    // the pixels start.
    const QRegularExpressionMatch m = header.match(QString::fromLatin1(data.left(64)));
    Raster raster;
    if (!m.hasMatch()) {
        ADD_FAILURE() << "pdftoppm wrote no grey image";
        return raster;
    }
    raster.Width = m.captured(1).toInt();
    raster.Height = m.captured(2).toInt();
    const auto start = static_cast<std::size_t>(m.capturedEnd(0));
    raster.Grey.assign(data.begin() + static_cast<qsizetype>(start), data.end());
    EXPECT_EQ(raster.Grey.size(),
              static_cast<std::size_t>(raster.Width) * static_cast<std::size_t>(raster.Height));
    // Brings the data to exactly width times height even after the check above has failed, so
    // later lookups by position stay within it.
    raster.Grey.resize(static_cast<std::size_t>(raster.Width) *
                       static_cast<std::size_t>(raster.Height));
    return raster;
}

// A word belongs to the box that holds its top left corner. Left and top count as inside, right
// and bottom do not, so a word starting on the border of two adjoining boxes is found once.
std::vector<Word> WordsIn(const std::vector<Word>& words, double left, double top, double right,
                          double bottom) {
    std::vector<Word> inside;
    std::copy_if(words.begin(), words.end(), std::back_inserter(inside), [&](const Word& w) {
        return w.XMin >= left && w.XMin < right && w.YMin >= top && w.YMin < bottom;
    });
    return inside;
}

// Rebuilds a line with its blanks from word positions; x is where the line starts and space is the
// width of one blank, which must not be zero. With x 100 and space 10, a word from 130 to 170 gets
// three blanks before it, and one starting at 181 gets one more.
std::string LineText(std::vector<Word> words, double x, double space) {
    std::sort(words.begin(), words.end(),
              [](const Word& a, const Word& b) { return a.XMin < b.XMin; });
    std::string line;
    double end = x;
    for (const Word& word : words) {
        const long blanks = std::lround((word.XMin - end) / space);
        // The first word may start right at x, but later ones need at least one blank. A word that
        // fails this is reported and left out, and end stays at the last word accepted.
        if (blanks < 0 || (!line.empty() && blanks < 1)) {
            ADD_FAILURE() << "word '" << word.Text << "' overlaps the line: " << line;
            continue;
        }
        line.append(static_cast<std::size_t>(blanks), ' ');
        line += word.Text;
        // Each gap is measured from the real end of the word before, so rounding errors do not add
        // up along the line.
        end = word.XMax;
    }
    return line;
}

} // namespace printedpage
