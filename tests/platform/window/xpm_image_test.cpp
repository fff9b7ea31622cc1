// The program's pictures read without Qt's XPM parser: each must come out
// as Qt's own reader gives it.
#include "platform/window/xpm_image.h"

#include "resources/icon.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

struct XpmCase {
    const char* What;
    const char* const* Xpm;
};

const char* const TwoColours[] = {"3 2 2 1", ". c #c0ff01", "x c None", ".x.", "x.x"};
const char* const WithHotSpot[] = {"2 1 1 1 0 0", "a c #102030", "aa"};
// Not of the kind decoded here: Qt reads them.
const char* const TwoCharsPerPixel[] = {"2 1 2 2", "aa c #FF0000", "bb c #0000FF", "aabb"};
const char* const NamedColour[] = {"2 1 2 1", "r c red", "g c #00FF00", "rg"};
const char* const RowTooShort[] = {"3 1 1 1", "a c #FFFFFF", "aa"};

TEST(XpmImage, GivesWhatQtsReaderGives) {
    const XpmCase cases[] = {
        {"the program's icon", resources::ProgramIcon},
        {"lower-case hex and None", TwoColours},
        {"a hot spot in the header", WithHotSpot},
        {"two characters per pixel", TwoCharsPerPixel},
        {"a colour by name", NamedColour},
        {"a row too short", RowTooShort},
    };
    for (const XpmCase& c : cases) {
        const QImage ours = platform::XpmImage(c.Xpm);
        const QImage qts = QImage(c.Xpm).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(ours.size(), qts.size()) << c.What;
        EXPECT_EQ(ours.convertToFormat(QImage::Format_ARGB32_Premultiplied), qts) << c.What;
    }
}

// Decoded by the program itself, in the form a pixmap keeps, so making the
// window's icon converts nothing.
TEST(XpmImage, TheIconIsDecodedInTheFormAPixmapKeeps) {
    EXPECT_EQ(platform::XpmImage(resources::ProgramIcon).format(),
              QImage::Format_ARGB32_Premultiplied);
}

} // namespace
