#include <gmock/gmock.h>

#include "process/child.h"

namespace process {
namespace {

using testing::HasSubstr;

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
        std::vector<std::string> command{"env", "-u", "XDG_DATA_HOME", "-u", "MAKEFLAGS"};
        command.insert(command.end(), settings.begin(), settings.end());
        command.insert(command.end(),
                       {"make", "--dry-run", "--directory", ZIBBO_SOURCE_DIR, "server"});
        Child make(command);
        EXPECT_EQ(make.wait(), 0) << what << "\n" << make.output();
        EXPECT_THAT(make.output(), HasSubstr("--db \"" + std::string(database) + "\"")) << what;
    }
}

}  // namespace
}  // namespace process
