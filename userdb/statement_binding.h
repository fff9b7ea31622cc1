#pragma once

// Small steps every statement of the user's database takes: starting afresh,
// binding bytes and values that may not be known, reading them back.

#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <optional>
#include <string>

namespace userdb {

/// Starts a statement afresh, its parameters all NULL.
inline SQLite::Statement& Fresh(SQLite::Statement& statement) {
    statement.reset();
    statement.clearBindings();
    return statement;
}

/// Binds size bytes as a BLOB.
inline void BindBytes(SQLite::Statement& statement, int index, const void* bytes,
                      std::size_t size) {
    statement.bind(index, bytes, static_cast<int>(size));
}

/// Binds the value, or NULL when it is not known.
inline void BindOptional(SQLite::Statement& statement, int index,
                         std::optional<std::int64_t> value) {
    if (value) {
        statement.bind(index, *value);
    } else {
        statement.bind(index);
    }
}

/// The column's value, or nothing for NULL.
inline std::optional<std::int64_t> OptionalAt(SQLite::Statement& statement, int index) {
    const SQLite::Column column = statement.getColumn(index);
    if (column.isNull()) {
        return std::nullopt;
    }
    return column.getInt64();
}

/// The column's bytes.
inline std::string BytesAt(SQLite::Statement& statement, int index) {
    const SQLite::Column column = statement.getColumn(index);
    return {static_cast<const char*>(column.getBlob()),
            static_cast<std::size_t>(column.getBytes())};
}

} // namespace userdb
