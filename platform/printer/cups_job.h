#pragma once

#include "platform/printer/printer_driver.h"

#include <QString>

#include <functional>
#include <string>

namespace platform {

/// Sends the PDF at pdf to the CUPS destination device (its profile name)
/// as one job named title, with the settings' copies and media. goOn is
/// asked between the chunks sent; the job's part ends once the scheduler
/// has accepted the whole document (spooled), whatever CUPS then does with
/// it (prints it, holds it on a stopped queue, retries an offline printer).
///
/// Answers 1 when the document was spooled; SpoolerAppAbort when goOn said
/// stop while it was being sent (the job is then cancelled in CUPS);
/// SpoolerUserAbort when CUPS cancelled or aborted the job while its
/// document was being sent; SpoolerError when the destination is unknown,
/// the scheduler does not answer or refuses the job, or the PDF cannot be
/// read.
int SubmitPdfJob(const std::string& device, const QString& pdf, const std::string& title,
                 const DriverSettings& settings, const std::function<bool()>& goOn);

} // namespace platform
