#pragma once

#include "platform/desktop/desktop_menu.h"
#include "resources/icon.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

namespace platform_test {

/// Menu folders inside a fresh temporary folder, gone after the test.
struct TemporaryMenuFolders {
    QTemporaryDir Root;
    platform::MenuFolders Folders{Root.path() + "/data", Root.path() + "/config"};

    /// A menu in these folders with the program's icon.
    platform::DesktopMenu Menu() const {
        return platform::DesktopMenu(Folders, QImage(resources::ProgramIcon));
    }

    /// Puts a regular file where path should be a folder, so that nothing
    /// can be written below it (even by root).
    void BlockFolder(const QString& path) const {
        QDir(path).removeRecursively();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
    }

    /// Every file under the temporary folder, as paths relative to it.
    QStringList Files() const {
        QStringList files;
        QDirIterator it(Root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            files.append(QDir(Root.path()).relativeFilePath(it.next()));
        }
        files.sort();
        return files;
    }
};

/// What desktop-file-validate says about a file: empty when it is accepted
/// without an error or a warning, else its output (or why it could not run).
/// Hints are left out: a launcher that lives only in its own menu folder has
/// no main category by design, which draws one.
inline QString ValidatorComplaints(const QString& path) {
    QProcess validator;
    validator.start("desktop-file-validate", {"--no-hints", path});
    if (!validator.waitForFinished(30000)) {
        return "desktop-file-validate did not run: " + validator.errorString();
    }
    const QString output =
        QString::fromUtf8(validator.readAllStandardOutput() + validator.readAllStandardError());
    if (validator.exitStatus() != QProcess::NormalExit || validator.exitCode() != 0) {
        return output.isEmpty() ? QStringLiteral("failed without a word") : output;
    }
    return output.trimmed();
}

} // namespace platform_test

/// Lets test failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
