/*
 * Holds three small tab-separated tables as text, so that tests can write them to files, append a
 * bad line or parse them in memory through FixtureSource. Expected line numbers elsewhere depend
 * on their length, and appending depends on the newline that ends each table.
 */
#pragma once

// A few foods of the reference tables, cut down to the columns the build
// reads, for tests that need a source without the whole of it.

#include "tools/source_foods.h"

#include <gtest/gtest.h>

#include <string>

namespace tools_test {

inline const std::string FixtureFoods = "ndb\tgroup\tlong_name\n"
                                        "01001\t0100\tButter, salted\n"
                                        "09003\t0900\tApples, raw, with skin\n"
                                        "99001\t9900\tA food without cholesterol\n";
inline const std::string FixtureWeights = "ndb\tseq\tamount\tmeasure\tgrams\n"
                                          "01001\t1\t1\tpat (1\" sq, 1/3\" high)\t5.0\n"
                                          "01001\t2\t1\ttbsp\t14.2\n"
                                          "09003\t4\t1\tmedium (3\" dia)\t182\n"
                                          "09003\t5\t.5\tcup, sliced\t62.5\n";
// Ten lines with the header. Food 99001 has no row for 601, the cholesterol value, and the two
// other foods give 204 and 208 in opposite order.
inline const std::string FixtureValues = "ndb\tnutrient\tper_100g\n"
                                         "01001\t203\t0.85\n"
                                         "01001\t204\t81.11\n"
                                         "01001\t208\t717\n"
                                         "01001\t601\t215\n"
                                         "09003\t208\t52\n"
                                         "09003\t204\t0.17\n"
                                         "09003\t601\t0\n"
                                         "99001\t208\t100\n"
                                         "99001\t204\t1.0\n";

inline tools::SourceFoods FixtureSource() {
    auto reading = tools::ParseSourceFoods(FixtureFoods, FixtureWeights, FixtureValues);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_EQ(reading.Error, "");
    // A member is not moved out of a local by itself; without std::move the foods would be copied.
    return std::move(reading.Foods);
}

} // namespace tools_test
