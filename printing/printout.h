#pragma once

#include "printing/printer_text.h"

#include <cstdint>
#include <string_view>

namespace platform {
class DeviceContext;
}

namespace printing {

/// The printable area of a page in device pixels.
struct PageSize {
    int X = 0;
    int Y = 0;
    bool operator==(const PageSize&) const = default;
};

/// The part of a page to draw, in device pixels; right and bottom are the
/// page's width and height for a whole page.
struct BandRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const BandRect&) const = default;
};

/// What may be drawn in a band.
enum BandFlag : std::uint16_t {
    BandGraphics = 1u << 0,
    BandText = 1u << 1,
};

/// Something that can draw its pages: a print job asks it for one page
/// after another.
class Printout {
public:
    /// A printout whose document is called title (absent when empty). It
    /// prints whole pages, not bands.
    explicit Printout(std::string_view title);
    virtual ~Printout();
    Printout(const Printout&) = delete;
    Printout& operator=(const Printout&) = delete;

    /// Draws page number page (1 for the first) on dc, whose printable area
    /// is size; band is the part to draw (the whole page) and flags say what
    /// may be drawn in it.
    virtual void PrintPage(platform::DeviceContext& dc, std::uint16_t page, PageSize size,
                           BandRect& band, std::uint16_t flags) = 0;

    /// Whether another page follows the one just printed. The base answers
    /// false: one page.
    virtual bool HasNextPage();

    /// The document's name: the job's name, shown in the "Print" dialog and
    /// in a failure message.
    const Text& Title() const { return title_; }
    /// Whether the printout asks for banded output; it never does.
    bool Banding() const { return banding_; }
    /// Would make every band print; acts only in banded output.
    bool ForceAllBands() const { return forceAllBands_; }

private:
    Text title_;
    bool banding_ = false;
    bool forceAllBands_ = true;
};

} // namespace printing
