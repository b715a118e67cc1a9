#include "server/sqlite.h"

#include <sqlite3.h>

namespace server {
namespace {

// Long enough to sit out an operator's short write, short enough that players hardly notice.
constexpr int kBusyTimeoutMs = 1000;

void check(sqlite3* database, int status) {
    if (status != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(database));
}

void check(sqlite3_stmt* statement, int status) {
    check(sqlite3_db_handle(statement), status);
}

}  // namespace

Database::Database(const std::string& path) : handle_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    handle_.reset(opened);
    check(opened, status);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);

    // Names such as ":memory:" open without complaint, but keep nothing and refuse this mode.
    const auto mode = Statement(*this, "PRAGMA journal_mode = WAL").first_row([](Row row) {
        return row.text(0);
    });
    if (mode != "wal") throw DatabaseError("it is not a file that can be written durably");
    execute("PRAGMA synchronous = FULL");
}

void Database::execute(const char* sql) {
    check(handle_.get(), sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr));
}

void Database::roll_back() noexcept {
    // This fails only when the error that brought us here has rolled back already.
    sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

int Row::number(int column) const {
    return sqlite3_column_int(statement_, column);
}

std::string Row::text(int column) const {
    const unsigned char* bytes = sqlite3_column_text(statement_, column);
    return {bytes, bytes + sqlite3_column_bytes(statement_, column)};
}

Statement::Statement(Database& database, std::string_view sql)
    : handle_(nullptr, sqlite3_finalize) {
    sqlite3* connection = database.handle_.get();
    sqlite3_stmt* prepared = nullptr;
    check(connection, sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()),
                                         &prepared, nullptr));
    handle_.reset(prepared);
}

Statement::Execution Statement::execution() {
    return {handle_.get(), sqlite3_reset};
}

void Statement::bind(int index, int number) {
    check(handle_.get(), sqlite3_bind_int(handle_.get(), index, number));
}

void Statement::bind(int index, std::string_view text) {
    const char* bytes = text.empty() ? "" : text.data();  // a null pointer would bind NULL
    check(handle_.get(), sqlite3_bind_text(handle_.get(), index, bytes,
                                           static_cast<int>(text.size()), SQLITE_STATIC));
}

bool Statement::step() {
    const int status = sqlite3_step(handle_.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) check(handle_.get(), status);
    return status == SQLITE_ROW;
}

}  // namespace server
