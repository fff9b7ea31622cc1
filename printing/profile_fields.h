#pragma once

#include "printing/printer_text.h"

#include <cstddef>
#include <string_view>

namespace printing {

/// Profile values are read into a buffer of this many bytes, the last for
/// the terminating zero: longer values are cut, and their fields beyond the
/// cut are lost.
inline constexpr std::size_t ProfileValueBuffer = 80;

/// A profile value as it is read: cut to the buffer's room.
std::string_view ReadProfileValue(std::string_view value);

/// The field at cursor, up to the next comma or the end; the cursor moves
/// past the comma and any spaces after it. At the end the cursor stays, so
/// every later field is empty. Spaces before a first field and at the end of
/// any field belong to it.
std::string_view NextField(std::string_view& cursor);

/// A printer as the profile names it.
struct DeviceTriple {
    Text Device;
    Text Driver;
    Text Port;
};

/// The default printer from the profile's "device,driver,port" value: its
/// three fields, each absent when missing or empty.
DeviceTriple ReadDefaultDevice(std::string_view defaultDeviceValue);

} // namespace printing
