#pragma once

#include <optional>

#include "soak/leak_watch.h"
#include "soak/sensible_player.h"

namespace zibbo::test {

/// Touches anything at any moment, and meanwhile plays havoc with the device's clock, disk and
/// network. It mostly starts rich and late in the game, and aims often enough to get deep. Now and
/// then a sensible player takes over, to show that there is a way on. The seed decides everything.
class Monkey {
public:
    static constexpr Seconds kUsualStay = 20min;

    explicit Monkey(std::uint64_t seed);

    /// Throws a Fault that says when and where it happened.
    void play_for(Seconds duration);

    const World& world() const { return world_; }

private:
    struct Whim {
        void (Monkey::*act)();
        int weight_in_level;
        int weight_in_sweep;
        int weight_elsewhere;
    };
    static const Whim kWhims[];

    void follow_a_whim();
    ScriptedPlayer& player() { return launch_->player; }
    Vec2 anywhere();
    Vec2 somewhere_telling();
    void tap_one_of(std::string_view picture);
    void tap_a_piece(bool (rules::Piece::*wanted)() const);

    void tap();
    void hover();
    void press();
    void release();
    void drag();
    void act_sensibly();
    void swap_well();
    void swap_blindly();
    void use_booster();
    void use_helper();
    void use_chocolate();
    void use_top_bar();
    void log_in();
    void look();

    void go_away();
    void set_the_clock();
    void change_the_network();
    void change_the_disk();
    void relaunch();
    void hand_over();

    std::uint64_t seed_;
    engine::Random random_;
    World world_;
    LeakWatch leaks_;
    std::optional<WatchedGame> launch_;
    std::optional<SensiblePlayer> sensible_;
};

}  // namespace zibbo::test
