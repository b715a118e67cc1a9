#include "server/records.h"

namespace server {
namespace {

// Setting the version is a write, so a database that cannot be written fails at start-up.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        zem_id       TEXT PRIMARY KEY,
        id_name      TEXT NOT NULL,
        first_name   TEXT NOT NULL,
        last_name    TEXT NOT NULL,
        level        INTEGER NOT NULL,
        detour_level INTEGER NOT NULL,
        lives        INTEGER NOT NULL,
        coins        INTEGER NOT NULL,
        spammed      INTEGER NOT NULL,
        pity_level   INTEGER NOT NULL,
        pity_moves   INTEGER NOT NULL
    ) STRICT, WITHOUT ROWID;

    CREATE INDEX IF NOT EXISTS accounts_by_social_id ON accounts (id_name);

    CREATE TABLE IF NOT EXISTS attempts (
        received_at      INTEGER NOT NULL,
        zem_id           TEXT NOT NULL,
        id_name          TEXT NOT NULL,
        first_name       TEXT NOT NULL,
        last_name        TEXT NOT NULL,
        level            INTEGER NOT NULL,
        grid_level       INTEGER NOT NULL,
        final_moves_used INTEGER NOT NULL,
        base_moves       INTEGER NOT NULL,
        pity_moves       INTEGER NOT NULL,
        bought_moves     INTEGER NOT NULL,
        pass             INTEGER NOT NULL,
        game_style       TEXT NOT NULL
    ) STRICT;

    PRAGMA user_version = 1;
)";

Database& with_tables(Database& database) {
    database.transaction([&] { database.execute(kSchema); });
    return database;
}

Account read_account(Row row) {
    return {
        .who = {row.text(0), row.text(1), row.text(2), row.text(3)},
        .level = row.number(4),
        .detour_level = row.number(5),
        .lives = row.number(6),
        .coins = row.number(7),
        .spammed = row.number(8),
        .pity_level = row.number(9),
        .pity_moves = row.number(10),
    };
}

}  // namespace

Records::Records(Database& database)
    : find_(with_tables(database), "SELECT * FROM accounts WHERE zem_id = ?"),
      find_by_social_id_(
          database, "SELECT * FROM accounts WHERE id_name = ? ORDER BY level DESC, coins DESC"),
      held_by_another_(database,
                       "SELECT 1 FROM accounts WHERE id_name = ? AND zem_id != ? LIMIT 1"),
      store_(database, "REPLACE INTO accounts VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      replace_social_id_(database, "UPDATE accounts SET id_name = ?2 WHERE id_name = ?1"),
      add_attempt_(
          database,
          "INSERT INTO attempts VALUES (unixepoch(), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)") {}

std::optional<Account> Records::find(std::string_view zem_id) {
    return find_.first_row(read_account, zem_id);
}

std::optional<Account> Records::find_by_social_id(std::string_view id_name) {
    return find_by_social_id_.first_row(read_account, id_name);
}

bool Records::is_held_by_another(std::string_view id_name, std::string_view zem_id) {
    return held_by_another_.first_row([](Row) { return true; }, id_name, zem_id).has_value();
}

void Records::store(const Account& account) {
    const Identity& who = account.who;
    store_.run(who.zem_id, who.id_name, who.first_name, who.last_name, account.level,
               account.detour_level, account.lives, account.coins, account.spammed,
               account.pity_level, account.pity_moves);
}

void Records::replace_social_id(std::string_view id_name, std::string_view replacement) {
    replace_social_id_.run(id_name, replacement);
}

void Records::add(const Attempt& attempt) {
    const Identity& who = attempt.who;
    add_attempt_.run(who.zem_id, who.id_name, who.first_name, who.last_name, attempt.level,
                     attempt.grid_level, attempt.final_moves_used, attempt.base_moves,
                     attempt.pity_moves, attempt.bought_moves, attempt.pass, attempt.game_style);
}

}  // namespace server
