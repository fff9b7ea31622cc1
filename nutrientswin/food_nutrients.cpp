/*
 * Supplies the nutrients of a food beyond the three values the data file keeps. A lookup asks the
 * user database first and turns to the reference table when the database holds nothing, accepting
 * a shipped line if the food still has that line's values. As a follower of the food table, the
 * same object passes stored, replaced, renamed and deleted foods on to the database. It lives in a
 * named child of the main window, which is how later callers find it again. Database problems met
 * in lookups can be shown through the message functions here.
 */
#include "nutrientswin/food_nutrients.h"

#include "mainwin/main_window_face.h"
#include "platform/window/message_box.h"
#include "reference/portion_amounts.h"
#include "reference/reference_file.h"
#include "reference/serving_values.h"
#include "resources/diary_window_strings.h"
#include "resources/main_window_strings.h"
#include "userdb/daily_backup.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <charconv>

namespace nutrientswin {

namespace {

// The data file keeps these three itself; the database keeps the rest.
constexpr int Kcal = 208;
constexpr int Fat = 204;
constexpr int Cholesterol = 601;

constexpr const char* KeeperName = "gramwise-food-nutrients";

// The whole text must be one positive number: "1234" gives 1234, while "12a", "0", "-5", an empty
// text or one too large for 64 bits gives nothing.
std::optional<std::int64_t> Number(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value <= 0) {
        return std::nullopt;
    }
    return value;
}

// The source's per-100 g text of nutrient, empty when it gives none.
std::string_view Per100g(const reference::ReferenceFood& food,
                         const std::vector<reference::Nutrient>& nutrients, int nutrient) {
    // The two lists run in parallel, so a nutrient's position is also that of its amount; the
    // second bound covers a food with fewer amounts than there are nutrients.
    for (std::size_t i = 0; i < nutrients.size() && i < food.Per100g.size(); ++i) {
        if (nutrients[i].Number == nutrient && food.Per100g[i]) {
            return *food.Per100g[i];
        }
    }
    return {};
}

// Whether food's three values are those the shipped line's amount gives,
// worked out as the shipped data file's build works them out.
bool HoldsLineValues(const nutrition::FoodItem& food, const reference::ReferenceFood& source,
                     const std::vector<reference::Nutrient>& nutrients,
                     const reference::ShippedLine& line) {
    // One hundred grams is written as a measure whose single unit weighs 100 g, so both kinds of
    // portion go through the same calculation below.
    reference::ServingWeight weight{line.Count, "100", "1"};
    if (line.Seq != reference::Portion::HundredGrams) {
        const reference::HouseholdMeasure* measure = nullptr;
        for (const auto& each : source.Measures) {
            if (each.Seq == line.Seq) {
                measure = &each;
            }
        }
        // A line that names a measure its source food does not have cannot be worked out, and
        // counts as not matching.
        if (measure == nullptr) {
            return false;
        }
        weight = {line.Count, measure->Grams, measure->Amount};
    }
    const auto result = reference::ServingValuesFor({Per100g(source, nutrients, Kcal),
                                                     Per100g(source, nutrients, Fat),
                                                     Per100g(source, nutrients, Cholesterol)},
                                                    weight);
    if (!result.Values) {
        return false;
    }
    // Building a real food item puts the line's name and values into the form a food holds them
    // in, so the comparison below is like with like.
    const auto line3 = nutrition::FoodItem::Make(line.Name, result.Values->Calories,
                                                 result.Values->Fat, result.Values->Cholesterol);
    return line3.Name() == food.Name() && line3.Values() == food.Values();
}

} // namespace

// Gives nothing unless both the amounts and the weight of the portion can be worked out, so a
// result always carries its serving weight. The food number may still be empty, when its text is
// not a positive number.
std::optional<userdb::FoodExtras> ExtrasOfPortion(const reference::ReferenceFood& food,
                                                  const std::vector<reference::Nutrient>& nutrients,
                                                  const reference::Portion& portion) {
    const auto amounts = reference::PortionAmounts(food, nutrients, portion);
    const auto milligrams = reference::PortionMilligrams(food, portion);
    if (!amounts || !milligrams) {
        return std::nullopt;
    }
    userdb::FoodExtras extras;
    for (const reference::NutrientAmount& amount : *amounts) {
        const int number = amount.Of->Number;
        // An amount the source does not give is left unset here, which keeps "not known" apart
        // from a true zero. The three numbers the data file keeps are dropped, so that they are
        // not held in two places.
        if (amount.Thousandths && number != Kcal && number != Fat && number != Cholesterol) {
            extras.Set(number, amount.Thousandths);
        }
    }
    extras.ServingMilligrams = milligrams;
    extras.Ndb = Number(food.Ndb);
    return extras;
}

FoodNutrients::FoodNutrients(mainwin::FoodTable& table)
    : table_(&table), database_(table.DataFolder()),
      referencePath_(table.ProgramFiles() / reference::ReferenceFileName) {
    table_->Follow(*this);
}

FoodNutrients::~FoodNutrients() {
    // The table is a member of the main window, while this object belongs to one of the window's
    // children, which the base class deletes after the members are gone. The table can therefore
    // end first, and the pointer is then null and must not be used.
    if (table_ != nullptr) {
        table_->Unfollow(*this);
    }
}

void FoodNutrients::FoodTableEnding() {
    table_ = nullptr;
}

