#include "goalstore/goals_store.h"

#include "nutrition/environment_folder.h"
#include "nutrition/file_io.h"
#include "resources/week_summary_strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QUuid>

#include <cstdio>
#include <optional>
#include <string>

#include <sys/stat.h>

namespace goalstore {
namespace {

constexpr const char* Group = "Goals";

QString KeyOf(const goals::GoalField& field) {
    return QString::fromLatin1(field.Key.data(), static_cast<qsizetype>(field.Key.size()));
}

// An environment variable's folder as Qt names files.
QString AbsoluteFolder(const char* variable) {
    return QFile::decodeName(nutrition::EnvironmentFolder(variable).c_str());
}

// The size of the plain file at path (a link followed), or nothing when
// the name stands for no file or for a folder, a pipe or a device.
std::optional<std::uintmax_t> SizeOfPlainFile(const QString& path) {
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0 ||
        !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return static_cast<std::uintmax_t>(status.st_size);
}

// A name in path's folder of the kind the safe writer uses, so that what an
// interrupted save leaves is cleaned at the next start.
QString TemporaryNameBeside(const QString& path) {
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') +
           QUuid::createUuid().toString(QUuid::Id128).left(6);
}

QString NotKept(const QString& path, const char* reason) {
    return QString::fromLatin1(resources::MsgCannotKeepGoals) + QLatin1Char('\n') + path +
           QLatin1Char('\n') + QString::fromLatin1(reason);
}

} // namespace

QString GoalsFilePath() {
    QString base = AbsoluteFolder("XDG_CONFIG_HOME");
    if (base.isEmpty()) {
        const QString home = AbsoluteFolder("HOME");
        if (home.isEmpty()) {
            return {};
        }
        base = home + QStringLiteral("/.config");
    }
    return base + QStringLiteral("/gramwise/goals.conf");
}

goals::DailyGoals LoadGoals(const QString& path) {
    goals::DailyGoals goals;
    // Only a plain file of a settings file's size is handed to QSettings,
    // which would open a pipe and wait on it, and read a file of any size
    // whole. A file that is none gives the defaults.
    if (SizeOfPlainFile(path).value_or(MaxGoalsFileSize + 1) > MaxGoalsFileSize) {
        return goals;
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QString::fromLatin1(Group));
    for (const goals::GoalField& field : goals::GoalFields) {
        const QString text = settings.value(KeyOf(field)).toString();
        if (const std::optional<int> value =
                goals::ReadGoal(field, text.toLatin1().toStdString())) {
            goals.*field.Value = *value;
        }
    }
    return goals;
}

GoalsKept SaveGoals(const goals::DailyGoals& goals, const QString& path) {
    if (path.isEmpty()) {
        return {QString::fromLatin1(resources::MsgGoalsNoConfigHome)};
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return {NotKept(path, resources::MsgGoalsFolderNotMade)};
    }
    // QSettings opens what it replaces, to keep the keys it holds: a pipe,
    // a device or a folder by that name is refused before it could block.
    const bool exists = QFileInfo(path).exists() || QFileInfo(path).isSymLink();
    const std::optional<std::uintmax_t> size = SizeOfPlainFile(path);
    if (exists && !size) {
        return {NotKept(path, resources::MsgGoalsNotAFile)};
    }
    // A file too large to be settings holds nothing to keep, and QSettings
    // would read it whole: the goals go to a new file that then replaces it.
    const bool replaceWhole = size && *size > MaxGoalsFileSize;
    const QString written = replaceWhole ? TemporaryNameBeside(path) : path;
    {
        QSettings settings(written, QSettings::IniFormat);
        settings.beginGroup(QString::fromLatin1(Group));
        for (const goals::GoalField& field : goals::GoalFields) {
            settings.setValue(KeyOf(field), goals.*field.Value);
        }
        settings.endGroup();
        settings.sync();
        // A file that held no settings is read with a format error and then
        // replaced all the same: only a failed write means nothing was kept.
        if (settings.status() == QSettings::AccessError) {
            if (replaceWhole) {
                QFile::remove(written);
            }
            return {NotKept(path, resources::MsgGoalsNotWritten)};
        }
    }
    if (replaceWhole && std::rename(QFile::encodeName(written).constData(),
                                    QFile::encodeName(path).constData()) != 0) {
        QFile::remove(written);
        return {NotKept(path, resources::MsgGoalsNotWritten)};
    }
    return {};
}

void RemoveGoalsLeftovers(const QString& path) {
    if (!path.isEmpty()) {
        nutrition::RemoveLeftoverTemporaries(QFile::encodeName(path).toStdString());
    }
}

} // namespace goalstore
