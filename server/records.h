#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/sqlite.h"

namespace server {

struct Identity {
    std::string zem_id;
    std::string id_name;
    std::string first_name;
    std::string last_name;
};

struct Account {
    Identity who;
    int level = 0;
    int detour_level = 0;
    int lives = 0;
    int coins = 0;
    int spammed = 0;
    int pity_level = 0;
    int pity_moves = 0;
};

struct Attempt {
    Identity who;
    int level = 0;
    int grid_level = 0;
    int final_moves_used = 0;
    int base_moves = 0;
    int pity_moves = 0;
    int bought_moves = 0;
    int pass = 0;
    std::string game_style;
};

/// All that the server remembers: one row for each account and one for each level attempt. The
/// tables are made when the database has none. Everything here throws DatabaseError.
class Records {
public:
    explicit Records(Database& database);

    std::optional<Account> find(std::string_view zem_id);
    /// Of several accounts that hold the id, the one that has come furthest.
    std::optional<Account> find_by_social_id(std::string_view id_name);
    /// Whether an account other than `zem_id`'s holds the id.
    bool is_held_by_another(std::string_view id_name, std::string_view zem_id);

    /// Replaces the account with the same player id, or creates it.
    void store(const Account& account);
    void replace_social_id(std::string_view id_name, std::string_view replacement);
    void add(const Attempt& attempt);

private:
    Statement find_;
    Statement find_by_social_id_;
    Statement held_by_another_;
    Statement store_;
    Statement replace_social_id_;
    Statement add_attempt_;
};

}  // namespace server
