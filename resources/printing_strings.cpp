/*
 * Maps the numbers of the printing texts to their strings through a constant table and a linear
 * search.
 */
#include "resources/printing_strings.h"

namespace resources {
namespace {

struct StringResource {
    int Id;
    const char* Text;
};

// In StrNotPrinted the first %s takes the document's title and the second the reason, as in
// "'Menu' not printed. Out of memory."
constexpr StringResource PrintingStrings[] = {
    {StrPrinterOn, " on "},
    {StrNotPrinted, "'%s' not printed. %s."},
    {StrOutOfMemory, "Out of memory"},
    {StrOutOfDisk, "Out of disk space"},
    {StrPrintCanceled, "Printing canceled."},
    {StrPrintAborted, "Printing aborted in Print Manager."},
    {StrPrintError, "Error encountered during print."},
    {StrPrintErrorCaption, "Print Error"},
};

} // namespace

// The returned text belongs to the static table; a number without a row gives null, so check it
// before use.
const char* PrintingText(int id) {
    for (const StringResource& row : PrintingStrings) {
        if (row.Id == id) {
            return row.Text;
        }
    }
    return nullptr;
}

} // namespace resources
