// Writes the user's database in a loop until it is killed. After each
// change g (FIRST, FIRST + 1, ...) it writes g (8 bytes) to the file
// descriptor given, so that its killer knows what was committed before the
// kill.
//
//   userdb_writer FOLDER FD FIRST           change g keeps food "Food <g % 20>"
//                                           with 150 values all g and three
//                                           values from g, then the totals
//                                           with calories g % 30000 and one
//                                           nutrient summing to g
//   userdb_writer FOLDER FD FIRST diary     change g logs DiaryChange(g)

#include "userdb/diary_store.h"
#include "userdb/user_database.h"

#include "diary_change.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// The exit code for the change's failure, or 0.
int KeepFoodAndTotals(userdb::UserDatabase& database, std::int64_t g) {
    const auto food = nutrition::FoodItem::Make("Food " + std::to_string(g % 20),
                                                static_cast<std::int16_t>(g % 30000),
                                                nutrition::Real48::FromInt(0), 7);
    userdb::FoodExtras extras;
    for (int n = 1; n <= 150; ++n) {
        extras.Values.push_back({n, g});
    }
    extras.ServingMilligrams = g;
    if (database.SetExtras(food, extras)) {
        return 3;
    }
    userdb::ExtraTotals totals;
    totals.Add({{{1, g}}, std::nullopt, std::nullopt});
    if (database.DataFileWritten({static_cast<std::int16_t>(g % 30000), {}, 0}, totals)) {
        return 4;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        return 2;
    }
    userdb::UserDatabase database(argv[1]);
    userdb::DiaryStore diary(database);
    const int report = std::atoi(argv[2]);
    const bool logging = argc == 5 && std::string_view(argv[4]) == "diary";
    for (std::int64_t g = std::atoll(argv[3]);; ++g) {
        if (logging) {
            if (!diary.Log(userdb::testing::DiaryChange(g)).Ok()) {
                return 6;
            }
        } else if (const int failed = KeepFoodAndTotals(database, g)) {
            return failed;
        }
        if (::write(report, &g, sizeof g) != static_cast<ssize_t>(sizeof g)) {
            return 5;
        }
    }
}
