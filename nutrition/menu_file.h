#pragma once

#include "nutrition/meal_record.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace nutrition {

/// A menu file is the 28 meals, 461 bytes each, and nothing else.
inline constexpr std::size_t MenuFileSize = MealSlots * MealRecord::Size;

/// Reads a menu file's bytes: a meal the bytes end in, and every meal after
/// it, is all zero bytes; bytes after the 28th meal are ignored.
WeeklyMenu ParseMenuFile(std::span<const std::uint8_t> bytes);

/// The 12908 bytes of a menu file.
std::vector<std::uint8_t> SerializeMenuFile(const WeeklyMenu& menu);

} // namespace nutrition
