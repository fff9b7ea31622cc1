// The daily goals read from what a user types.
#include "goals/daily_goals.h"

#include <gtest/gtest.h>

namespace {

// Blanks around the digits are dropped, while a sign, a decimal point or a letter refuses the
// whole text. An empty optional means refused, unlike 0, which is taken as a goal. 99999999999 is
// past a 32-bit int and must be refused, not wrapped.
TEST(DailyGoals, AGoalIsAWholeNumberFromZeroToItsLargest) {
    struct Case {
        int field; // 0 calories, 1 percent fat, 2 cholesterol
        const char* text;
        std::optional<int> value;
    };
    const Case cases[] = {
        {0, "2000", 2000}, {0, " 0 ", 0},  {0, "9999", 9999}, {0, "10000", {}},       {0, "-1", {}},
        {0, "", {}},       {0, "   ", {}}, {0, "12a", {}},    {0, "1.5", {}},         {0, "+5", {}},
        {1, "100", 100},   {1, "101", {}}, {2, "9999", 9999}, {2, "99999999999", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(goals::ReadGoal(goals::GoalFields[static_cast<std::size_t>(c.field)], c.text),
                  c.value)
            << c.field << " '" << c.text << "'";
    }
}

} // namespace
