#pragma once

// Helpers for every test, without Qt: foods, lists, names and bytes.

#include "nutrition/food_item.h"
#include "nutrition/food_list.h"
#include "nutrition/real48.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

/// A food made the way the item dialog makes it.
nutrition::FoodItem Food(const std::string& name, std::int16_t calories, double fat,
                         std::int16_t cholesterol = 0);

/// The Real48 read from text, as the item dialog reads a fat field; the
/// reading must succeed.
nutrition::Real48 Read(const char* text);

/// A list holding the foods in the order given (as a data file would).
nutrition::FoodList ListOf(const std::vector<nutrition::FoodItem>& foods);

/// Foods "Food 000" .. "Food 099"-style names in sorted order: count foods
/// named "<prefix> NNN" with calories = NNN.
std::vector<nutrition::FoodItem> NumberedFoods(int count, const std::string& prefix = "Food");

/// name padded with blanks (or cut) to 33 characters: how a food's name, its
/// sort key and a meal's entry hold it.
std::string Padded(std::string_view name);

/// Reproducible random bytes: the same size and seed give the same bytes.
std::vector<std::uint8_t> RandomBytes(std::size_t size, std::uint32_t seed);

} // namespace testsupport
