// The keeper of every food's values on a real main window: a shipped food's
// values from the reference, a rename, a replace and a delete followed by the
// user's database, which is read back by a database object of its own.
#include "main_window_fixture.h"
#include "tests/nutrientswin/open_files.h"
#include "tests/nutrientswin/shipped_foods.h"

#include "nutrientswin/food_nutrients.h"
#include "nutrition/text_forms.h"
#include "userdb/user_database.h"

#include <filesystem>

namespace {

using namespace nutrientswin::testing;

class FoodNutrientsTest : public MainWindowFixture {
protected:
    void Attach(mainwin::MainWindow& main) override {
        nutrients = &nutrientswin::AttachNutrients(main);
    }

    void StartWithReference(const std::vector<nutrition::FoodItem>& foods) {
        std::filesystem::create_symlink(BuiltReference, folder.Path() / "reference.db");
        Start(foods);
    }

    std::filesystem::path DatabaseFile() const { return folder.Path() / "gramwise.db"; }

    /// What a database of its own reads for food.
    std::optional<userdb::FoodExtras> Kept(const nutrition::FoodItem& food) const {
        userdb::UserDatabase database(folder.Path());
        auto answer = database.ExtrasOf(food);
        EXPECT_TRUE(answer.Ok()) << answer.Problem->Message();
        return answer.Value;
    }

    int IndexOf(const nutrition::FoodItem& food) const {
        for (int i = 0; i < state->Foods.Count(); ++i) {
            if (state->Foods.At(i) == food) {
                return i;
            }
        }
        ADD_FAILURE() << "not listed: " << food.Name();
        return -1;
    }

    nutrientswin::FoodNutrients* nutrients = nullptr;
};

TEST_F(FoodNutrientsTest, AShippedFoodHasItsLinesValuesUntilItsValuesChange) {
    const nutrition::FoodItem changed = Food("Butter, 1 pat", 40, "4.1", 11);
    StartWithReference({ShippedButter, changed, Food("Apple", 50, "0.2", 0)});
    ASSERT_NE(nutrients, nullptr);
    // The window shows with neither file opened.
    EXPECT_FALSE(HasOpen("reference.db"));
    EXPECT_FALSE(HasOpen("gramwise.db"));
    EXPECT_EQ(nutrientswin::NutrientsOf(*window), nutrients);

    const auto butter = nutrients->ValuesOf(ShippedButter);
    ASSERT_TRUE(butter.Ok());
    EXPECT_EQ(butter.Value.From, nutrientswin::ValuesFrom::ShippedLine);
    const userdb::FoodExtras& extras = butter.Value.Extras;
    // 0.85 g protein and 643 mg sodium in 100 g.
    EXPECT_EQ(extras.ValueOf(Protein), 121);
    EXPECT_EQ(extras.ValueOf(Sodium), 91'306);
    // The data file keeps calories itself.
    EXPECT_EQ(extras.ValueOf(Kcal), std::nullopt);
    EXPECT_EQ(extras.ServingMilligrams, 14'200);
    EXPECT_EQ(extras.Ndb, 1001);

    // The pat is 5 g: 36 kcal as shipped, not 40.
    for (const auto& food : {changed, Food("Apple", 50, "0.2", 0)}) {
        const auto none = nutrients->ValuesOf(food);
        ASSERT_TRUE(none.Ok());
        EXPECT_EQ(none.Value.From, nutrientswin::ValuesFrom::Nothing) << food.Name();
        EXPECT_TRUE(none.Value.Extras.Values.empty());
    }
    // Reading made no database; the reference opened on that first need.
    EXPECT_FALSE(std::filesystem::exists(DatabaseFile()));
    EXPECT_TRUE(HasOpen("reference.db"));
}

TEST_F(FoodNutrientsTest, TheUsersValuesComeBeforeTheShippedLinesAndFollowEveryChange) {
    StartWithReference({ShippedButter, Food("Apple", 50, "0.2", 0)});
    userdb::FoodExtras mine;
    mine.Set(Protein, 500);
    mine.ServingMilligrams = 15'000;
    ASSERT_FALSE(nutrients->SetValues(ShippedButter, mine));
    const auto read = nutrients->ValuesOf(ShippedButter);
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.Value.From, nutrientswin::ValuesFrom::UserDatabase);
    EXPECT_EQ(read.Value.Extras, mine);

    // New calories, same name: the values go with the food as it was.
    const nutrition::FoodItem more = Food("Butter, 1 tbsp", 110, "11.5", 31);
    ASSERT_EQ(window->Table().Replace(IndexOf(ShippedButter), more),
              mainwin::FoodChangeResult::Done);
    EXPECT_EQ(Kept(more), mine);
    EXPECT_EQ(Kept(ShippedButter), std::nullopt);

    ASSERT_EQ(window->Table().Rename(IndexOf(more), "Spread"), mainwin::FoodChangeResult::Done);
    const nutrition::FoodItem spread = Food("Spread", 110, "11.5", 31);
    EXPECT_EQ(Kept(spread), mine);
    EXPECT_EQ(Kept(more), std::nullopt);

    ASSERT_EQ(window->Table().Delete(IndexOf(spread), window.get()),
              mainwin::FoodChangeResult::Done);
    EXPECT_EQ(Kept(spread), std::nullopt);
    EXPECT_FALSE(nutrients->FollowProblem());
    // A food stored later under the name starts with nothing kept.
    ASSERT_FALSE(nutrients->SetValues(Food("Apple", 50, "0.2", 0), mine));
    ASSERT_EQ(window->Table().Delete(IndexOf(Food("Apple", 50, "0.2", 0)), window.get()),
              mainwin::FoodChangeResult::Done);
    ASSERT_EQ(window->Table().Store(Food("Apple", 50, "0.2", 0)), mainwin::FoodChangeResult::Done);
    EXPECT_EQ(Kept(Food("Apple", 50, "0.2", 0)), std::nullopt);
}

TEST_F(FoodNutrientsTest, ADatabaseThatIsAFolderIsAProblemNamingItAndStaysAFolder) {
    std::filesystem::create_directory(DatabaseFile());
    StartWithReference({ShippedButter});
    const auto read = nutrients->ValuesOf(ShippedButter);
    ASSERT_FALSE(read.Ok());
    EXPECT_NE(read.Problem->Message().find(DatabaseFile().string()), std::string::npos);
    // The food list goes on; the failure to follow is kept for later, not shown.
    ASSERT_EQ(window->Table().Rename(0, "Spread"), mainwin::FoodChangeResult::Done);
    EXPECT_TRUE(nutrients->FollowProblem());
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_TRUE(std::filesystem::is_directory(DatabaseFile()));
    EXPECT_TRUE(std::filesystem::is_empty(DatabaseFile()));
}

} // namespace
