/*
 * Turns a nutrient's number into the texts that show or speak it. The number is looked up in the
 * nutrient table for its name and unit, and in the goals passed in for its bounds, while the fixed
 * wording comes from the resource strings. The small helpers feed the public functions: the spoken
 * name and the goal text are built once and then set into the longer sentences and cell names.
 * Nothing is kept between calls, so they can be made in any order.
 */
#include "planner/picked_texts.h"

#include "nutrition/nutrient_table.h"
#include "resources/summary_nutrients_dialog.h"
#include "resources/week_summary_strings.h"

#include <QStringList>

#include <algorithm>

namespace planner {
namespace {

using namespace resources;

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A number that the table does not have is written as its own digits, so the caller gets a text to
// show in any case.
QString NameOf(int number) {
    const nutrition::NutrientDefinition* nutrient = nutrition::FindNutrient(number);
    return nutrient != nullptr ? Utf8(nutrient->Name) : QString::number(number);
}

QString UnitOf(int number) {
    const nutrition::NutrientDefinition* nutrient = nutrition::FindNutrient(number);
    return nutrient != nullptr ? Utf8(nutrient->Unit) : QString();
}

QString WithUnit(const QString& name, int number) {
    return name + QStringLiteral(" (") + UnitOf(number) + QLatin1Char(')');
}

// Null when the nutrient has no goal. The pointer leads into goals itself, so it is good only
// while that map stands unchanged.
const goals::NutrientGoal* GoalOf(int number, const goals::NutrientGoals& goals) {
    const auto found = goals.find(number);
    return found != goals.end() ? &found->second : nullptr;
}

} // namespace

QString PickedHeading(int number) {
    QString name = NameOf(number);
    // Only the first comma followed by a space breaks the name: in "Fiber, total dietary" it is at
    // 5, so left(5) gives "Fiber" and mid(7) "total dietary". Later commas stay in the second
    // line.
    const qsizetype comma = name.indexOf(QStringLiteral(", "));
    if (comma > 0) {
        name = name.left(comma) + QLatin1Char('\n') + name.mid(comma + 2);
    }
    return WithUnit(name, number);
}

QString PickedRowText(int number) {
    return WithUnit(NameOf(number), number);
}

QString PickedSpoken(int number) {
    QString name = NameOf(number);
    // Writing to the first character needs one to be there, so an empty name is passed through.
    if (!name.isEmpty()) {
        name[0] = name[0].toLower();
    }
    return name;
}

QString PickedLine(std::span<const int> picked, std::size_t named) {
    if (picked.empty()) {
        return QString::fromLatin1(SummaryNutrientsNonePicked);
    }
    // Semicolons between them: the source's names have commas of their own.
    QStringList names;
    // The default for named is far above any count, so min keeps the index inside picked.
    for (std::size_t i = 0; i < std::min(named, picked.size()); ++i) {
        names << PickedSpoken(picked[i]);
    }
    // With four picked and named at 1, one name is listed and the rest count is 4 - 1 = 3. With
    // named at 0 the count stands alone.
    if (named < picked.size()) {
        names << QString::fromLatin1(SummaryNutrientsMore).arg(picked.size() - named);
    }
    return QString::fromLatin1(SummaryNutrientsPickedLead) + names.join(QStringLiteral("; ")) +
           QLatin1Char('.');
}

QString NutrientGoalText(int number, const goals::NutrientGoal& goal) {
    // The bounds that are set choose the wording; with neither set there is no form and the answer
    // is empty, which callers take as no goal.
    const char* form = goal.Least && goal.Most ? GoalBetween
                       : goal.Least            ? GoalAtLeast
                       : goal.Most             ? GoalAtMost
                                               : nullptr;
    if (form == nullptr) {
        return {};
    }
    // A missing bound gives an empty text, which does no harm because the chosen form has no
    // marker for it.
    const auto bound = [number](const nutrition::NutrientAmount& value) {
        return value ? QString::fromStdString(goals::BoundText(number, *value)) : QString();
    };
    // Only the markers a form names are filled: arg() would otherwise take
    // the lowest one left for the next value.
    QString text = QString::fromLatin1(form);
    text.replace(QStringLiteral("%1"), bound(goal.Least));
    text.replace(QStringLiteral("%2"), bound(goal.Most));
    text.replace(QStringLiteral("%3"), UnitOf(number));
    return text;
}

QString MarkedCellText(const QString& shown, goals::GoalMark mark) {
    if (mark == goals::GoalMark::Under) {
        return shown + QLatin1Char(' ') + QString::fromUtf8(UnderMark);
    }
    if (mark == goals::GoalMark::Over) {
        return shown + QLatin1Char(' ') + QString::fromUtf8(OverMark);
    }
    return shown;
}

QString PickedCellText(const PickedValue& value) {
    return MarkedCellText(QString::fromStdString(value.Shown), value.Mark);
}

QString SpokenGoalMark(int number, goals::GoalMark mark, const goals::NutrientGoals& goals) {
    const goals::NutrientGoal* goal = GoalOf(number, goals);
    // The null check also guards the dereference below. Past this point a mark that is not Under
    // is Over.
    if (goal == nullptr || mark == goals::GoalMark::Within) {
        return {};
    }
    return QString::fromLatin1(mark == goals::GoalMark::Under ? SpokenUnderGoal : SpokenOverGoal)
        .arg(NutrientGoalText(number, *goal));
}

QString PickedCellName(const std::string& day, const PickedValue& value,
                       const goals::NutrientGoals& goals) {
    return QString::fromLatin1(day.c_str()) + QLatin1Char(' ') + PickedSpoken(value.Nutrient) +
           QLatin1Char(' ') + QString::fromStdString(value.Shown) + QLatin1Char(' ') +
           UnitOf(value.Nutrient) + SpokenGoalMark(value.Nutrient, value.Mark, goals);
}

QString PickedGoalsSentence(std::span<const int> picked, const goals::NutrientGoals& goals) {
    if (picked.empty()) {
        return {};
    }
    QStringList parts;
    for (const int number : picked) {
        const goals::NutrientGoal* goal = GoalOf(number, goals);
        // A goal without bounds gives an empty text too, so it is worded just like a nutrient that
        // has no goal at all.
        const QString text = goal != nullptr ? NutrientGoalText(number, *goal) : QString();
        parts << (text.isEmpty() ? QString::fromLatin1(PickedNoGoal).arg(PickedSpoken(number))
                                 : PickedSpoken(number) + QLatin1Char(' ') + text);
    }
    return QString::fromLatin1(PickedGoalsLead) + parts.join(QStringLiteral("; ")) +
           QLatin1Char('.');
}

} // namespace planner
