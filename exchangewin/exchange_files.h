#pragma once

// What the food and diary files' commands share: asking for a CSV file,
// the path as the file system takes it, and a message naming a file.

#include "platform/window/file_dialog.h"

#include <QString>

#include <filesystem>
#include <optional>

class QWidget;

namespace exchangewin {

/// The bytes of path, as the file system names the file.
std::filesystem::path FilePath(const QString& path);

/// Asks for a CSV file to open or to save (".csv" added to a name without
/// an extension), under caption; nothing when the user cancels.
std::optional<QString> AskCsvFile(QWidget& owner, const char* caption,
                                  platform::FileDialogPurpose purpose);

/// A message about the file at path, owned by owner: the text, then the
/// path on a line of its own, then the reason on one of its own when given.
void ReportFile(QWidget& owner, const QString& text, const QString& path,
                const QString& reason = {});

} // namespace exchangewin
