#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

/// The printers as the program's profile lists them, read from CUPS.
struct PrinterProfile {
    /// The "windows" "device" value: default printer as name,driver,port;
    /// "PDF File,PDF,FILE:" when CUPS has no default or does not answer.
    std::string DefaultDevice;
    /// The "devices" section in its order: device name -> "driver,port".
    /// Every CUPS destination as "CUPS,<device URI>" (by name), then always
    /// "PDF File" -> "PDF,FILE:".
    std::vector<std::pair<std::string, std::string>> Devices;
};

/// Reads the profile from the CUPS scheduler that CUPS_SERVER (or the
/// client configuration) names. Device URIs lose their user information
/// (user:password@). Commas and '%' in names and URIs are written as %2C
/// and %25, so that splitting a value at commas keeps them whole.
PrinterProfile ReadPrinterProfile();

/// text with ',' and '%' percent-encoded, as profile fields hold them.
std::string EncodeProfileField(const std::string& text);
/// The text that a profile field stands for (inverse of EncodeProfileField;
/// other '%' sequences are kept as they are).
std::string DecodeProfileField(const std::string& field);

/// uri without anything between "://" and the last '@' after it
/// ("ipp://user:pw@host/q" -> "ipp://host/q"), whatever characters the
/// password holds; a URI without "://" or '@' after it is kept whole.
std::string WithoutUserInfo(const std::string& uri);

} // namespace platform
