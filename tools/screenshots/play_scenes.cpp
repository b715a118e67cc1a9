/*
 * Plays levels on one shared shell and photographs intros, boards, moves, boosters, helpers and
 * endings. Set owns the shell and puts each new level in place of the last, so every group opens
 * its own before it acts. The LoneLevel or the player then drives the game, and Set::shoot lets
 * time pass before the picture. Waits on one level add up, so changing one shifts the pictures
 * after it.
 */
#include "full_game/lone_level.h"
#include "screenshots/scenes.h"

namespace zibbo::test {
namespace {

// Plain letters move one place left with each row, so no two neighbours match and nothing clears
// before the swap. The marked pieces in the middle are what shoot_moves swaps, with positions
// given as column, then row, from 0: {2, 3} is the @ and {2, 4} the o+.
constexpr std::string_view kSpecials = R"(
    o  y  g  b  p  r  o
    y  g  b  p  r  o  y
    g  b  p- r| o  y  g
    b  p  @  o  y  g  b
    p  r  o+ y* g  b  p
    r  o  y  g  b  p  r
    o  y  g  b  p  r  o
)";

// The boosters aim at fixed places here: {6, 2} is g___, {7, 2} is b~~ and {5, 7} is B3_. Moving a
// piece means moving the taps in shoot_boosters too.
constexpr std::string_view kObstacles = R"(
    o  y  g  b  p  r    o__  y~~
    y  g  b  p  r  o    y___ g~~
    o  b  p  r  o  y    g___ b~~
    b  o  r  o  y  g    b___ p~~
    p  r  o  y  g  b    p___ r~~
    r  o  y  g  b  p    r___ o~~
    o  y  g  b  p  r    o___ y~~
    y  g  y  y  r  B3_  y__  g~~
)";

/// One level after another on the same stage.
class Set {
public:
    // Holds the studio's current device, which the next new_device call replaces, so nothing else
    // may ask for one while a Set is in use.
    explicit Set(Studio& studio) : studio_(studio), shell_(studio.new_device()) {}

    ScriptedPlayer& player() { return shell_.player; }

    LoneLevel open(int level) { return open(level, setup_for({.level = level})); }
    LoneLevel open(int level, const BoardSetup& setup) {
        // Empty at the first call; later it holds the last level's screen, which must go before
        // the next one arrives.
        if (screen_) screen_->remove();
        Game& game = shell_.game;
        // The game outlives its levels, so the record is written anew each time. Fields not named
        // here return to their defaults, and lives or coins spent earlier do not show up in later
        // pictures.
        static_cast<Progress&>(game.player) = {.level = level, .lives = 2, .coins = 240};
        game.life_timer.store_lives(0);
        game.life_timer.initial_setup();
        LoneLevel opened(shell_, setup);
        screen_ = opened.screen;
        return opened;
    }
    // Where open stops at the intro, this dismisses it as well, for scenes that go on to swap or
    // tap.
    LoneLevel begin(int level, const BoardSetup& setup) {
        LoneLevel opened = open(level, setup);
        opened.dismiss_intro();
        return opened;
    }
    LoneLevel begin(int level) { return begin(level, setup_for({.level = level})); }

    void shoot(Seconds after, const std::string& name) {
        player().wait(after);
        studio_.shoot(player(), "play_" + name);
    }

private:
    Studio& studio_;
    Shell shell_;
    Handle<Node> screen_;
};

void shoot_intros(Set& set) {
    set.open(9);
    set.shoot(2.6s, "intro_booster");
    set.open(16);
    set.shoot(2.5s, "intro_hard");
    set.open(24);
    set.shoot(2.5s, "intro_hearts");
    set.open(18);
    // Three pictures from one opening, with waits that add up to 2.5s, 5.9s and 7.9s.
    set.shoot(2.5s, "intro_coins");
    set.shoot(3.4s, "intro_coin_drops");
    set.shoot(2s, "intro_goals");

    set.open(60, setup_from(kObstacles));
    set.player().wait(2s);
    set.player().tap("btn_ok");
    set.shoot(2.5s, "intro_ice");
}

void shoot_boards(Set& set) {
    for (const int level : {1, 4, 8, 13, 20, 37, 75, 133, 200, 269}) {
        set.begin(level);
        set.shoot(0.2s, "level_" + std::to_string(level));
    }
}

void shoot_moves(Set& set) {
    const struct {
        std::string name;
        rules::Swap swap;
        Seconds moment;
    } moves[] = {
        {"line_blasts", {{2, 2}, {3, 2}}, 0.4s},
        {"big_blasts", {{2, 4}, {3, 4}}, 0.4s},
        {"colour_bomb", {{2, 3}, {3, 3}}, 0.8s},
        {"colour_bomb_and_blaster", {{2, 3}, {2, 2}}, 0.8s},
    };
    BoardSetup setup = setup_from(kSpecials, 130);
    // Asks for 2, 11, 20 and 29 pieces of four kinds, counted on from orange.
    for (int slot = 0; slot < 4; ++slot)
        setup.state.goals.push_back(
            {rules::nth_from(rules::PieceType::orange, slot), 2 + slot * 9});
    for (const auto& move : moves) {
        // Each move begins on an unspoiled board, as setup itself is never changed by the play.
        set.begin(3, setup).swap(move.swap);
        set.shoot(move.moment, "move_" + move.name);
    }

    LoneLevel level = set.begin(1);
    level.swap({{3, 1}, {3, 2}});
    // Waits for the sweep itself to start, so the 1.2s below counts from there and not from the
    // swap.
    set.player().wait_until([&level] { return level.state().sweep.has_value(); });
    set.shoot(1.2s, "move_atomic_sweep");
}

