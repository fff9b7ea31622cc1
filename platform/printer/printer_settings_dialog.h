#pragma once

#include "platform/printer/printer_driver.h"

#include <QPageSize>
#include <QString>

#include <vector>

class QWidget;

namespace platform {

/// The drivers' own settings dialog: paper (one of papers, or the paper
/// settings already hold), orientation and number of copies, captioned
/// "<device> Settings". On OK the values shown are written into settings
/// and the answer is true; Cancel leaves settings as they were. Margins
/// are kept as they are.
/// Its controls are named "paper", "orientation" and "copies".
bool EditDriverSettings(QWidget* owner, const QString& device, const std::vector<QPageSize>& papers,
                        DriverSettings& settings);

} // namespace platform
