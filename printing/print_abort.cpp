#include "printing/print_abort.h"

#include <QCoreApplication>

namespace printing {
namespace {

bool userAbort = false;

} // namespace

bool UserAbort() {
    return userAbort;
}

void SetUserAbort(bool abort) {
    userAbort = abort;
}

bool PrintAbortProc() {
    if (!userAbort) {
        QCoreApplication::processEvents();
    }
    return !userAbort;
}

} // namespace printing
