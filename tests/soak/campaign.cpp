/*
 * Drives a player through the game and watches for trouble. play_until alternates an action of the
 * player with pause, which lets time run, notices a change of place and has the game looked over
 * now and then. arrive records the new place and compares the launch with earlier visits for
 * leaks. place_ holds the last place noticed and is what the goals and time limits rely on.
 */
#include "soak/campaign.h"

#include <fmt/core.h>

namespace zibbo::test {
namespace {

constexpr Seconds kReactionTime = 0.25s;
constexpr Seconds kTimeBetweenLooks = 2s;
constexpr Seconds kTimeToStore = 2s;
constexpr Seconds kLongestStay = 2h;
constexpr Seconds kLongestLevel = 24h;

constexpr std::string_view kOnTheWay = "the loading overlay";

std::string_view place_of(const Game& game) {
    const std::optional<Screen> screen = game.switches.current();
    if (!screen || game.loading.visible) return kOnTheWay;
    // The instruction card has no Screen of its own: it is the map with the assets of a level
    // loaded.
    if (screen == Screen::map && game.assets.game.loaded()) return "the instruction card";
    return name_of(*screen);
}

}  // namespace

void Campaign::play_to(int level) {
    const Game& game = launch_.game;
    play_until([&] { return game.player.level >= level && place_ == name_of(Screen::map); });
    launch_.player.wait(kTimeToStore);
    require(launch_.world.network.account_of(game.player) == game.record.progress,
            "the server's account does not match the record");
}

void Campaign::lose_every_life() {
    sensible_.tries_to_win = false;
    play_until([this] { return launch_.is_on(Screen::lose) && launch_.game.player.lives == 0; });
    sensible_.tries_to_win = true;
}

void Campaign::play_until(const std::function<bool()>& done) {
    Seconds level_begun = now();
    // No level has been seen yet, so the first turn normally starts the level's clock afresh.
    int level = 0;
    while (!done()) {
        sensible_.act();
        pause();
        if (std::exchange(level, launch_.game.player.level) != level) level_begun = now();
        if (now() - arrived_ > kLongestStay || now() - level_begun > kLongestLevel)
            throw Fault("the player cannot get on: " + launch_.describe());
    }
}

void Campaign::pause() {
    const Seconds end = now() + kReactionTime;
    // Ends early when the place changes, so that arrive runs as soon as the new screen is there
    // and not up to 0.25s later.
    launch_.player.wait_until([&] { return now() >= end || place_of(launch_.game) != place_; });
    if (place_of(launch_.game) != place_) arrive();
    if (now() - looked_ < kTimeBetweenLooks) return;
    looked_ = now();
    launch_.look();
}

void Campaign::arrive() {
    // Set before the return below, so that a loading overlay that does not go away also runs into
    // kLongestStay.
    place_ = place_of(launch_.game);
    arrived_ = now();
    if (place_ == kOnTheWay) return;

    // The map and a level are counted before chance has a hand in them; any other screen once all
    // has slid into place.
    const bool of_level = place_ == name_of(Screen::map) || place_ == name_of(Screen::play);
    if (!of_level) launch_.player.wait(4s);
    std::string screen(launch_.player.sees("talk_bubble") ? "a story line" : place_);
    // What is on the map or in a level can differ from level to level, so the level becomes part
    // of the name under which the launch is compared.
    if (of_level) screen += fmt::format(" at level {}", launch_.game.player.level);
    leaks_.compare(launch_, screen);
}

}  // namespace zibbo::test
