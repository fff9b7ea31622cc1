// Printer's failure message (declared in printing/printer.h).
#include "platform/window/message_box.h"
#include "printing/printer.h"
#include "printing/printout.h"
#include "printing/string_table.h"
#include "resources/printing_strings.h"

namespace printing {
namespace {

// Texts of the failure message are read into buffers of these sizes.
constexpr std::size_t MessagePartBuffer = 40;
constexpr std::size_t CaptionBuffer = 80;
// Used as a capacity, not a buffer size: all 81 bytes may hold text, while the buffers above give
// up one byte.
constexpr std::size_t MessageLength = 81;

// 0 means that there is no message to show, which is the answer for every code not listed.
int ReasonOf(int error) {
    switch (error) {
    case platform::SpoolerOutOfMemory:
        return resources::StrOutOfMemory;
    case platform::SpoolerOutOfDisk:
        return resources::StrOutOfDisk;
    case platform::SpoolerUserAbort:
        return resources::StrPrintAborted;
    case platform::SpoolerAppAbort:
        return resources::StrPrintCanceled;
    case platform::SpoolerError:
        return resources::StrPrintError;
    default:
        return 0;
    }
}

} // namespace

void Printer::ReportError(const Printout& printout) {
    const int reason = ReasonOf(error_);
    if (reason == 0) {
        return;
    }
    // An absent title goes in as an empty text, so the reason stays the second argument. The
    // pattern and the reason are each cut to 39 bytes, but the title only by the whole message's
    // limit, so a long title can push out what follows it.
    const std::string text = FormatText(
        LoadString(resources::StrNotPrinted, MessagePartBuffer),
        {TextOrEmpty(printout.Title()), LoadString(reason, MessagePartBuffer)}, MessageLength);
    const std::string caption = LoadString(resources::StrPrintErrorCaption, CaptionBuffer);
    platform::ShowMessage({nullptr, QString::fromUtf8(text), QString::fromUtf8(caption),
                           platform::MessageIcon::Stop});
}

} // namespace printing
