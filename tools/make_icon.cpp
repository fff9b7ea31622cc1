// Turns the program's icon, kept as XPM text, into what the programs and the
// desktop use, once at build time, with Qt's own image reader:
//   make_icon pixels FILE.cpp   the picture as premultiplied ARGB32 data
//   make_icon png FOLDER N...   FOLDER/NxN/gramwise.png for each size N
// so no XPM is read when a program starts.
#include "resources/icon.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

QImage ReadIcon() {
    return QImage(resources::ProgramIcon).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool WritePixels(const QImage& icon, const char* path) {
    std::ofstream out(path, std::ios::trunc);
    out << "// Made at build time by tools/make_icon from resources/icon.cpp.\n"
           "#include \"resources/icon_pixels.h\"\n\n"
           "namespace resources {\n\n"
           "static_assert(ProgramIconSide == "
        << icon.width() << " && ProgramIconSide == " << icon.height()
        << ");\n\n"
           "alignas(16) const std::uint32_t ProgramIconPixels[] = {";
    for (int y = 0; y < icon.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(icon.constScanLine(y));
        out << "\n   ";
        for (int x = 0; x < icon.width(); ++x) {
            char word[16];
            std::snprintf(word, sizeof word, " 0x%08xu,", static_cast<unsigned>(row[x]));
            out << word;
        }
    }
    out << "\n};\n\n} // namespace resources\n";
    out.close();
    return out.good();
}

bool WritePngs(const QImage& icon, const QString& folder, char** sizes, int count) {
    for (int i = 0; i < count; ++i) {
        const int side = std::stoi(sizes[i]);
        // Whole multiples keep the picture's square pixels sharp; other sizes
        // are filtered so that no row or column is dropped.
        const Qt::TransformationMode mode =
            side % icon.width() == 0 ? Qt::FastTransformation : Qt::SmoothTransformation;
        const QString dir = folder + QStringLiteral("/%1x%1").arg(side);
        if (!QDir().mkpath(dir) || !icon.scaled(side, side, Qt::IgnoreAspectRatio, mode)
                                        .save(dir + "/gramwise.png", "PNG")) {
            std::fprintf(stderr, "make_icon: cannot write %s/gramwise.png\n", qPrintable(dir));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const QImage icon = ReadIcon();
    if (icon.isNull() || icon.width() != icon.height()) {
        std::fprintf(stderr, "make_icon: the program's icon is not a square picture\n");
        return 1;
    }
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "pixels" && argc == 3) {
        return WritePixels(icon, argv[2]) ? 0 : 1;
    }
    if (mode == "png" && argc > 3) {
        return WritePngs(icon, QString::fromLocal8Bit(argv[2]), argv + 3, argc - 3) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: make_icon pixels FILE.cpp | make_icon png FOLDER SIZE...\n");
    return 2;
}
