#pragma once

// The system's libcups, opened when printing is first used rather than
// linked, so that a program start that never prints does not pay for it and
// the libraries it pulls in (TLS, Kerberos, Avahi).

#include <cups/cups.h>

namespace platform {

// Every libcups entry point the printer devices call, once each.
#define GRAMWISE_CUPS_ENTRY_POINTS(X)                                                              \
    X(cupsAddOption)                                                                               \
    X(cupsCancelDestJob)                                                                           \
    X(cupsCopyDestInfo)                                                                            \
    X(cupsCreateDestJob)                                                                           \
    X(cupsDoRequest)                                                                               \
    X(cupsEncryption)                                                                              \
    X(cupsFindDestDefault)                                                                         \
    X(cupsFinishDestDocument)                                                                      \
    X(cupsFreeDestInfo)                                                                            \
    X(cupsFreeDests)                                                                               \
    X(cupsFreeOptions)                                                                             \
    X(cupsGetDestMediaByIndex)                                                                     \
    X(cupsGetDestMediaByName)                                                                      \
    X(cupsGetDestMediaCount)                                                                       \
    X(cupsGetDestMediaDefault)                                                                     \
    X(cupsGetDests2)                                                                               \
    X(cupsGetNamedDest)                                                                            \
    X(cupsGetOption)                                                                               \
    X(cupsServer)                                                                                  \
    X(cupsStartDestDocument)                                                                       \
    X(cupsUser)                                                                                    \
    X(cupsWriteRequestData)                                                                        \
    X(httpClose)                                                                                   \
    X(httpConnect2)                                                                                \
    X(ippAddInteger)                                                                               \
    X(ippAddString)                                                                                \
    X(ippAttributeString)                                                                          \
    X(ippDelete)                                                                                   \
    X(ippFindAttribute)                                                                            \
    X(ippGetInteger)                                                                               \
    X(ippNewRequest)                                                                               \
    X(ippPort)                                                                                     \
    X(pwgMediaForLegacy)                                                                           \
    X(pwgMediaForPWG)                                                                              \
    X(pwgMediaForSize)

/// The entry points, each with the exact type libcups declares for it.
struct CupsLibrary {
#define GRAMWISE_CUPS_MEMBER(name) decltype(&::name) name = nullptr;
    GRAMWISE_CUPS_ENTRY_POINTS(GRAMWISE_CUPS_MEMBER)
#undef GRAMWISE_CUPS_MEMBER
};

/// Opens libcups on the first call and keeps it open; false when the system
/// has no libcups or it lacks one of the entry points, which the callers
/// treat as a driver module that does not load (no CUPS printers).
bool CupsLoaded();

/// The opened library. Call only after CupsLoaded() answered true.
const CupsLibrary& Cups();

} // namespace platform
