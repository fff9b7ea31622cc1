/*
 * Wraps SQLite's C calls so that a statement is prepared once, then bound, stepped and read, and
 * reset before it runs with new values. A statement that cannot be prepared holds null, which Ok
 * reports. Execute covers SQL that takes no values and whose rows nobody reads.
 */
#include "reference/sqlite_handles.h"

namespace reference {

Statement::Statement(sqlite3* db, std::string_view sql) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

void Statement::Bind(int parameter, std::string_view text) {
    sqlite3_bind_text(statement_, parameter, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

void Statement::Bind(int parameter, std::int64_t value) {
    sqlite3_bind_int64(statement_, parameter, value);
}

void Statement::BindReal(int parameter, double value) {
    sqlite3_bind_double(statement_, parameter, value);
}

void Statement::Reset() {
    sqlite3_reset(statement_);
    // sqlite3_reset keeps the old bindings; once cleared, a parameter not bound again is NULL.
    sqlite3_clear_bindings(statement_);
}

// The view points into SQLite's own memory, so copy it before the next Step or Reset.
std::string_view Statement::Text(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    if (text == nullptr) {
        return {};
    }
    return {reinterpret_cast<const char*>(text),
            static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

std::string Execute(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) {
        return {};
    }
    std::string text = message != nullptr ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return text;
}

} // namespace reference
