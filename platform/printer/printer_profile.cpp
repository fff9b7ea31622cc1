#include "platform/printer/printer_profile.h"

#include "platform/printer/cups_library.h"

#include <algorithm>
#include <memory>

namespace platform {
namespace {

const char* const PdfDeviceName = "PDF File";
const char* const PdfDeviceValue = "PDF,FILE:";

// The destinations CUPS knows, freed with the list.
struct DestList {
    cups_dest_t* Dests = nullptr;
    int Count = 0;
    DestList() { Count = Cups().cupsGetDests2(CUPS_HTTP_DEFAULT, &Dests); }
    ~DestList() { Cups().cupsFreeDests(Count, Dests); }
    DestList(const DestList&) = delete;
    DestList& operator=(const DestList&) = delete;
};

// The queue's name as the profile names the device: "queue" or, for an
// lpoptions instance, "queue/instance" (queue names never hold '/').
std::string DeviceName(const cups_dest_t& dest) {
    std::string name = dest.name;
    if (dest.instance != nullptr) {
        name += '/';
        name += dest.instance;
    }
    return EncodeProfileField(name);
}

// Where the queue sends its jobs; a queue shared from another host has no
// device of its own here, and then its printer URI stands for it.
std::string DevicePort(const cups_dest_t& dest) {
    for (const char* option : {"device-uri", "printer-uri-supported"}) {
        const char* uri = Cups().cupsGetOption(option, dest.num_options, dest.options);
        if (uri != nullptr && *uri != '\0') {
            return EncodeProfileField(WithoutUserInfo(uri));
        }
    }
    return "CUPS:";
}

} // namespace

std::string EncodeProfileField(const std::string& text) {
    std::string field;
    field.reserve(text.size());
    for (const char c : text) {
        if (c == '%') {
            field += "%25";
        } else if (c == ',') {
            field += "%2C";
        } else {
            field += c;
        }
    }
    return field;
}

std::string DecodeProfileField(const std::string& field) {
    std::string text;
    text.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '%' && i + 2 < field.size() && field[i + 1] == '2') {
            const char low = field[i + 2];
            if (low == '5') {
                text += '%';
                i += 2;
                continue;
            }
            if (low == 'C' || low == 'c') {
                text += ',';
                i += 2;
                continue;
            }
        }
        text += field[i];
    }
    return text;
}

std::string WithoutUserInfo(const std::string& uri) {
    const std::size_t scheme = uri.find("://");
    if (scheme == std::string::npos) {
        return uri;
    }
    const std::size_t host = scheme + 3;
    // CUPS keeps a URI as it was given, so a password may hold a bare '/',
    // '?', '#' or '@' that ends no part of it. Everything up to the last '@'
    // goes: where a path holds an '@', the URI shows less than it could,
    // never a password.
    const std::size_t at = uri.rfind('@');
    if (at == std::string::npos || at < host) {
        return uri;
    }
    return uri.substr(0, host) + uri.substr(at + 1);
}

PrinterProfile ReadPrinterProfile() {
    PrinterProfile profile;
    // Without libcups there are no CUPS destinations, only the PDF file.
    const auto list = CupsLoaded() ? std::make_unique<DestList>() : nullptr;
    std::vector<const cups_dest_t*> dests;
    for (int i = 0; list && i < list->Count; ++i) {
        dests.push_back(&list->Dests[i]);
    }
    // The same order on every read, whatever order the scheduler answers in.
    std::sort(dests.begin(), dests.end(), [](const cups_dest_t* a, const cups_dest_t* b) {
        return DeviceName(*a) < DeviceName(*b);
    });
    for (const cups_dest_t* dest : dests) {
        const std::string name = DeviceName(*dest);
        const std::string port = DevicePort(*dest);
        profile.Devices.emplace_back(name, "CUPS," + port);
        if (dest->is_default != 0 && profile.DefaultDevice.empty()) {
            profile.DefaultDevice = name + ",CUPS," + port;
        }
    }
    profile.Devices.emplace_back(PdfDeviceName, PdfDeviceValue);
    if (profile.DefaultDevice.empty()) {
        profile.DefaultDevice = std::string(PdfDeviceName) + "," + PdfDeviceValue;
    }
    return profile;
}

} // namespace platform
