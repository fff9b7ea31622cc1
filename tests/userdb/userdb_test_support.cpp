#include "userdb_test_support.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <fstream>
#include <iterator>

namespace userdb::testing {

FoodExtras ManyValues(int count, std::int64_t first, std::optional<std::int64_t> serving,
                      std::optional<std::int64_t> ndb) {
    FoodExtras extras;
    for (int i = 0; i < count; ++i) {
        extras.Values.push_back({1001 + i, first + i});
    }
    extras.ServingMilligrams = serving;
    extras.Ndb = ndb;
    return extras;
}

std::string Query(const std::filesystem::path& file, const std::string& sql) {
    // Read-write, so that SQLite may roll back what a killed writer left,
    // as the program's next opening does; the query itself writes nothing.
    SQLite::Database database(file, SQLite::OPEN_READWRITE);
    SQLite::Statement query(database, sql);
    if (!query.executeStep()) {
        return "";
    }
    return query.getColumn(0).isNull() ? "NULL" : query.getColumn(0).getString();
}

std::string IntegrityOf(const std::filesystem::path& file) {
    return Query(file, "PRAGMA integrity_check");
}

std::vector<std::uint8_t> BytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace userdb::testing
