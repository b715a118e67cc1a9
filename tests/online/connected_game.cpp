/*
 * Runs the whole game against a real network on a virtual clock: posts are counted until their
 * completion comes, and a patient poll waits on that count.
 */
#include "online/connected_game.h"

namespace zibbo::test {

void PacedHttp::post(const std::string& url, std::string form, Completion done) {
    ++under_way_;
    curl_.post(url, std::move(form), [this, done](std::optional<std::string> body) {
        // Counted off before `done` runs, so that a post made inside `done` adds to a true count.
        --under_way_;
        done(std::move(body));
    });
}

void PacedHttp::poll(std::chrono::milliseconds patience) {
    curl_.poll(patience);
    // A poll that brings its own patience is the game's wait at exit, which is under test.
    while (patient && patience == 0ms && under_way_ > 0) curl_.poll(100ms);
}

ConnectedGame::ConnectedGame(FakeDevice& device, const Settings& settings)
    : http(settings.server_ca),
      startup(settings, {*device.screen, device.audio, http, device.storage, device.runtime},
              baked_assets()),
      player(startup, device) {}

Seconds ConnectedGame::start() {
    player.wait_until([this] { return !game.just_starting(); });
    return game.stage.clock().now();
}

void ConnectedGame::play_to(int level, int coins) {
    while (game.player.level < level) {
        ++game.player.level;
        game.economy.store_all();
    }
    // Adds the difference, which can be negative: 45 wanted with 60 held adds -15.
    game.economy.add_coins(coins - game.player.coins);
}

}  // namespace zibbo::test
