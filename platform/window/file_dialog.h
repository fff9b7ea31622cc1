#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace platform {

/// What a file name is asked for.
enum class FileDialogPurpose {
    /// Loading and storing through one dialog: a new name is accepted and an
    /// existing file is replaced without a question.
    OpenOrStore,
    /// Writing a new file: the dialog says Save, adds the extension to a name
    /// typed without one, and asks before an existing file is replaced.
    Save,
    /// Reading a file that is there: only an existing file can be chosen,
    /// and nothing is added to its name.
    Open,
};

/// Asks for a file name in the program's own file dialog (Qt's, not the
/// desktop's), with owner as parent, caption as title and one name filter
/// such as "*.mnu". The dialog accepts names of files that do not exist yet;
/// purpose says whether it asks before a file is replaced. It opens in the folder of
/// the last file chosen, at first in the current directory. A suggestion
/// fills in the name field: a bare name, or a path whose folder the dialog
/// opens in instead (as long as that folder is still there).
///
/// Returns the full path as chosen, with extension (".mnu") added when the
/// chosen name has none (not for Open); empty when the user cancels.
std::optional<QString> AskFileName(QWidget* owner, const QString& caption, const QString& filter,
                                   const QString& extension,
                                   FileDialogPurpose purpose = FileDialogPurpose::OpenOrStore,
                                   const QString& suggestion = QString());

/// Tests answer the next AskFileName here instead of on the screen: it
/// returns path (an empty path means Cancel), treated as a chosen name, and
/// shows nothing. Each answer is used once.
void SetNextFileName(const QString& path);

/// path with extension appended when its last part has no dot.
QString WithDefaultExtension(const QString& path, const QString& extension);

} // namespace platform
