/*
 * Checks how flags, environment variables and defaults become Settings. The first tests call
 * read_settings inside the test process and change its environment for a short while. The last two
 * run the real program, because they look at its exit code, its output and its home folder.
 */
#include "launch/settings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "launch/game_process.h"

namespace zibbo::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;

// Flags that are refused yield no Settings, and std::get then throws, which fails the calling
// test.
Settings settings_from(std::vector<const char*> flags) {
    // The first argument is the program's own name, as in main.
    flags.insert(flags.begin(), "zibbo");
    std::ostringstream ignored;
    return std::get<Settings>(
        read_settings(static_cast<int>(flags.size()), flags.data(), ignored, ignored));
}

/// Sets a variable for as long as it lives.
class Variable {
public:
    // The old value is copied, because setenv may invalidate the pointer that getenv returned.
    Variable(const char* name, const char* value) : name_(name) {
        if (const char* before = std::getenv(name)) before_ = before;
        setenv(name, value, /*overwrite=*/1);
    }
    // A variable that was unset before is removed again, which is not the same as leaving it
    // empty.
    ~Variable() { before_ ? setenv(name_, before_->c_str(), /*overwrite=*/1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive this object, as a literal does.
    const char* name_;
    std::optional<std::string> before_;
};

TEST(Settings, EveryFlagReachesItsField) {
    // Values are given both after an equals sign and as the next argument. The game's own path
    // serves as the certificate file simply because it is a file that exists.
    const Settings settings = settings_from(
        {"--window=1280x750", "--save-dir=saves", "--server=https://zibbo.test", "--server-ca",
         ZIBBO_GAME, "--seed=18446744073709551615", "--verbose", "--store=Amazon", "--ad-unit=unit",
         "--social-app=app", "--social-id=ka42", "--social-name=Ka Bold", "--package=org.zibbo"});
    EXPECT_EQ(settings.window, (engine::Vec2{1280, 750}));
    // The flag holds the largest 64-bit value, so a parser with a narrower or signed type would
    // fail here.
    EXPECT_EQ(settings.seed, UINT64_MAX);
    EXPECT_TRUE(settings.verbose);
    EXPECT_EQ(settings.store, Platform::amazon);
    EXPECT_THAT((Words{settings.save_dir, settings.services.server, settings.server_ca,
                       settings.services.ad_unit, settings.services.social_app, settings.social_id,
                       settings.social_name, settings.services.package}),
                testing::ElementsAre("saves", "https://zibbo.test", ZIBBO_GAME, "unit", "app",
                                     "ka42", "Ka Bold", "org.zibbo"));
}

TEST(Settings, AVariableStandsInForAFlagThatIsAbsent) {
    const Variable seed("ZIBBO_SEED", "7");
    const Variable window("ZIBBO_WINDOW", "800x600");
    const Variable save_dir("ZIBBO_SAVE_DIR", "/saves");
    const Settings settings = settings_from({"--window", "640x480"});
    EXPECT_EQ(settings.seed, 7);
    EXPECT_EQ(settings.save_dir, "/saves");
    // The flag wins over the variable, which asked for 800x600.
    EXPECT_EQ(settings.window, (engine::Vec2{640, 480}));
}

TEST(Settings, ProgressIsKeptInTheUsersDataFolder) {
    const Variable home("HOME", "/home/ka");
    // Only an absolute data folder is used. A relative or empty one falls back to the folder under
    // HOME.
    for (const auto& [data, save_dir] : {std::pair{"/data", "/data/zibbo"},
                                         {"relative", "/home/ka/.local/share/zibbo"},
                                         {"", "/home/ka/.local/share/zibbo"}}) {
        const Variable data_home("XDG_DATA_HOME", data);
        EXPECT_EQ(settings_from({}).save_dir, save_dir);
    }
}

TEST(Settings, HelpAndVersionNeedNoDisplayAndLeaveNoTrace) {
    const process::ScratchFolder home;
    GameProcess help(home, {}, {"--help"});
    GameProcess version(home, {}, {"--version"});
    EXPECT_EQ(help.wait(), 0);
    EXPECT_THAT(help.output(), AllOf(HasSubstr("--save-dir"), HasSubstr("ZIBBO_SAVE_DIR")));
    EXPECT_EQ(version.wait(), 0);
    EXPECT_EQ(version.output(), "zibbo " ZIBBO_VERSION "\n");
    // Both programs have ended by now, so nothing can still be written.
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}

TEST(Settings, ABadOneEndsTheProgramWithOneLineThatNamesIt) {
    // Bad variables are reported under the name of the flag they stand in for. The empty HOME
    // replaces the one set by GameProcess, which leaves no default place for saved games.
    const struct {
        Words variables;
        Words flags;
        const char* named;
    } cases[] = {
        {{}, {"--colour"}, "--colour"},
        {{}, {"--window"}, "--window"},
        {{}, {"--window", "1280"}, "--window"},
        {{}, {"--window", "1280x750x24"}, "--window"},
        {{}, {"--window", "0x0"}, "--window"},
        {{}, {"--seed", "many"}, "--seed"},
        {{}, {"--store", "Corner"}, "--store"},
        {{}, {"--server", "http://zibbo.test"}, "--server"},
        {{}, {"--server", "file:///etc/passwd"}, "--server"},
        {{}, {"--server-ca", "missing.pem"}, "--server-ca"},
        {{}, {"--save-dir", "a_file/saves"}, "a_file/saves"},
        {{"ZIBBO_WINDOW=wide"}, {}, "--window"},
        {{"ZIBBO_SERVER=http://zibbo.test"}, {}, "--server"},
        {{"HOME="}, {}, "--save-dir"},
    };
    const process::ScratchFolder home;
    // A plain file takes the place of the parent folder, so a_file/saves cannot be created.
    std::ofstream(home.file("a_file")) << "no folder";
    for (const auto& test : cases) {
        GameProcess game(home, test.variables, test.flags);
        EXPECT_GT(game.wait(), 0) << test.named;
        EXPECT_THAT(game.output(), AllOf(MatchesRegex("zibbo: [^\n]*\n"), HasSubstr(test.named)));
    }
}

}  // namespace
}  // namespace zibbo::test
