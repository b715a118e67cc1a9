#pragma once

#include <string>

#include "launch/startup.h"
#include "platform/curl_http.h"
#include "support/shell.h"

namespace zibbo::test {

/// The real HTTP client, made to keep pace with the virtual clock: while `patient`, a poll waits
/// for every request under way, so that no time-out can beat a server on a busy machine.
class PacedHttp final : public engine::Http {
public:
    explicit PacedHttp(const std::string& trusted_certificates) : curl_(trusted_certificates) {}

    void post(const std::string& url, std::string form, Completion done) override;
    void poll(std::chrono::milliseconds patience) override;

    bool patient = true;

private:
    platform::CurlHttp curl_;
    int under_way_ = 0;
};

/// One launch of the whole game on a fake device with a real network. Its end is an orderly exit.
class ConnectedGame {
public:
    ConnectedGame(FakeDevice& device, const Settings& settings);
    ~ConnectedGame() { startup.finish(); }

    /// Waits for the end of start-up, and returns the game time that it took.
    Seconds start();
    /// Passes levels and earns coins, with a store for each level.
    void play_to(int level, int coins);

    PacedHttp http;
    Startup startup;
    Game& game = startup.game();
    ScriptedPlayer player;
};

}  // namespace zibbo::test
