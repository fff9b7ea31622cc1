/*
 * Handles waiting events, then reads the flag again because they may have set it.
 */
#include "printing/print_abort.h"

#include <QCoreApplication>

namespace printing {

bool PrintAbort::Proc() {
    if (!userAbort_) {
        QCoreApplication::processEvents();
    }
    return !userAbort_;
}

} // namespace printing
