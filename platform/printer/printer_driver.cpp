/*
 * Defines both printer interfaces' virtual destructors, for deletion through base pointers.
 */
#include "platform/printer/printer_driver.h"

namespace platform {

DeviceContext::~DeviceContext() = default;
PrinterDriver::~PrinterDriver() = default;

} // namespace platform
