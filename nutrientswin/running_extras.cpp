#include "nutrientswin/running_extras.h"

#include "mainwin/main_window_face.h"
#include "nutrientswin/food_nutrients.h"

#include <QObject>
#include <QWidget>

#include <filesystem>
#include <system_error>

namespace nutrientswin {

RunningExtras::RunningExtras(mainwin::FoodTable& table, FoodNutrients& nutrients,
                             const nutrition::NutrientValues& fileTotals)
    : table_(&table), nutrients_(nutrients), fileTotals_(fileTotals) {
    table_->Follow(*this);
}

RunningExtras::~RunningExtras() {
    if (table_ != nullptr) {
        table_->Unfollow(*this);
    }
}

void RunningExtras::FoodTableEnding() {
    table_ = nullptr;
}

void RunningExtras::Added(const nutrition::FoodItem& food) {
    Count(food, 1);
}

void RunningExtras::Subtracted(const nutrition::FoodItem& food) {
    Count(food, -1);
}

void RunningExtras::Cleared() {
    // Clear needs nothing of what was kept: the totals are known again.
    extras_.Clear();
    loaded_ = true;
    problem_.reset();
}

void RunningExtras::Count(const nutrition::FoodItem& food, int sign) {
    userdb::ExtraTotals& extras = Loaded();
    if (!extras.Known()) {
        return;
    }
    const userdb::Answer<FoodValues> values = nutrients_.ValuesOf(food);
    if (!values.Ok()) {
        // A food whose values cannot be read cannot be counted either way.
        extras = userdb::ExtraTotals::NotKnown();
        problem_ = values.Problem;
        return;
    }
    if (sign > 0) {
        extras.Add(values.Value.Extras);
    } else {
        extras.Subtract(values.Value.Extras);
    }
}

userdb::Answer<userdb::ExtraTotals> RunningExtras::Current() {
    if (!loaded_) {
        userdb::Answer<userdb::ExtraTotals> kept = nutrients_.Database().TotalsFor(fileTotals_);
        if (!kept.Ok()) {
            return kept;
        }
        extras_ = std::move(kept.Value);
        loaded_ = true;
    }
    return {extras_, problem_};
}

userdb::ExtraTotals& RunningExtras::Loaded() {
    if (!loaded_) {
        const userdb::Answer<userdb::ExtraTotals> kept = Current();
        if (!kept.Ok()) {
            extras_ = userdb::ExtraTotals::NotKnown();
            loaded_ = true;
            problem_ = kept.Problem;
        }
    }
    return extras_;
}

void RunningExtras::DataFileWritten(const nutrition::NutrientValues& totals) {
    // Never used, the extras kept still go with the totals written: the
    // database is left unopened.
    if (!loaded_) {
        return;
    }
    // Totals that know nothing beyond the data file's three make no file:
    // without one they read back as not known, which says as much.
    std::error_code unseen;
    if (extras_.Known() && extras_.Nutrients().empty() &&
        !std::filesystem::exists(nutrients_.Database().File(), unseen)) {
        return;
    }
    // A failure leaves the database's extras with older totals, so that they
    // are found not known at the next start rather than wrong.
    (void)nutrients_.Database().DataFileWritten(totals, extras_);
}

namespace {

constexpr const char* ExtrasName = "gramwise-running-extras";

// Lives as long as the window, as its child.
class ExtrasHolder final : public QObject {
public:
    ExtrasHolder(QObject* parent, mainwin::FoodTable& table, FoodNutrients& nutrients,
                 const nutrition::NutrientValues& fileTotals)
        : QObject(parent), extras(table, nutrients, fileTotals) {
        setObjectName(QLatin1String(ExtrasName));
    }
    RunningExtras extras;
};

} // namespace

RunningExtras& AttachRunningExtras(mainwin::MainWindowFace& window, FoodNutrients& nutrients,
                                   const nutrition::NutrientValues& fileTotals) {
    // Only this function makes a child of this name.
    auto* held = static_cast<ExtrasHolder*>(
        window.Widget().findChild<QObject*>(QLatin1String(ExtrasName), Qt::FindDirectChildrenOnly));
    if (held == nullptr) {
        held = new ExtrasHolder(&window.Widget(), window.Table(), nutrients, fileTotals);
    }
    RunningExtras& extras = held->extras;
    window.SetTotalsChanged(
        [&extras](mainwin::TotalsChange change, const nutrition::FoodItem* food) {
            switch (change) {
            case mainwin::TotalsChange::Added:
                extras.Added(*food);
                break;
            case mainwin::TotalsChange::Subtracted:
                extras.Subtracted(*food);
                break;
            case mainwin::TotalsChange::Cleared:
                extras.Cleared();
                break;
            }
        });
    return extras;
}

} // namespace nutrientswin
