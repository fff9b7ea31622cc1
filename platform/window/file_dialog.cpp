#include "platform/window/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace platform {
namespace {

std::optional<QString>& NextAnswer() {
    static std::optional<QString> answer;
    return answer;
}

QString& LastFolder() {
    static QString folder;
    return folder;
}

} // namespace

QString WithDefaultExtension(const QString& path, const QString& extension) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot > slash) {
        return path;
    }
    return path + extension;
}

std::optional<QString> AskFileName(QWidget* owner, const QString& caption, const QString& filter,
                                   const QString& extension, FileDialogPurpose purpose,
                                   const QString& suggestion) {
    QString chosen;
    if (NextAnswer()) {
        chosen = *NextAnswer();
        NextAnswer().reset();
    } else {
        // The suggestion's folder, else that of the last choice, as long as
        // it is still there.
        const QFileInfo suggested(suggestion);
        QString folder = QDir(LastFolder()).exists() && !LastFolder().isEmpty()
                             ? LastFolder()
                             : QDir::currentPath();
        if (suggestion.contains(QLatin1Char('/')) && suggested.absoluteDir().exists()) {
            folder = suggested.absolutePath();
        }
        QFileDialog dialog(owner, caption, folder, filter);
        if (!suggestion.isEmpty()) {
            dialog.selectFile(suggested.fileName());
        }
        dialog.setFileMode(QFileDialog::AnyFile);
        if (purpose == FileDialogPurpose::Save) {
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            // Added before the dialog checks for an existing file, so the
            // question names the file that would really be replaced.
            dialog.setDefaultSuffix(extension.mid(extension.startsWith(QLatin1Char('.')) ? 1 : 0));
        } else if (purpose == FileDialogPurpose::Open) {
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setFileMode(QFileDialog::ExistingFile);
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
        } else {
            // The same dialog serves loading and storing, so a new name must
            // be accepted and an existing file is replaced without a question.
            dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
        }
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            chosen = dialog.selectedFiles().first();
        }
    }
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    if (purpose != FileDialogPurpose::Open) {
        chosen = WithDefaultExtension(chosen, extension);
    }
    LastFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

void SetNextFileName(const QString& path) {
    NextAnswer() = path;
}

} // namespace platform
