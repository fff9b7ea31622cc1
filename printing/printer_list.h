#pragma once

#include "platform/printer/printer_profile.h"
#include "printing/printer_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace printing {

/// One row of the printer list: a device on one of its ports, with the
/// driver that serves it.
struct PrinterEntry {
    Text Driver;
    Text Device;
    Text Port;
};

/// The rows of "Select Printer": texts "<device> on <port>" in byte-wise
/// order (shorter first at a common start), each with its entry at the same
/// index. A text is listed once: a second row with the same text adds
/// nothing, its entry included.
class PrinterList {
public:
    /// Lists entry under text, in order, unless text is already listed.
    void Add(std::string text, PrinterEntry entry);

    const std::vector<std::string>& EntryTexts() const { return entryTexts_; }
    const std::vector<PrinterEntry>& Entries() const { return entries_; }

    /// The index of the row whose text is exactly text.
    std::optional<std::size_t> Find(std::string_view text) const;

    /// The index of the first row whose text begins with start, letters
    /// compared without regard to case.
    std::optional<std::size_t> FirstBeginningWith(std::string_view start) const;

private:
    std::vector<std::string> entryTexts_;
    std::vector<PrinterEntry> entries_;
};

/// The profile's device names are read into a buffer of this many bytes,
/// each name with a terminating zero and one more zero at the end; names
/// beyond it are not listed.
inline constexpr std::size_t DeviceNamesBuffer = 4096;

/// A row for each port of each device of the profile, in the profile's
/// order: a device's value is its driver followed by its ports; an empty
/// port ends them.
PrinterList ListPrinters(const platform::PrinterProfile& profile);

} // namespace printing