void shoot_smallest_board(Set& set) {
    // Slashes part the five rows. Swapping {0, 4} with {1, 4} turns the bottom row into r o$ o^ o
    // b, a line of three o in columns 1 to 3. The 2 stands right above the middle one, so clearing
    // the line takes away what it rests on.
    BoardSetup setup =
        setup_from("C4 y g b p / y g b p r / g b p r y / b p 2 y g / o$ r o^ o b", 140);
    setup.state.goals = {{rules::PieceType::item2, 1}, {rules::PieceType::item4, 2}};
    LoneLevel level = set.begin(3, setup);
    level.swap({{0, 4}, {1, 4}});
    set.shoot(0.5s, "move_pick_ups");
    set.shoot(1.4s, "move_drop_item");
    set.player().wait(3s);
    // The C4 stands in this corner, untouched by the swap below it; the 3s before let the board
    // settle.
    level.tap({0, 0});
    set.shoot(0.8s, "move_chocolate");
}

void shoot_boosters(Set& set) {
    ScriptedPlayer& player = set.player();
    LoneLevel level = set.begin(10, setup_from(kObstacles, 110));
    player.hover(centre_on_stage(*player.touchable("bonus_backing")));
    set.shoot(0.5s, "booster_price");
    // A booster takes two taps, one to arm it and one on the board to aim it. The two fire
    // pictures come 0.4s and 0.7s after the second.
    player.tap("bonus_fire");
    set.shoot(0.5s, "booster_armed");
    level.tap({6, 2});
    set.shoot(0.4s, "booster_fire_flight");
    set.shoot(0.3s, "booster_fire");
    player.wait(2s);
    player.tap("bonus_swords");
    level.tap({7, 2});
    set.shoot(0.8s, "booster_swords");
    player.wait(2s);
    player.tap(centre_on_stage(*player.visible("bonus_bomb").front()));
    level.tap({5, 7});
    set.shoot(1.15s, "booster_bomb");
}

void shoot_helpers(Set& set) {
    // The number is an index into kFreeZibboLevels, which also picks the level to play; at()
    // throws if it is out of range. Waits after the call count from the tap on the button, so
    // helper 0 is shown at 1.2s, 2.4s and 3.5s.
    const auto activate = [&set](int helper) {
        set.begin(kFreeZibboLevels.at(helper), setup_from(kObstacles, 110)).charge_a_helper();
        if (helper == 0) set.shoot(0.1s, "helper_ready");
        set.player().tap("btn_activate");
    };
    activate(0);
    set.shoot(1.2s, "helper_waving");
    set.shoot(1.2s, "helper_words");
    set.shoot(1.1s, "helper_landing");
    activate(1);
    set.shoot(3.15s, "helper_cannon");
    set.shoot(1s, "helper_cannon_hit");
    activate(2);
    set.shoot(4.75s, "helper_ropes");
    activate(7);
    set.shoot(6.1s, "helper_colour_bombs");
}

void shoot_endings(Set& set) {
    BoardSetup setup = setup_from(kObstacles, 110);
    // A small number keeps the loop below short: one move goes before the reminder, the rest until
    // play ends.
    setup.state.num_moves = 7;
    LoneLevel losing = set.begin(12, setup);
    losing.play_any_move();
    set.shoot(1.9s, "reminder");
    while (losing.is_in_play()) losing.play_any_move();
    set.shoot(1.5s, "buy_moves");

    setup = setup_for({.level = 7});
    // Moves are picked without a plan, so there must be plenty for the goals to be met before they
    // run out.
    setup.state.num_moves = 99;
    setup.state.won_coins = 3;
    LoneLevel winning = set.begin(7, setup);
    while (winning.is_in_play()) winning.play_any_move();
    set.shoot(1.6s, "end_pay_out");
    // The pay-out need not last a fixed time, so the last three pictures count from the first
    // sight of good_job: 2s, 5.8s and 9.8s.
    set.player().wait_until([&set] { return set.player().sees("good_job"); });
    set.shoot(2s, "end_good_job");
    set.shoot(3.8s, "end_level_up");
    set.shoot(4s, "end_stats");
}

}  // namespace

void shoot_play(Studio& studio) {
    Set set(studio);
    for (const auto shoot : {shoot_intros, shoot_boards, shoot_moves, shoot_smallest_board,
                             shoot_boosters, shoot_helpers, shoot_endings})
        shoot(set);
}

}  // namespace zibbo::test
