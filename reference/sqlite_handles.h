#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <sqlite3.h>

namespace reference {

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
/// An open SQLite connection, closed when it goes.
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

/// A prepared statement, finalized when it goes. Values are bound, never
/// pasted into the SQL text.
class Statement {
public:
    /// Prepares sql on db; Ok() says whether it could be.
    Statement(sqlite3* db, std::string_view sql);
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return statement_ != nullptr; }
    /// Binds text (copied) or an integer to the 1-based parameter.
    void Bind(int parameter, std::string_view text);
    void Bind(int parameter, std::int64_t value);
    void BindReal(int parameter, double value);
    /// sqlite3_step's result: SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return sqlite3_step(statement_); }
    /// Ready to run again with new values.
    void Reset();

    /// A column of the current row; text is empty for NULL.
    std::string_view Text(int column) const;
    bool IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }

private:
    sqlite3_stmt* statement_ = nullptr;
};

/// Runs SQL text that needs no values (a schema, a pragma): nothing, or
/// SQLite's message.
std::string Execute(sqlite3* db, const char* sql);

} // namespace reference
