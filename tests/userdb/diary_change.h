#pragma once

// The entry the diary writer helper logs as its change number g, for the
// writer and for the test that checks what a kill left.

#include "diary/diary_entry.h"

#include <cstdint>
#include <string>

namespace userdb::testing {

/// Entry g: 20 a day from 2027-01-05 on, its amount g (so that it tells
/// which change it was), in servings or grams by turns, and a food of 37
/// whose 32 values change every seventh change, so that snapshots are
/// shared and new ones made alike.
inline diary::Entry DiaryChange(std::int64_t g) {
    diary::Entry entry;
    entry.Day = diary::Date{static_cast<std::int32_t>(20823 + g / 20)};
    const std::int64_t food = g % 37;
    entry.Name = "Food " + std::to_string(food) + " \xe9";
    entry.Eaten = {g, g % 2 == 0 ? diary::AmountUnit::Servings : diary::AmountUnit::Grams};
    const std::int64_t version = (g / 7) % 3;
    entry.Food.PerServing.push_back({203, food * 100 + version});
    entry.Food.PerServing.push_back({204, food * 10});
    entry.Food.PerServing.push_back({208, food * 1000 + version});
    for (int n = 0; n < 29; ++n) {
        entry.Food.PerServing.push_back({1001 + n, food + n + version});
    }
    entry.Food.ServingGrams = 100000 + food;
    entry.Food.Ndb = 1000 + food;
    return entry;
}

} // namespace userdb::testing
