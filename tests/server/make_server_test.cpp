/*
 * Drives the makefile and the account-moving script as child processes and judges them by exit
 * code, output and the files left behind. The first test only has make print its commands. The
 * second builds real databases in a scratch folder, runs the script on them and reads the accounts
 * back. The helpers keep their Database in a local variable, so none is still in use when the
 * script starts unless a case asks for it.
 */
#include <filesystem>
#include <optional>

#include <gmock/gmock.h>

#include "process/child.h"
#include "server/records.h"

namespace process {
namespace {

using testing::HasSubstr;

std::optional<std::string> level_of(const std::string& database, const std::string& zem_id) {
    // Opening a Database can create its file, as make_empty relies on, so without this check a
    // mere look would leave a new file behind.
    if (!std::filesystem::exists(database)) return std::nullopt;
    server::Database opened(database);
    const std::optional<server::Account> account = server::Records(opened).find(zem_id);
    if (!account) return std::nullopt;
    return std::to_string(account->level);
}

/// A database as a server leaves it that no player has reached yet.
void make_empty(const std::string& database) {
    std::filesystem::create_directories(std::filesystem::path(database).parent_path());
    server::Database opened(database);
    // The braces matter: with parentheses this line would declare a variable called opened instead
    // of building a Records from the one above.
    server::Records{opened};
}

// Works on a new path and on a file that make_empty has already made, as in the case that sets
// both "made since" flags.
void store(const std::string& database, const std::string& zem_id, int level) {
    make_empty(database);
    server::Database opened(database);
    server::Records(opened).store(
        {.who = {.zem_id = zem_id, .id_name = "GOOGLE USER"}, .level = level});
}

// `make clean` removes the build folder, so the accounts that `make server` keeps live with the
// player's own data.
TEST(MakeServer, KeepsTheAccountsWhereNoBuildOrCleanReaches) {
    const struct {
        const char* what;
        std::vector<std::string> settings;
        const char* database;
    } cases[] = {
        {"by default", {"HOME=/home/ka"}, "/home/ka/.local/share/zibbo/server.db"},
        {"in the data folder asked for",
         {"HOME=/home/ka", "XDG_DATA_HOME=/data"},
         "/data/zibbo/server.db"},
        {"not in a relative data folder",
         {"HOME=/home/ka", "XDG_DATA_HOME=data"},
         "/home/ka/.local/share/zibbo/server.db"},
        {"in the file asked for",
         {"HOME=/home/ka", "SERVER_DB=/srv/accounts.db"},
         "/srv/accounts.db"},
    };
    for (const auto& [what, settings, database] : cases) {
        // The tester's own XDG_DATA_HOME would change the default case, and MAKEFLAGS would hand
        // down the options of an outer make. Settings come after the -u options, so a case can
        // still set XDG_DATA_HOME itself.
        std::vector<std::string> command{"env", "-u", "XDG_DATA_HOME", "-u", "MAKEFLAGS"};
        command.insert(command.end(), settings.begin(), settings.end());
        command.insert(command.end(),
                       {"make", "--dry-run", "--directory", ZIBBO_SOURCE_DIR, "server"});
        Child make(command);
        EXPECT_EQ(make.wait(), 0) << what << "\n" << make.output();
        EXPECT_THAT(make.output(), HasSubstr("--db \"" + std::string(database) + "\"")) << what;
    }
}

// The accounts that an earlier `make server` kept in the build follow it out, wherever that loses
// nothing, and never while a server holds them.
TEST(MakeServer, TakesTheAccountsOfAnEarlierOneOutOfTheBuild) {
    const struct {
        const char* what;
        bool file_made_since;  // with no account yet
        bool accounts_made_since;
        bool earlier_open;
        int exit_code;
        const char* earlier_now;  // where the account "ann" of level 12 is now
    } cases[] = {
        {"to the file served", false, false, false, 0, "data/zibbo/server.db"},
        {"over a file made since with no account", true, false, false, 0, "data/zibbo/server.db"},
        {"beside a file that holds others", true, true, false, 0, "data/zibbo/earlier-server.db"},
        {"not while a server has them open", false, false, true, 1, "build/zibbo.db"},
    };
    for (const auto& [what, file_made_since, accounts_made_since, earlier_open, exit_code,
                      earlier_now] : cases) {
        const ScratchFolder folder;
        const std::string earlier = folder.file("build/zibbo.db");
        const std::string file = folder.file("data/zibbo/server.db");
        store(earlier, "ann", 12);
        if (file_made_since) make_empty(file);
        if (accounts_made_since) store(file, "bob", 3);
        std::optional<server::Database> server;
        // An open Database in this process plays the running server.
        if (earlier_open) server.emplace(earlier);

        Child keep({ZIBBO_SOURCE_DIR "/scripts/keep-earlier-accounts", earlier, file});
        EXPECT_EQ(keep.wait(), exit_code) << what << "\n" << keep.output();
        // Must come before level_of, which opens the same file when the accounts stayed in the
        // build. On an empty optional it does nothing.
        server.reset();
        EXPECT_EQ(level_of(folder.file(earlier_now), "ann"), "12") << what << "\n" << keep.output();
        // Both sides are booleans: the old file may remain only in the case where the account
        // stayed there. A copy that left the original behind would pass the level check but not
        // this one.
        EXPECT_EQ(std::filesystem::exists(earlier), std::string(earlier_now) == "build/zibbo.db")
            << what;
        if (accounts_made_since) {
            EXPECT_EQ(level_of(file, "bob"), "3") << what;
            EXPECT_THAT(keep.output(),
                        HasSubstr("make server SERVER_DB=\"" + folder.file(earlier_now) + "\""))
                << what;
        }
    }
}

}  // namespace
}  // namespace process
