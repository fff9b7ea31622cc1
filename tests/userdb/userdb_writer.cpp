// Writes the user's database in a loop until it is killed: change number g
// (FIRST, FIRST + 1, ...) keeps food "Food <g % 20>" with 150 values all g
// and three values from g, then the totals with calories g % 30000 and one
// nutrient summing to g. After each change it writes g (8 bytes) to the
// file descriptor given, so that its killer knows what was committed before
// the kill.
//
//   userdb_writer FOLDER FD FIRST

#include "userdb/user_database.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 4) {
        return 2;
    }
    userdb::UserDatabase database(argv[1]);
    const int report = std::atoi(argv[2]);
    for (std::int64_t g = std::atoll(argv[3]);; ++g) {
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
        if (::write(report, &g, sizeof g) != static_cast<ssize_t>(sizeof g)) {
            return 5;
        }
    }
}
