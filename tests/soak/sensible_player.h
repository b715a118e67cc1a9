#pragma once

#include "playtest/bot.h"
#include "soak/watched_game.h"

namespace zibbo::test {

inline constexpr std::string_view kGear = "top_bar_buttons_010";

/// A player who wants to get on. It keeps no plan, but looks at the screen and does the one thing
/// that leads on from there, by touch alone; so it can take over from anyone at any moment.
class SensiblePlayer {
public:
    SensiblePlayer(WatchedGame& launch, std::uint64_t seed) : launch_(launch), bot_(seed) {}

    /// Does nothing while there is only waiting to do.
    void act();

    /// Off, it makes no effort to win and buys no moves.
    bool tries_to_win = true;

private:
    bool tap(std::string_view picture);
    Image* button_on(std::string_view panel, std::string_view picture) const;
    bool tap_on(std::string_view panel, std::string_view picture);
    bool buy(std::string_view panel);

    bool answer_video_offer();
    bool answer_offer_of_moves();
    bool answer_offer_of_lives();
    void make_a_move(const Board& board);
    void uncover_play_button();

    WatchedGame& launch_;
    ScriptedPlayer& player_ = launch_.player;
    Tally& tally_ = launch_.world.tally;
    playtest::Bot bot_;
};

}  // namespace zibbo::test
