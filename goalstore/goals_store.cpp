#include "goalstore/goals_store.h"

#include "nutrition/blanks.h"
#include "nutrition/environment_folder.h"
#include "nutrition/file_io.h"
#include "nutrition/nutrient_table.h"
#include "resources/week_summary_strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QUuid>
#include <QVariant>

#include <cstdio>
#include <map>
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

// The goals file's key for one bound of a nutrient: "Least/203".
QString BoundKey(const char* side, int number) {
    return QString::fromLatin1(side) + QLatin1Char('/') + QString::number(number);
}

constexpr const char* LeastKey = "Least";
constexpr const char* MostKey = "Most";

// Reads one bound over its default: a key that is missing keeps the
// default, an empty one is a goal the user cleared, and one that is not a
// bound (a list, which QSettings makes of "1,300", or any bad text) is
// ignored alone.
void ReadBoundKey(const QSettings& settings, const QString& key, int number,
                  nutrition::NutrientAmount& bound) {
    if (!settings.contains(key)) {
        return;
    }
    const QVariant value = settings.value(key);
    if (value.typeId() != QMetaType::QString) {
        return;
    }
    const std::string text = value.toString().toStdString();
    if (nutrition::Trim(text).empty()) {
        bound.reset();
    } else if (const std::optional<nutrition::Thousandths> read = goals::ReadBound(number, text)) {
        bound = *read;
    }
}

void ReadNutrientGoals(const QSettings& settings, goals::NutrientGoals& goals) {
    for (const nutrition::NutrientDefinition& nutrient : nutrition::AllNutrients) {
        goals::NutrientGoal goal;
        if (const auto found = goals.find(nutrient.Number); found != goals.end()) {
            goal = found->second;
        }
        ReadBoundKey(settings, BoundKey(LeastKey, nutrient.Number), nutrient.Number, goal.Least);
        ReadBoundKey(settings, BoundKey(MostKey, nutrient.Number), nutrient.Number, goal.Most);
        if (goal == goals::NutrientGoal{}) {
            goals.erase(nutrient.Number);
        } else {
            goals[nutrient.Number] = goal;
        }
    }
}

// Writes one bound as it differs from the default: no key for the
// default itself (a file of goals never changed keeps its three keys
// alone), its exact value for another, and an empty value for a default the
// user cleared, so that it does not come back.
void WriteBound(QSettings& settings, const QString& key, nutrition::NutrientAmount bound,
                nutrition::NutrientAmount byDefault) {
    if (bound == byDefault) {
        settings.remove(key);
    } else if (bound) {
        settings.setValue(key, QString::fromStdString(nutrition::ThousandthsText(*bound)));
    } else {
        settings.setValue(key, QString());
    }
}

void WriteNutrientGoals(QSettings& settings, const goals::NutrientGoals& goals) {
    const goals::NutrientGoals defaults = goals::LabelDailyValues();
    for (const nutrition::NutrientDefinition& nutrient : nutrition::AllNutrients) {
        const auto goal = goals.find(nutrient.Number);
        const auto byDefault = defaults.find(nutrient.Number);
        const goals::NutrientGoal given =
            goal != goals.end() ? goal->second : goals::NutrientGoal{};
        const goals::NutrientGoal standing =
            byDefault != defaults.end() ? byDefault->second : goals::NutrientGoal{};
        WriteBound(settings, BoundKey(LeastKey, nutrient.Number), given.Least, standing.Least);
        WriteBound(settings, BoundKey(MostKey, nutrient.Number), given.Most, standing.Most);
    }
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
    ReadNutrientGoals(settings, goals.Nutrients);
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
        WriteNutrientGoals(settings, goals.Nutrients);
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
