#include "planner/goals_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace planner {
namespace {

constexpr const char* Group = "Goals";

QString KeyOf(const GoalField& field) {
    return QString::fromLatin1(field.Key.data(), static_cast<qsizetype>(field.Key.size()));
}

} // namespace

QString GoalsFilePath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty()) {
        base = QDir::homePath() + QStringLiteral("/.config");
    }
    return base + QStringLiteral("/gramwise/goals.conf");
}

DailyGoals LoadGoals(const QString& path) {
    DailyGoals goals;
    // Only a regular file is read: a pipe or a device in its place would
    // block the program. QSettings reads nothing from a file it cannot
    // open; every value then falls back to its default below.
    if (!QFileInfo(path).isFile()) {
        return goals;
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QString::fromLatin1(Group));
    for (const GoalField& field : GoalFields) {
        const QString text = settings.value(KeyOf(field)).toString();
        if (const std::optional<int> value = ReadGoal(field, text.toLatin1().toStdString())) {
            goals.*field.Value = *value;
        }
    }
    return goals;
}

bool SaveGoals(const DailyGoals& goals, const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QString::fromLatin1(Group));
    for (const GoalField& field : GoalFields) {
        settings.setValue(KeyOf(field), goals.*field.Value);
    }
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace planner
