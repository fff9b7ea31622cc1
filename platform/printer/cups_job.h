#pragma once

#include "platform/printer/printer_driver.h"

#include <QString>

#include <functional>
#include <string>

namespace platform {

/// Sends the PDF at pdf to the CUPS destination device (its profile name)
/// as one job named title, with the settings' copies and media. goOn is
/// asked between the chunks sent and, every few hundredths of a second,
/// while the job is spooled: until CUPS has printed it, or holds it (a
/// stopped queue, a held job) for later.
///
/// Answers 1 when the job went through or waits in CUPS; SpoolerAppAbort
/// when goOn said stop (the job is then cancelled in CUPS); SpoolerUserAbort
/// when the job was cancelled, aborted or stopped in CUPS; SpoolerError when
/// the destination is unknown, the scheduler does not answer or refuses the
/// job, or the PDF cannot be read.
int SubmitPdfJob(const std::string& device, const QString& pdf, const std::string& title,
                 const DriverSettings& settings, const std::function<bool()>& goOn);

} // namespace platform
