// The icon converted at build time: the programs' pixel data and the PNG
// files for the desktop must show what Qt's own reader reads from the XPM
// text.
#include "platform/window/program_icon.h"

#include "resources/icon.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace {

QImage IconAsQtReadsIt() {
    return QImage(resources::ProgramIcon).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(ProgramIcon, IsTheXpmAsQtReadsItInTheFormAPixmapKeeps) {
    const QImage icon = platform::ProgramIconImage();
    EXPECT_EQ(icon.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(icon, IconAsQtReadsIt());
    // Transparent around the apple, opaque at its red heart.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(16, 20)), 255);
}

QImage IconFile(int side) {
    return QImage(QStringLiteral(GRAMWISE_ICON_DIR "/%1x%1/gramwise.png").arg(side))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(ProgramIcon, EachDesktopSizeHasItsPng) {
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage file = IconFile(side);
        ASSERT_FALSE(file.isNull()) << side;
        EXPECT_EQ(file.size(), QSize(side, side)) << side;
        EXPECT_TRUE(file.hasAlphaChannel()) << side;
        EXPECT_EQ(qAlpha(file.pixel(0, 0)), 0) << side;
        EXPECT_EQ(qAlpha(file.pixel(side / 2, side * 5 / 8)), 255) << side;
    }
}

// The own size as it is; whole multiples with each pixel a square of
// pixels, so the picture stays sharp.
TEST(ProgramIcon, WholeMultiplesKeepEveryPixel) {
    const QImage icon = IconAsQtReadsIt();
    EXPECT_EQ(IconFile(32), icon);
    for (const int factor : {2, 4, 8}) {
        const QImage file = IconFile(32 * factor);
        int differing = 0;
        for (int y = 0; y < file.height(); ++y) {
            for (int x = 0; x < file.width(); ++x) {
                differing += file.pixel(x, y) != icon.pixel(x / factor, y / factor);
            }
        }
        EXPECT_EQ(differing, 0) << "at " << 32 * factor;
    }
}

} // namespace
