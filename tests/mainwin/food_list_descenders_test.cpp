// The food list's rows are 14 pixels apart but its letters are taller: the
// tails of g, j, p, q and y reach into the row below and must stay whole.
#include "main_window_fixture.h"

#include <QImage>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Rows start 5 pixels down and are 14 apart; a letter's tail lies in the
// first pixel lines of the row under it. The letters with tails stand in
// columns 1 to 5 of each name, column 0 holds a capital without one.
constexpr int RowTop(int row) {
    return 5 + 14 * row;
}
constexpr int CellLeft(int column) {
    return 5 + 8 * column;
}
constexpr int TailTop(int row) {
    return RowTop(row + 1);
}
constexpr int TailLines = 2;
const char* const TailLetters = "gjpqy";

class FoodListDescendersTest : public MainWindowFixture {
protected:
    /// Five foods whose names end in the five letters with tails; the third
    /// is selected, so the first row stands above an ordinary row, the
    /// second above the selected one, and the selected one above an
    /// ordinary row.
    QImage PaintedList() {
        std::vector<nutrition::FoodItem> foods;
        for (const char first : std::string("ABCDE")) {
            foods.push_back(testsupport::Food(first + std::string(TailLetters), 10, 0.1));
        }
        Start(foods);
        Pane()->SelectIndex(2);
        return Pane()->grab().toImage();
    }

    static int Grey(QRgb colour) { return qGray(colour); }

    /// How many pixels of a cell's tail lines have the colour exactly, and
    /// how many stand out from it as ink does (half the scale or more).
    struct TailPixels {
        int bandColour = 0;
        int ink = 0;
    };
    static TailPixels Tail(const QImage& image, int row, int column, QRgb band) {
        TailPixels pixels;
        for (int y = TailTop(row); y < TailTop(row) + TailLines; ++y) {
            for (int x = CellLeft(column); x < CellLeft(column) + 8; ++x) {
                const QRgb pixel = image.pixel(x, y);
                pixels.bandColour += pixel == band ? 1 : 0;
                pixels.ink += std::abs(Grey(pixel) - Grey(band)) >= 128 ? 1 : 0;
            }
        }
        return pixels;
    }
};

TEST_F(FoodListDescendersTest, TailsOfLettersStayWholeAboveOrdinaryAndSelectedRows) {
    const QImage image = PaintedList();
    const QRgb plain = Pane()->palette().color(QPalette::Base).rgb();
    const QRgb inverted = qRgb(255 - qRed(plain), 255 - qGreen(plain), 255 - qBlue(plain));

    struct Case {
        const char* where;
        int row;
        // The colour a tail is drawn on: where it reaches into the selected
        // band, it shows inverted like the band.
        QRgb band;
    };
    const Case cases[] = {
        {"an ordinary row above an ordinary row", 0, plain},
        {"the row above the selected one", 1, inverted},
        {"the selected row, above an ordinary row", 2, inverted},
    };
    for (const Case& c : cases) {
        // The capital has no tail: its cell's tail lines are the bare band.
        const TailPixels capital = Tail(image, c.row, 0, c.band);
        EXPECT_EQ(capital.bandColour, 8 * TailLines) << c.where << ": the band under the capital";
        for (int column = 1; column <= 5; ++column) {
            const TailPixels tail = Tail(image, c.row, column, c.band);
            const char letter = TailLetters[column - 1];
            EXPECT_GT(tail.ink, 0) << c.where << ": the tail of " << letter << " is cut";
            EXPECT_GT(tail.bandColour, 0) << c.where << ": no band around the tail of " << letter;
        }
    }
}

} // namespace
