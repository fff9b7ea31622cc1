#include "diary/snapshot_rebuild.h"

#include <gtest/gtest.h>

#include <random>

namespace diary {
namespace {

using nutrition::Thousandths;

// Products of a value, an amount and a serving pass 64 bits.
__extension__ typedef __int128 Wide;

// The test's own arithmetic, apart from the code under test: p * a / s
// rounded half away from zero, for values at or above 0.
Thousandths Eaten(Thousandths perServing, Thousandths amount, Thousandths serving) {
    const Wide twice = 2 * static_cast<Wide>(perServing) * amount + serving;
    return static_cast<Thousandths>(twice / (2 * static_cast<Wide>(serving)));
}

// Whether some value per serving gives value, by trying every one near
// value * s / a.
bool Reachable(Thousandths value, Thousandths amount, Thousandths serving) {
    const Wide centre = static_cast<Wide>(value) * serving / amount;
    for (Wide p = std::max<Wide>(centre - 3, 0); p <= centre + 3; ++p) {
        if (Eaten(static_cast<Thousandths>(p), amount, serving) == value) {
            return true;
        }
    }
    return false;
}

struct Scale {
    Amount Eaten;
    std::optional<Thousandths> ServingGrams;

    Thousandths Serving() const {
        return Eaten.Unit == AmountUnit::Servings ? 1000 : *ServingGrams;
    }
};

// Amounts under a serving, at one, and above, in servings and in grams.
const Scale Scales[] = {
    {{1, AmountUnit::Servings}, std::nullopt},
    {{7, AmountUnit::Servings}, std::nullopt},
    {{333, AmountUnit::Servings}, std::nullopt},
    {{500, AmountUnit::Servings}, 30'000},
    {{999, AmountUnit::Servings}, std::nullopt},
    {{1'000, AmountUnit::Servings}, std::nullopt},
    {{1'001, AmountUnit::Servings}, std::nullopt},
    {{1'500, AmountUnit::Servings}, 125'000},
    {{3'000, AmountUnit::Servings}, std::nullopt},
    {{12'345, AmountUnit::Servings}, std::nullopt},
    {{1'000'000, AmountUnit::Servings}, std::nullopt},
    {{100, AmountUnit::Grams}, 30'000},
    {{29'999, AmountUnit::Grams}, 30'000},
    {{30'000, AmountUnit::Grams}, 30'000},
    {{200'000, AmountUnit::Grams}, 240'000},
    {{250'000, AmountUnit::Grams}, 240'000},
    {{100'000'000, AmountUnit::Grams}, 28'350},
};

// Every value an entry can show comes back from its rebuilt value per
// serving, whatever the amount.
TEST(PerServingFor, GivesBackEveryValueAnAmountOfAServingCanShow) {
    std::mt19937_64 random(20270105);
    std::uniform_int_distribution<Thousandths> perServing(0, 5'000'000);
    for (const Scale& scale : Scales) {
        for (int i = 0; i < 4'000; ++i) {
            const Thousandths per = i < 100 ? i : perServing(random);
            const Thousandths value = Eaten(per, scale.Eaten.Value, scale.Serving());
            if (value > nutrition::MaxThousandths) {
                continue;
            }
            const auto rebuilt = PerServingFor(value, scale.Eaten, scale.ServingGrams);
            ASSERT_TRUE(rebuilt) << value << " from " << per << " for " << scale.Eaten.Value;
            EXPECT_EQ(Eaten(*rebuilt, scale.Eaten.Value, scale.Serving()), value)
                << "for " << scale.Eaten.Value;
        }
    }
}

// At most a serving, every value is reached; above one, exactly those
// that some value per serving gives, which the test finds by search.
TEST(PerServingFor, FindsAValueExactlyWhenOneExists) {
    for (const Scale& scale : Scales) {
        int refused = 0;
        for (Thousandths value = 0; value < 3'000; ++value) {
            const bool reachable = Reachable(value, scale.Eaten.Value, scale.Serving());
            const auto rebuilt = PerServingFor(value, scale.Eaten, scale.ServingGrams);
            ASSERT_EQ(rebuilt.has_value(), reachable) << value << " for " << scale.Eaten.Value;
            if (rebuilt) {
                EXPECT_EQ(Eaten(*rebuilt, scale.Eaten.Value, scale.Serving()), value);
            }
            refused += reachable ? 0 : 1;
        }
        if (scale.Eaten.Value <= scale.Serving()) {
            EXPECT_EQ(refused, 0) << "for " << scale.Eaten.Value;
        }
    }
    // 3 servings reach 99.999 and 100.002 kcal, never 100.
    const Amount three{3'000, AmountUnit::Servings};
    EXPECT_EQ(PerServingFor(99'999, three, std::nullopt), 33'333);
    EXPECT_EQ(PerServingFor(100'002, three, std::nullopt), 33'334);
    EXPECT_EQ(PerServingFor(100'000, three, std::nullopt), std::nullopt);
}

TEST(PerServingFor, RefusesAmountsAndServingsThatGiveNoValue) {
    EXPECT_EQ(PerServingFor(5'000, {0, AmountUnit::Servings}, std::nullopt), std::nullopt);
    EXPECT_EQ(PerServingFor(5'000, {100'000, AmountUnit::Grams}, std::nullopt), std::nullopt);
    EXPECT_EQ(PerServingFor(5'000, {100'000, AmountUnit::Grams}, 0), std::nullopt);
    // A thousand million kcal for 0.001 servings would be beyond the most
    // a value holds per serving.
    EXPECT_EQ(PerServingFor(nutrition::MaxThousandths, {1, AmountUnit::Servings}, std::nullopt),
              std::nullopt);
}

} // namespace
} // namespace diary
