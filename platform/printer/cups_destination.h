#pragma once

#include "platform/printer/printer_driver.h"

#include <QMarginsF>
#include <QPageSize>

#include <cups/cups.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A paper a CUPS destination offers, with its unprintable edges (mm).
struct CupsPaper {
    QPageSize Size;
    QMarginsF Margins;
};

/// One CUPS destination looked up by its profile device name ("queue" or
/// "queue/instance", percent-encoded as the profile holds it), with the
/// scheduler's description of what it supports.
class CupsDestination {
public:
    explicit CupsDestination(const std::string& device);
    ~CupsDestination();
    CupsDestination(const CupsDestination&) = delete;
    CupsDestination& operator=(const CupsDestination&) = delete;

    /// Whether CUPS knows the destination.
    bool Found() const { return dest_ != nullptr; }
    cups_dest_t* Dest() const { return dest_; }
    /// The scheduler's description (null when it did not answer).
    cups_dinfo_t* Info() const { return info_; }

    /// The destination's defaults; fallback where it names none.
    DriverSettings Defaults() const;
    /// Its default paper (a user's saved choice first); none when CUPS
    /// names none.
    std::optional<CupsPaper> DefaultPaper() const;
    /// Every paper it offers, each once, in its order.
    std::vector<CupsPaper> Papers() const;

private:
    cups_dest_t* dest_ = nullptr;
    cups_dinfo_t* info_ = nullptr;
};

/// The settings used where a destination gives none: the locale's paper
/// without margins, portrait, one copy.
DriverSettings FallbackCupsSettings();

} // namespace platform
