#pragma once

// Every value of a food, for every window that shows or takes them: the
// user's database (opened on first need, never at start) kept in step with
// the food table, and, for a shipped food the user has not changed, the
// reference table's values for its line.

#include "mainwin/food_table.h"
#include "userdb/database_problem.h"
#include "userdb/food_extras.h"
#include "userdb/user_database.h"

#include "nutrition/food_item.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QString;
class QWidget;

namespace mainwin {
class MainWindowFace;
}

namespace reference {
class ReferenceFile;
struct ReferenceFood;
struct Nutrient;
struct Portion;
} // namespace reference

namespace nutrientswin {

/// Where a food's values were found.
enum class ValuesFrom {
    /// Neither the user's database nor the reference knows the food: every
    /// value beyond the three is not known.
    Nothing,
    /// The user's database (the user's word, empty extras included).
    UserDatabase,
    /// The reference table's line for a shipped food whose name and three
    /// values are still its line's.
    ShippedLine,
};

/// Every value of one food beyond its three.
struct FoodValues {
    userdb::FoodExtras Extras;
    ValuesFrom From = ValuesFrom::Nothing;
};

/// The run's keeper of every food's values. It owns the user's database and
/// follows the food table (stored, changed, deleted); nothing here opens a
/// file before it is needed. No call shows a box: each gives its problem to
/// the command that needs the value, which tells the user (TellProblem).
class FoodNutrients final : public mainwin::FoodTableFollower {
public:
    /// Follows table from now on; files are found in table's data folder
    /// (gramwise.db) and program files (reference.db).
    explicit FoodNutrients(mainwin::FoodTable& table);
    ~FoodNutrients();
    FoodNutrients(const FoodNutrients&) = delete;
    FoodNutrients& operator=(const FoodNutrients&) = delete;

    /// Every value of food: the database's; else, for a shipped food whose
    /// name and three values equal its line's, the reference's values for
    /// that line's amount with its serving weight and number; else nothing
    /// known. A database that cannot be read is a problem (the reference is
    /// not asked then: the database may hold the user's word).
    userdb::Answer<FoodValues> ValuesOf(const nutrition::FoodItem& food);

    /// Keeps extras as every value of food (which the food table already
    /// holds).
    userdb::Status SetValues(const nutrition::FoodItem& food, const userdb::FoodExtras& extras);
    /// SetValues for many foods in one transaction (an import).
    userdb::Status SetValues(std::span<const userdb::FoodWithExtras> foods);

    /// The user's database itself, for the running totals' extras (opens
    /// nothing by itself).
    userdb::UserDatabase& Database() { return database_; }

    /// The last problem met while following the food table, if any (the
    /// following itself tells no one); cleared by the next success.
    const userdb::Status& FollowProblem() const { return followProblem_; }

    // mainwin::FoodTableFollower
    void FoodStored(const nutrition::FoodItem& food) override;
    void FoodReplaced(const nutrition::FoodItem& before, const nutrition::FoodItem& food) override;
    void FoodRenamed(const nutrition::FoodItem& before, const nutrition::FoodItem& food) override;
    void FoodDeleted(std::string_view name) override;
    void FoodTableEnding() override;

private:
    std::optional<FoodValues> ShippedValues(const nutrition::FoodItem& food);
    void Followed(userdb::Status status);

    // Null once the table has ended (it goes before its window's children).
    mainwin::FoodTable* table_;
    userdb::UserDatabase database_;
    std::filesystem::path referencePath_;
    std::unique_ptr<reference::ReferenceFile> reference_;
    bool referenceTried_ = false;
    userdb::Status followProblem_;
};

/// What the user's database keeps of portion of food: every value the
/// source gives beyond the data file's three (calories, fat, cholesterol),
/// the portion's weight and the food's number; nothing when the portion is
/// not valid.
std::optional<userdb::FoodExtras> ExtrasOfPortion(const reference::ReferenceFood& food,
                                                  const std::vector<reference::Nutrient>& nutrients,
                                                  const reference::Portion& portion);

/// The words for problem: "<what> <file> <why>", what being the command's
/// own words ("Cannot keep the nutrients:"); for a file that is never
/// written again (damaged, another program's, a newer version's), also its
/// newest daily backup, from which it can be put right, or that it has none.
QString ProblemText(const std::string& what, const userdb::Problem& problem);

/// Tells the user of problem (ProblemText) in a warning box owned by parent.
void TellProblem(QWidget* parent, const std::string& what, const userdb::Problem& problem);

/// Gives window its keeper of food values, living as long as the window.
FoodNutrients& AttachNutrients(mainwin::MainWindowFace& window);
/// The keeper AttachNutrients gave window, or null when none was given.
FoodNutrients* NutrientsOf(mainwin::MainWindowFace& window);

} // namespace nutrientswin
