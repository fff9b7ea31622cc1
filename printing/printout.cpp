/*
 * Keeps the title by the copy rule and prints one page unless overridden.
 */
#include "printing/printout.h"

namespace printing {

Printout::Printout(std::string_view title) : title_(CopyText(title)) {}

Printout::~Printout() = default;

bool Printout::HasNextPage() {
    return false;
}

} // namespace printing
