#include "printing/profile_fields.h"

namespace printing {

std::string_view ReadProfileValue(std::string_view value) {
    return CutText(value, ProfileValueBuffer - 1);
}

std::string_view NextField(std::string_view& cursor) {
    // A comma is a single byte that never occurs inside a UTF-8 character,
    // so stepping byte by byte keeps characters whole.
    const std::size_t comma = cursor.find(',');
    if (comma == std::string_view::npos) {
        const std::string_view field = cursor;
        cursor.remove_prefix(cursor.size());
        return field;
    }
    const std::string_view field = cursor.substr(0, comma);
    cursor.remove_prefix(comma + 1);
    const std::size_t text = cursor.find_first_not_of(' ');
    cursor.remove_prefix(text == std::string_view::npos ? cursor.size() : text);
    return field;
}

DeviceTriple ReadDefaultDevice(std::string_view defaultDeviceValue) {
    std::string_view cursor = ReadProfileValue(defaultDeviceValue);
    DeviceTriple triple;
    triple.Device = CopyText(NextField(cursor));
    triple.Driver = CopyText(NextField(cursor));
    triple.Port = CopyText(NextField(cursor));
    return triple;
}

} // namespace printing
