#include "goalstore/goals_store.h"

#include "nutrition/file_io.h"
#include "resources/week_summary_strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include <sys/stat.h>

namespace goalstore {
namespace {

constexpr std::string_view Group = "[Goals]";

std::filesystem::path FilePathOf(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// An environment variable that names a folder: only an absolute path does.
QString AbsoluteFolder(const char* variable) {
    const QByteArray value = qgetenv(variable);
    return value.startsWith('/') ? QFile::decodeName(value) : QString();
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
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
    // A byte past the largest file tells one that is larger; the reader opens
    // only a plain file, without waiting on a pipe.
    const auto bytes = path.isEmpty()
                           ? std::nullopt
                           : nutrition::ReadFileHead(FilePathOf(path), MaxGoalsFileSize + 1);
    if (!bytes || bytes->size() > MaxGoalsFileSize) {
        return goals;
    }
    // The settings file's own form: "[Goals]", then a "Key=value" line for
    // each goal; lines of other groups and of other keys are passed over.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    bool inGroup = false;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.starts_with('[')) {
            inGroup = line == Group;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inGroup || equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = Trimmed(line.substr(0, equals));
        for (const goals::GoalField& field : goals::GoalFields) {
            if (key != field.Key) {
                continue;
            }
            if (const std::optional<int> value = goals::ReadGoal(field, line.substr(equals + 1))) {
                goals.*field.Value = *value;
            }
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
    // A save never opens what it replaces; it would still refuse a pipe or
    // a device, but say that no file could be made, which is not so.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        return {NotKept(path, resources::MsgGoalsNotAFile)};
    }
    std::string text(Group);
    text += '\n';
    for (const goals::GoalField& field : goals::GoalFields) {
        text += std::string(field.Key) + '=' + std::to_string(goals.*field.Value) + '\n';
    }
    const nutrition::SaveError error = nutrition::SaveFileSafely(
        FilePathOf(path),
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (error != nutrition::SaveError::None) {
        return {NotKept(path, nutrition::Describe(error).c_str())};
    }
    return {};
}

void RemoveGoalsLeftovers(const QString& path) {
    if (!path.isEmpty()) {
        nutrition::RemoveLeftoverTemporaries(FilePathOf(path));
    }
}

} // namespace goalstore
