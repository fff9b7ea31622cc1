#pragma once

// Helpers of the user's database tests: foods with extras, and a reading of
// the file by SQLite itself, apart from the code under test.

#include "userdb/food_extras.h"

#include "nutrition/food_item.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace userdb::testing {

/// Extras with count nutrients numbered 1001.. with amounts first,
/// first + 1, ...; serving and number given.
FoodExtras ManyValues(int count, std::int64_t first, std::optional<std::int64_t> serving = 28350,
                      std::optional<std::int64_t> ndb = 1001);

/// What PRAGMA integrity_check says of the file, read by SQLite directly.
std::string IntegrityOf(const std::filesystem::path& file);

/// The result of one SQL query's first column of its first row, read by
/// SQLite directly (an empty text for no row, "NULL" for a null). A journal
/// left by a killed writer is rolled back first.
std::string Query(const std::filesystem::path& file, const std::string& sql);

/// The file's bytes.
std::vector<std::uint8_t> BytesOf(const std::filesystem::path& file);

} // namespace userdb::testing
