#include "goalstore/goals_store.h"

#include "nutrition/blanks.h"
#include "nutrition/environment_folder.h"
#include "nutrition/file_io.h"
#include "nutrition/nutrient_table.h"
#include "nutrition/nutrients.h"
#include "resources/summary_nutrients_dialog.h"
#include "resources/week_summary_strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <sys/stat.h>

namespace goalstore {
namespace {

constexpr const char* Group = "Goals";
// The nutrients the Week Summary shows beside its four, by number.
constexpr const char* SummaryNutrientsKey = "WeekSummary/Nutrients";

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

// What a message says was not kept: its lead before the file's path, and the
// whole message when there is no folder for the file.
struct KeptWhat {
    const char* Lead;
    const char* NoFolder;
};
constexpr KeptWhat Goals{resources::MsgCannotKeepGoals, resources::MsgGoalsNoConfigHome};
constexpr KeptWhat SummaryNutrients{resources::MsgCannotKeepSummaryNutrients,
                                    resources::MsgSummaryNutrientsNoConfigHome};

QString NotKept(const KeptWhat& what, const QString& path, const char* reason) {
    return QString::fromLatin1(what.Lead) + QLatin1Char('\n') + path + QLatin1Char('\n') +
           QString::fromLatin1(reason);
}

// Whether path is a plain file of a settings file's size: only such a file
// is handed to QSettings, which would open a pipe and wait on it, and read a
// file of any size whole. A file that is none reads as holding nothing.
bool IsReadableSettings(const QString& path) {
    return SizeOfPlainFile(path).value_or(MaxGoalsFileSize + 1) <= MaxGoalsFileSize;
}

// Writes the settings file at path with write (QSettings' INI form, other
// keys kept), making its folder when needed and replacing the file only once
// the new one is whole.
GoalsKept KeepSettings(const KeptWhat& what, const QString& path,
                       const std::function<void(QSettings&)>& write) {
    if (path.isEmpty()) {
        return {QString::fromLatin1(what.NoFolder)};
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return {NotKept(what, path, resources::MsgGoalsFolderNotMade)};
    }
    // QSettings opens what it replaces, to keep the keys it holds: a pipe,
    // a device or a folder by that name is refused before it could block.
    const bool exists = QFileInfo(path).exists() || QFileInfo(path).isSymLink();
    const std::optional<std::uintmax_t> size = SizeOfPlainFile(path);
    if (exists && !size) {
        return {NotKept(what, path, resources::MsgGoalsNotAFile)};
    }
    // A file too large to be settings holds nothing to keep, and QSettings
    // would read it whole: the settings go to a new file that then replaces it.
    const bool replaceWhole = size && *size > MaxGoalsFileSize;
    const QString written = replaceWhole ? TemporaryNameBeside(path) : path;
    {
        QSettings settings(written, QSettings::IniFormat);
        write(settings);
        settings.sync();
        // A file that held no settings is read with a format error and then
        // replaced all the same: only a failed write means nothing was kept.
        if (settings.status() == QSettings::AccessError) {
            if (replaceWhole) {
                QFile::remove(written);
            }
            return {NotKept(what, path, resources::MsgGoalsNotWritten)};
        }
    }
    if (replaceWhole && std::rename(QFile::encodeName(written).constData(),
                                    QFile::encodeName(path).constData()) != 0) {
        QFile::remove(written);
        return {NotKept(what, path, resources::MsgGoalsNotWritten)};
    }
    return {};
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
    if (!IsReadableSettings(path)) {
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
    return KeepSettings(Goals, path, [&goals](QSettings& settings) {
        settings.beginGroup(QString::fromLatin1(Group));
        for (const goals::GoalField& field : goals::GoalFields) {
            settings.setValue(KeyOf(field), goals.*field.Value);
        }
        WriteNutrientGoals(settings, goals.Nutrients);
        settings.endGroup();
    });
}

std::vector<int> LoadSummaryNutrients(const QString& path) {
    if (!IsReadableSettings(path)) {
        return {};
    }
    const QSettings settings(path, QSettings::IniFormat);
    // Written by hand as 203,291 the value reads as a list, written by the
    // program as one quoted text: either is a list of numbers.
    const QVariant value = settings.value(QString::fromLatin1(SummaryNutrientsKey));
    QStringList parts = value.toStringList();
    if (value.typeId() == QMetaType::QString) {
        parts = value.toString().split(QLatin1Char(','));
    }
    std::set<int> picked;
    for (const QString& part : parts) {
        bool isNumber = false;
        const int number = part.trimmed().toInt(&isNumber);
        if (isNumber && IsSummaryNutrient(number)) {
            picked.insert(number);
        }
    }
    std::vector<int> inOrder;
    for (const nutrition::NutrientDefinition& nutrient : nutrition::AllNutrients) {
        if (picked.count(nutrient.Number) != 0) {
            inOrder.push_back(nutrient.Number);
        }
    }
    return inOrder;
}

GoalsKept SaveSummaryNutrients(const std::vector<int>& numbers, const QString& path) {
    QStringList parts;
    for (const int number : numbers) {
        parts << QString::number(number);
    }
    return KeepSettings(SummaryNutrients, path, [&parts](QSettings& settings) {
        settings.setValue(QString::fromLatin1(SummaryNutrientsKey), parts.join(QLatin1Char(',')));
    });
}

bool IsSummaryNutrient(int number) {
    const nutrition::NutrientDefinition* nutrient = nutrition::FindNutrient(number);
    return nutrient != nullptr &&
           nutrition::KeepingOf(*nutrient) == nutrition::NutrientKeeping::UserDatabase;
}

void RemoveGoalsLeftovers(const QString& path) {
    if (!path.isEmpty()) {
        nutrition::RemoveLeftoverTemporaries(QFile::encodeName(path).toStdString());
    }
}

namespace {

// The goals in use, for the one settings file they were given for; asked
// and given on the GUI thread only, as every window is.
struct InUse {
    QString Path;
    goals::DailyGoals Goals;
};
std::optional<InUse>& GoalsGiven() {
    static std::optional<InUse> given;
    return given;
}

} // namespace

goals::DailyGoals GoalsInUse(const QString& path) {
    const std::optional<InUse>& given = GoalsGiven();
    return given && given->Path == path ? given->Goals : LoadGoals(path);
}

void UseGoals(const goals::DailyGoals& goals, const QString& path) {
    GoalsGiven() = InUse{path, goals};
}

} // namespace goalstore
