#pragma once

// The database's tables, made and brought up to date one version at a time.

#include <cstdint>
#include <span>
#include <string_view>

namespace SQLite {
class Database;
}

namespace userdb {

/// Marks the file as this program's (PRAGMA application_id): "Grmw".
inline constexpr std::int32_t ApplicationId = 0x47726d77;

/// The SQL that takes the schema from one version to the next: step i takes
/// version i to version i + 1. Each runs whole or not at all.
std::span<const std::string_view> MigrationSteps();

/// The version the program writes (PRAGMA user_version): how many steps
/// there are.
int SchemaVersion();

/// Runs the steps from version from on, each in a transaction of its own
/// that also sets user_version (and, with the first, application_id).
/// Throws SQLite::Exception when one fails; the steps done before it stay.
void Migrate(SQLite::Database& database, int from);

} // namespace userdb
