/*
 * Checks how ReadAmount turns typed text into an exact count of thousandths or into one reason for
 * refusing it. Two tables drive it, one of texts with the amount they must give and one of texts
 * with their refusal; a loop over each reads the row and compares the result. The rows crowd
 * around the limits, 0.001 to 1000 servings and 0.1 to 100000 grams, so a bound that moves fails a
 * row the trace names.
 */
#include "diary/amount_reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace diary {
namespace {

// The weight only makes grams acceptable. The expected amount stays in the unit typed: 62.5 grams
// gives 62'500, not the half serving it comes to.
constexpr nutrition::Thousandths ServingGrams = 125'000; // 125 g

struct Taken {
    std::string_view Text;
    AmountUnit Unit;
    // Thousandths of the row's own unit: 1'250 is 1.25 servings in one row and would be 1.25 g in
    // another.
    nutrition::Thousandths Expected;
};

const Taken TakenCases[] = {
    {"1", AmountUnit::Servings, 1'000},
    {"0.5", AmountUnit::Servings, 500},
    {".5", AmountUnit::Servings, 500},
    {"2.", AmountUnit::Servings, 2'000},
    {"0.001", AmountUnit::Servings, 1},        // the least
    {"1000", AmountUnit::Servings, 1'000'000}, // the most
    {"1000.000", AmountUnit::Servings, 1'000'000},
    {"999.999", AmountUnit::Servings, 999'999},
    {"  1.25\t", AmountUnit::Servings, 1'250}, // blanks around it
    {"1.2500", AmountUnit::Servings, 1'250},   // zeros past the third decimal say nothing
    {"007.5", AmountUnit::Servings, 7'500},
    {"0.1", AmountUnit::Grams, 100},            // the least
    {"100000", AmountUnit::Grams, 100'000'000}, // the most
    {"62.5", AmountUnit::Grams, 62'500},
    {"0.125", AmountUnit::Grams, 125},
    {" 250 ", AmountUnit::Grams, 250'000},
};

TEST(AmountReading, TakesEveryAmountInRangeExactly) {
    for (const Taken& c : TakenCases) {
        SCOPED_TRACE(testing::Message() << '"' << c.Text << '"');
        const AmountReading reading = ReadAmount(c.Text, c.Unit, ServingGrams);
        // Eaten is dereferenced next, so a text refused by mistake has to end the test here.
        ASSERT_TRUE(reading.IsRead());
        EXPECT_EQ(*reading.Eaten, (Amount{c.Expected, c.Unit}));
    }
}

struct Refused {
    std::string_view Text;
    AmountUnit Unit;
    // Empty when the food's weight is not known; a weight of 0 has to be refused the same way.
    std::optional<nutrition::Thousandths> ServingGrams;
    AmountRefusal Expected;
};

// Where a text has two faults, the row fixes which one is reported. A missing weight comes before
// the text itself, so even an empty text in grams gives GramsWeightNotKnown. The sign comes before
// the decimals: -0.0001 is Negative, while 0.0005 is TooManyDecimals and not Zero. The number of
// 41 digits fits no 64-bit integer and must still come out as too many, not wrapped into range.
const Refused RefusedCases[] = {
    {"", AmountUnit::Servings, ServingGrams, AmountRefusal::NotANumber},
    {"   ", AmountUnit::Servings, ServingGrams, AmountRefusal::NotANumber},
    {"two", AmountUnit::Servings, ServingGrams, AmountRefusal::NotANumber},
    {"1,5", AmountUnit::Servings, ServingGrams, AmountRefusal::NotANumber}, // no locale's comma
    {"1e2", AmountUnit::Servings, ServingGrams, AmountRefusal::NotANumber},
    {"+1", AmountUnit::Servings, ServingGrams, AmountRefusal::NotANumber},
    {".", AmountUnit::Servings, ServingGrams, AmountRefusal::NotANumber},
    {"-", AmountUnit::Servings, ServingGrams, AmountRefusal::NotANumber},
    {"1.2.3", AmountUnit::Servings, ServingGrams, AmountRefusal::NotANumber},
    {"1 5", AmountUnit::Servings, ServingGrams, AmountRefusal::NotANumber},
    {"2 g", AmountUnit::Grams, ServingGrams, AmountRefusal::NotANumber},
    {"0", AmountUnit::Servings, ServingGrams, AmountRefusal::Zero},
    {"0.000", AmountUnit::Servings, ServingGrams, AmountRefusal::Zero},
    {"0.0000", AmountUnit::Servings, ServingGrams, AmountRefusal::Zero},
    {"-0", AmountUnit::Servings, ServingGrams, AmountRefusal::Zero},
    {"0", AmountUnit::Grams, ServingGrams, AmountRefusal::Zero},
    {"-1", AmountUnit::Servings, ServingGrams, AmountRefusal::Negative},
    {"-0.5", AmountUnit::Grams, ServingGrams, AmountRefusal::Negative},
    {"-0.0001", AmountUnit::Servings, ServingGrams, AmountRefusal::Negative},
    {"0.0005", AmountUnit::Servings, ServingGrams, AmountRefusal::TooManyDecimals},
    {"1.2345", AmountUnit::Servings, ServingGrams, AmountRefusal::TooManyDecimals},
    {"10.0001", AmountUnit::Grams, ServingGrams, AmountRefusal::TooManyDecimals},
    {"1000.001", AmountUnit::Servings, ServingGrams, AmountRefusal::TooManyServings},
    {"1001", AmountUnit::Servings, ServingGrams, AmountRefusal::TooManyServings},
    {"99999999999999999999999999999999999999999", AmountUnit::Servings, ServingGrams,
     AmountRefusal::TooManyServings},
    {"100000.001", AmountUnit::Grams, ServingGrams, AmountRefusal::TooManyGrams},
    {"1000000", AmountUnit::Grams, ServingGrams, AmountRefusal::TooManyGrams},
    {"0.099", AmountUnit::Grams, ServingGrams, AmountRefusal::TooFewGrams},
    {"0.001", AmountUnit::Grams, ServingGrams, AmountRefusal::TooFewGrams},
    {"100", AmountUnit::Grams, std::nullopt, AmountRefusal::GramsWeightNotKnown},
    {"100", AmountUnit::Grams, 0, AmountRefusal::GramsWeightNotKnown},
    {"", AmountUnit::Grams, std::nullopt, AmountRefusal::GramsWeightNotKnown},
};

TEST(AmountReading, RefusesEachBadAmountWithItsReason) {
    for (const Refused& c : RefusedCases) {
        // The unit is part of the trace because texts such as "0" stand in the table once for each
        // unit.
        SCOPED_TRACE(testing::Message() << '"' << c.Text << '"'
                                        << (c.Unit == AmountUnit::Grams ? " grams" : " servings"));
        const AmountReading reading = ReadAmount(c.Text, c.Unit, c.ServingGrams);
        EXPECT_FALSE(reading.IsRead());
        EXPECT_EQ(reading.Refusal, c.Expected);
    }
}

TEST(AmountReading, ServingsNeedNoServingWeight) {
    const AmountReading reading = ReadAmount("3", AmountUnit::Servings, std::nullopt);
    ASSERT_TRUE(reading.IsRead());
    EXPECT_EQ(*reading.Eaten, (Amount{3'000, AmountUnit::Servings}));
}

} // namespace
} // namespace diary
