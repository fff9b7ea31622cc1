/*
 * Turns the profile's devices into sorted rows without duplicates and finds rows by their text.
 * Texts and entries are two parallel vectors, so an insertion has to go into both at the same
 * index. The sorted order lets Add and Find search by halves, while the search by beginning
 * ignores case and has to walk the rows in turn.
 */
#include "printing/printer_list.h"

#include "printing/entry_text.h"
#include "printing/profile_fields.h"

#include <QString>

#include <algorithm>
#include <iterator>

namespace printing {

void PrinterList::Add(std::string text, PrinterEntry entry) {
    const auto at = std::lower_bound(entryTexts_.begin(), entryTexts_.end(), text);
    if (at != entryTexts_.end() && *at == text) {
        // Same port listed twice for a device: the row is there already,
        // and its entry must stay at its side.
        return;
    }
    // Taken before the insertion, which makes the iterator invalid.
    const auto index = std::distance(entryTexts_.begin(), at);
    entryTexts_.insert(at, std::move(text));
    entries_.insert(entries_.begin() + index, std::move(entry));
}

std::optional<std::size_t> PrinterList::Find(std::string_view text) const {
    const auto at = std::lower_bound(entryTexts_.begin(), entryTexts_.end(), text);
    if (at == entryTexts_.end() || *at != text) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(std::distance(entryTexts_.begin(), at));
}

std::optional<std::size_t> PrinterList::FirstBeginningWith(std::string_view start) const {
    const QString wanted = QString::fromUtf8(start.data(), static_cast<qsizetype>(start.size()));
    for (std::size_t row = 0; row < entryTexts_.size(); ++row) {
        if (QString::fromUtf8(entryTexts_[row]).startsWith(wanted, Qt::CaseInsensitive)) {
            return row;
        }
    }
    return std::nullopt;
}

PrinterList ListPrinters(const platform::PrinterProfile& profile) {
    PrinterList list;
    std::size_t namesUsed = 1; // the zero that ends the list of names
    for (const auto& [device, value] : profile.Devices) {
        // Each name counts with its terminating zero: names of 5 and 7 bytes take the count from 1
        // to 7 and then to 15.
        namesUsed += device.size() + 1;
        if (namesUsed > DeviceNamesBuffer) {
            // The first name that does not fit ends the list, even if a shorter one follows.
            break;
        }
        std::string_view cursor = ReadProfileValue(value);
        const std::string_view driver = NextField(cursor);
        for (std::string_view port = NextField(cursor); !port.empty(); port = NextField(cursor)) {
            list.Add(MakeEntryText(EntryTextLength, device, port),
                     {CopyText(driver), CopyText(device), CopyText(port)});
        }
    }
    return list;
}

} // namespace printing
