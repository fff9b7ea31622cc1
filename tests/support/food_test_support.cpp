/*
 * Builds the foods, lists, padded names and random bytes that tests work on. NumberedFoods makes
 * its foods through Food, and the result can go straight into ListOf.
 */
#include "food_test_support.h"

#include "nutrition/text_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

namespace testsupport {

nutrition::FoodItem Food(const std::string& name, std::int16_t calories, double fat,
                         std::int16_t cholesterol) {
    return nutrition::FoodItem::Make(name, calories, nutrition::Real48::FromDouble(fat),
                                     cholesterol);
}

nutrition::Real48 Read(const char* text) {
    const auto reading = nutrition::TextToReal(text);
    // Position 0 stands for a complete reading. A failed check marks the test as failed but does
    // not stop it, and the value is still returned.
    EXPECT_EQ(reading.Position, 0) << text;
    return reading.Value;
}

nutrition::FoodList ListOf(const std::vector<nutrition::FoodItem>& foods) {
    nutrition::FoodList list;
    // Loading mode is on only while the foods go in, so the caller gets the list with it off.
    list.SetLoading(true);
    for (const auto& food : foods) {
        list.Insert(food);
    }
    list.SetLoading(false);
    return list;
}

std::vector<nutrition::FoodItem> NumberedFoods(int count, const std::string& prefix) {
    std::vector<nutrition::FoodItem> foods;
    for (int i = 0; i < count; ++i) {
        char name[40];
        // Three digits keep text order and number order the same up to 999: "009" sorts before
        // "010".
        std::snprintf(name, sizeof name, "%s %03d", prefix.c_str(), i);
        foods.push_back(Food(name, static_cast<std::int16_t>(i), 1.0, 0));
    }
    return foods;
}

std::string Padded(std::string_view name) {
    std::string padded(name);
    padded.resize(nutrition::FoodItem::NameLength, ' ');
    return padded;
}

std::vector<std::uint8_t> RandomBytes(std::size_t size, std::uint32_t seed) {
    std::mt19937 engine(seed);
    // Draws int because the distribution is not defined for byte types; each number is narrowed
    // afterwards.
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> bytes(size);
    std::generate(bytes.begin(), bytes.end(),
                  [&] { return static_cast<std::uint8_t>(byte(engine)); });
    return bytes;
}

} // namespace testsupport