userdb::Answer<FoodValues> FoodNutrients::ValuesOf(const nutrition::FoodItem& food) {
    auto kept = database_.ExtrasOf(food);
    // A database that cannot answer ends the lookup with its problem. Falling through to the
    // shipped values would hide that the user may have stored others.
    if (!kept.Ok()) {
        return {{}, kept.Problem};
    }
    if (kept.Value) {
        return {{std::move(*kept.Value), ValuesFrom::UserDatabase}, std::nullopt};
    }
    if (auto shipped = ShippedValues(food)) {
        return {std::move(*shipped), std::nullopt};
    }
    // Neither source knows the food: the answer is empty but carries no problem, so callers have
    // to tell this case from a failure.
    return {};
}

std::optional<FoodValues> FoodNutrients::ShippedValues(const nutrition::FoodItem& food) {
    if (!referenceTried_) {
        // Set before the attempt, so a table that fails to open is not tried again for as long as
        // this object lives.
        referenceTried_ = true;
        // A missing or foreign reference table leaves shipped foods with
        // their three values only, as before it existed.
        reference_ = reference::ReferenceFile::Open(referencePath_).File;
    }
    if (!reference_) {
        return std::nullopt;
    }
    const auto line = reference_->ShippedLineNamed(food.Name());
    if (!line) {
        return std::nullopt;
    }
    const auto source = reference_->Food(line->Ndb);
    // The name alone is not enough: a user may have changed the food's values since, and the
    // shipped line's other nutrients would then belong to a different serving.
    if (!source || !HoldsLineValues(food, *source, reference_->Nutrients(), *line)) {
        return std::nullopt;
    }
    auto extras = ExtrasOfPortion(*source, reference_->Nutrients(), {line->Seq, line->Count});
    if (!extras) {
        return std::nullopt;
    }
    return FoodValues{std::move(*extras), ValuesFrom::ShippedLine};
}

userdb::Status FoodNutrients::SetValues(const nutrition::FoodItem& food,
                                        const userdb::FoodExtras& extras) {
    return database_.SetExtras(food, extras);
}

userdb::Status FoodNutrients::SetValues(std::span<const userdb::FoodWithExtras> foods) {
    return database_.SetExtras(foods);
}

void FoodNutrients::FoodStored(const nutrition::FoodItem& food) {
    Followed(database_.FoodStored(food));
}

// A replacement and a rename reach the database through the same call, which gets the food as it
// was and as it is now.
void FoodNutrients::FoodReplaced(const nutrition::FoodItem& before,
                                 const nutrition::FoodItem& food) {
    Followed(database_.FoodChanged(before, food));
}

void FoodNutrients::FoodRenamed(const nutrition::FoodItem& before,
                                const nutrition::FoodItem& food) {
    Followed(database_.FoodChanged(before, food));
}

void FoodNutrients::FoodDeleted(std::string_view name) {
    Followed(database_.FoodDeleted(name));
}

// Keeps the outcome of the latest change alone: a change that succeeds replaces the problem an
// earlier one left.
void FoodNutrients::Followed(userdb::Status status) {
    // Values that could not follow are found not known later (the database
    // checks the three values), never wrong: no box here.
    followProblem_ = std::move(status);
}

QString ProblemText(const std::string& what, const userdb::Problem& problem) {
    QString text =
        QString::fromStdString(what) + QLatin1Char(' ') + QString::fromStdString(problem.Message());
    // For these three kinds the text goes on to name the newest daily backup, or says that there
    // is none; other problems end with their own message.
    const bool neverWritten = problem.Kind == userdb::ProblemKind::Damaged ||
                              problem.Kind == userdb::ProblemKind::OtherProgram ||
                              problem.Kind == userdb::ProblemKind::Newer;
    if (neverWritten) {
        const auto backup = userdb::NewestDailyBackup(problem.File);
        text +=
            QStringLiteral("\n\n") + (backup ? QString::fromUtf8(resources::MsgDiaryNewestBackup)
                                                   .arg(QString::fromStdString(backup->string()))
                                             : QString::fromUtf8(resources::MsgDiaryNoBackup));
    }
    return text;
}

void TellProblem(QWidget* parent, const std::string& what, const userdb::Problem& problem) {
    platform::ShowMessage({parent, ProblemText(what, problem),
                           QString::fromLatin1(resources::ErrorCaption),
                           platform::MessageIcon::Exclamation});
}

namespace {

// Lives as long as the window, as its child, so NutrientsOf finds it.
class Keeper final : public QObject {
public:
    // The name is set during construction, so a search of the window's children finds the object
    // as soon as it exists.
    Keeper(QObject* parent, mainwin::FoodTable& table) : QObject(parent), nutrients(table) {
        setObjectName(QLatin1String(KeeperName));
    }
    FoodNutrients nutrients;
};

} // namespace

FoodNutrients& AttachNutrients(mainwin::MainWindowFace& window) {
    // Calling this again returns the object already made. A second one would follow the table too,
    // and each change would reach the database twice.
    if (FoodNutrients* made = NutrientsOf(window)) {
        return *made;
    }
    // The window's widget becomes the parent and deletes the keeper, so callers hold a plain
    // reference that must not outlive the window.
    return (new Keeper(&window.Widget(), window.Table()))->nutrients;
}

FoodNutrients* NutrientsOf(mainwin::MainWindowFace& window) {
    // Only AttachNutrients makes a child of this name.
    auto* keeper =
        window.Widget().findChild<QObject*>(QLatin1String(KeeperName), Qt::FindDirectChildrenOnly);
    // Keeper declares no meta-object of its own, so the search asks for a plain QObject by name,
    // and the cast rests on that name alone. Another direct child with this name would make it
    // wrong.
    return keeper != nullptr ? &static_cast<Keeper*>(keeper)->nutrients : nullptr;
}

} // namespace nutrientswin
