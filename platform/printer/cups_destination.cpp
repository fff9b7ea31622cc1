/*
 * Looks up one CUPS destination and turns what CUPS says of it into the program's own settings and
 * paper list. The constructor fetches the destination and then its description, and the object
 * owns both until it is destroyed. Either may be null, and the queries then answer with fallbacks,
 * nothing or an empty list. Each call goes through Cups(), which aborts the program unless libcups
 * was loaded, so CupsLoaded() must have answered true before an object is made.
 */
#include "platform/printer/cups_destination.h"

#include "platform/printer/cups_library.h"
#include "platform/printer/printer_device_context.h"
#include "platform/printer/printer_profile.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace platform {
namespace {

// A4 arrives as 21000 by 29700 and becomes 210 by 297 mm. The fuzzy match lets a size that is
// slightly off still count as the standard paper.
CupsPaper PaperOf(const cups_size_t& size) {
    // CUPS measures in hundredths of a millimetre.
    const QSizeF millimetres(size.width / 100.0, size.length / 100.0);
    return {
        QPageSize(millimetres, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
        QMarginsF(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0)};
}

// The destination's own choice for an integer option: the user's saved
// option (lpoptions) first, then the printer's default.
int IntegerDefault(cups_dest_t* dest, cups_dinfo_t* info, const char* option, int fallback) {
    // A saved value that is not a positive number, such as "abc", which atoi reads as 0, gives the
    // fallback; the printer's default is not consulted then.
    if (const char* saved = Cups().cupsGetOption(option, dest->num_options, dest->options)) {
        const int value = std::atoi(saved);
        return value > 0 ? value : fallback;
    }
    if (info != nullptr) {
        if (ipp_attribute_t* attribute =
                Cups().cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, option)) {
            return Cups().ippGetInteger(attribute, 0);
        }
    }
    return fallback;
}

} // namespace

DriverSettings FallbackCupsSettings() {
    DriverSettings settings;
    settings.PaperSize = LocaleDefaultPaper();
    return settings;
}

CupsDestination::CupsDestination(const std::string& device) {
    const std::string name = DecodeProfileField(device);
    // "office/draft" splits into queue "office" and instance "draft". Without a slash, find
    // answers npos and substr keeps the whole name as the queue.
    const std::size_t slash = name.find('/');
    const std::string queue = name.substr(0, slash);
    const std::string instance =
        slash == std::string::npos ? std::string() : name.substr(slash + 1);
    // A null instance asks for the queue itself rather than one of its instances.
    dest_ = Cups().cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(),
                                    instance.empty() ? nullptr : instance.c_str());
    if (dest_ != nullptr) {
        info_ = Cups().cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest_);
    }
}

CupsDestination::~CupsDestination() {
    Cups().cupsFreeDestInfo(info_);
    if (dest_ != nullptr) {
        // CUPS frees destinations as an array, so the single one is passed with a count of 1.
        Cups().cupsFreeDests(1, dest_);
    }
}

DriverSettings CupsDestination::Defaults() const {
    DriverSettings settings = FallbackCupsSettings();
    if (dest_ == nullptr) {
        return settings;
    }
    if (const std::optional<CupsPaper> paper = DefaultPaper()) {
        settings.PaperSize = paper->Size;
        settings.Margins = paper->Margins;
    }
    // orientation-requested: 3 portrait, 4 landscape, 5 reverse landscape,
    // 6 reverse portrait.
    const int orientation = IntegerDefault(dest_, info_, "orientation-requested", 3);
    // QPageLayout has no reversed orientations, so 5 becomes plain landscape and 6 plain portrait,
    // as does any other value.
    settings.Orientation =
        orientation == 4 || orientation == 5 ? QPageLayout::Landscape : QPageLayout::Portrait;
    // The printer's own default comes back from IntegerDefault unchecked, so a value below 1 is
    // raised to one copy here.
    settings.Copies = std::max(1, IntegerDefault(dest_, info_, "copies", 1));
    return settings;
}

// Tries three sources in turn: the named media as the destination describes it, the same name in
// CUPS's general tables of paper sizes, and last the destination's default media.
std::optional<CupsPaper> CupsDestination::DefaultPaper() const {
    if (info_ == nullptr) {
        return std::nullopt;
    }
    // The saved or default media by name first: a queue without a media
    // list (a raw queue) still names its default.
    const char* name = Cups().cupsGetOption("media", dest_->num_options, dest_->options);
    // Declared outside the block below because name may point into it for the rest of the method.
    char held[256] = "";
    if (name == nullptr) {
        if (ipp_attribute_t* media =
                Cups().cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest_, info_, "media")) {
            Cups().ippAttributeString(media, held, sizeof held);
            name = held;
        }
    }
    cups_size_t size{};
    if (name != nullptr && *name != '\0') {
        if (Cups().cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, dest_, info_, name,
                                          CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
            return PaperOf(size);
        }
        // The name may be a standard one such as "iso_a4_210x297mm" or an older one such as
        // "iso-a4". These tables give only width and length, in the same hundredths of a
        // millimetre, so the paper gets zero margins.
        const pwg_media_t* known = Cups().pwgMediaForPWG(name);
        if (known == nullptr) {
            known = Cups().pwgMediaForLegacy(name);
        }
        if (known != nullptr) {
            size.width = known->width;
            size.length = known->length;
            return PaperOf(size);
        }
    }
    if (Cups().cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest_, info_, CUPS_MEDIA_FLAGS_DEFAULT,
                                       &size)) {
        return PaperOf(size);
    }
    return std::nullopt;
}

std::vector<CupsPaper> CupsDestination::Papers() const {
    std::vector<CupsPaper> papers;
    if (dest_ == nullptr || info_ == nullptr) {
        return papers;
    }
    const int count =
        Cups().cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, dest_, info_, CUPS_MEDIA_FLAGS_DEFAULT);
    for (int i = 0; i < count; ++i) {
        cups_size_t size{};
        if (!Cups().cupsGetDestMediaByIndex(CUPS_HTTP_DEFAULT, dest_, info_, i,
                                            CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
            continue;
        }
        CupsPaper paper = PaperOf(size);
        // CUPS can list one size several times with different margins. The first entry is kept,
        // and with it the margins that EditSettings later applies.
        const bool known = std::any_of(papers.begin(), papers.end(), [&](const CupsPaper& held) {
            return held.Size.isEquivalentTo(paper.Size);
        });
        if (!known) {
            papers.push_back(std::move(paper));
        }
    }
    return papers;
}

} // namespace platform
