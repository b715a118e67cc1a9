#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// Carries SQLite's own words, which never include a bound value.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An SQLite file, created if it is missing, whose commits are on the disk when they return.
/// Everything here throws DatabaseError.
class Database {
public:
    explicit Database(const std::string& path);

    /// Runs SQL that is part of the program. Values go through a Statement.
    void execute(const char* sql);

    /// Commits all that `work` changes, or nothing if it or the commit throws.
    template <typename Work>
    void transaction(Work&& work) {
        // SQLite waits for another writer only while it has not yet read.
        execute("BEGIN IMMEDIATE");
        try {
            work();
            execute("COMMIT");
        } catch (...) {
            roll_back();
            throw;
        }
    }

private:
    friend class Statement;

    void roll_back() noexcept;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

/// The row that a query has found.
class Row {
public:
    explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

    int number(int column) const;
    std::string text(int column) const;

private:
    sqlite3_stmt* statement_;
};

/// A statement that is prepared once and run many times, with one value for each `?`.
class Statement {
public:
    Statement(Database& database, std::string_view sql);

    template <typename... Values>
    void run(const Values&... values) {
        const Execution execution = start(values...);
        step();
    }

    /// What `read` makes of the first row, if there is one.
    template <typename Read, typename... Values>
    std::optional<std::invoke_result_t<Read, Row>> first_row(Read read, const Values&... values) {
        const Execution execution = start(values...);
        if (!step()) return std::nullopt;
        return read(Row(handle_.get()));
    }

private:
    using Handle = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
    using Execution = Handle;  // resets the statement where the handle finalises it

    template <typename... Values>
    Execution start(const Values&... values) {
        [[maybe_unused]] int index = 0;
        (bind(++index, values), ...);
        return execution();
    }

    Execution execution();
    void bind(int index, int number);
    void bind(int index, std::string_view text);
    bool step();

    Handle handle_;
};

}  // namespace server
