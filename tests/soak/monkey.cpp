/*
 * Drives the game with weighted random actions until enough game time has been counted. The
 * constructor fills the device and the server before the first launch; after that play_for
 * alternates between a whim from the table and a few steps of the game. Whims reach the game
 * through launch_, which relaunch replaces together with the sensible player that refers to it,
 * while the world and the leak watch live on. Random choices draw on one generator, so adding,
 * dropping or reordering a draw changes the whole course of a seed.
 */
#include "soak/monkey.h"

#include <numeric>

#include <fmt/core.h>

#include "engine/display/image.h"
#include "full_game/lone_level.h"
#include "play/game_screen.h"

namespace zibbo::test {
namespace {

constexpr std::string_view kSocialId = "ka42";
// The last one is a step to the left.
constexpr std::array kSteps{rules::kUp, rules::kDown, rules::kRight, rules::kRight * -1};

/// Mostly one with helpers, and more often than by chance one with chocolate or an atomic piece.
int some_level(engine::Random& random) {
    // One taste in six is picked first, and then a level evenly among those that it admits, so a
    // level that suits several tastes comes up more often. Each taste must admit at least one
    // level, or there is nothing to pick from.
    constexpr std::array<bool (*)(int), 6> kTastes{
        [](int /*level*/) { return true; },
        [](int level) { return zibbos_freed_at(level) >= 3; },
        [](int level) { return zibbos_freed_at(level) >= 7; },
        [](int level) { return level_type(level) == LevelType::choco; },
        [](int level) { return level_type(level) == LevelType::choco && world_of(level) > 5; },
        [](int level) { return setup_for({.level = level}).state.atomic_cell.has_value(); },
    };
    std::vector<int> levels(kLastLevel);
    std::iota(levels.begin(), levels.end(), 1);
    // The taste is picked once, as the argument is made, and holds for the whole list.
    std::erase_if(levels, std::not_fn(random.pick(kTastes)));
    return random.pick(levels);
}

Progress some_progress(engine::Random& random) {
    // Braces evaluate their members from left to right, which keeps the order of the draws fixed.
    // One player in six is poor, with 200 coins at most.
    return {.level = some_level(random),
            .lives = random.between(0, kMostLives),
            .coins = random.between(0, random.one_in(6) ? 200 : 100'000)};
}

// Gives the device and the server the same progress, the latter under the record's own zem_id, so
// that both sides agree at the first launch.
void save_a_returning_player(World& world, const Progress& progress) {
    save_progress(world.device, progress);
    SaveRecord record(world.device.storage);
    record.time_started_waiting = world.device.runtime.now();
    record.flush();
    world.network.store({progress, record.zem_id});
}

/// From a millisecond to some decades, each order of magnitude as likely as the next.
std::chrono::milliseconds some_time(engine::Random& random) {
    constexpr int kBitsOfDecades = 40;
    // 1 bit gives 0 or 1 ms, 10 bits less than 1024 ms, and 40 bits up to about 35 years. The
    // shift needs the 64-bit 1ULL, as an int would overflow.
    const int bits = random.between(1, kBitsOfDecades);
    return std::chrono::milliseconds(random.next() % (1ULL << bits));
}

}  // namespace

// clang-format off
const Monkey::Whim Monkey::kWhims[] = {
    //                        in a level  in a sweep  elsewhere
    {&Monkey::tap,                   600,        600,       600},
    {&Monkey::hover,                 200,        200,       200},
    {&Monkey::press,                  60,         60,        60},
    {&Monkey::release,               200,        200,       200},
    {&Monkey::drag,                  100,        100,       300},
    {&Monkey::act_sensibly,          300,        300,       500},
    {&Monkey::swap_well,            1500,          0,         0},
    {&Monkey::swap_blindly,          150,        150,         0},
    {&Monkey::use_booster,           200,       1500,         0},
    {&Monkey::use_helper,            100,       1000,         0},
    {&Monkey::use_chocolate,          30,        500,         0},
    {&Monkey::use_top_bar,             8,          8,        30},
    {&Monkey::log_in,                  1,          1,        20},
    {&Monkey::look,                  200,        200,       200},
    {&Monkey::go_away,                15,         15,        15},
    {&Monkey::set_the_clock,          10,         10,        10},
    {&Monkey::change_the_network,     10,         10,        10},
    {&Monkey::change_the_disk,         5,          5,         5},
    {&Monkey::relaunch,                2,          2,         4},
    {&Monkey::hand_over,               4,          0,         8},
};
// clang-format on

Monkey::Monkey(std::uint64_t seed) : seed_(seed), random_(seed), world_(random_.next()) {
    // One monkey in twenty starts on a device without saved progress.
    if (!random_.one_in(20)) save_a_returning_player(world_, some_progress(random_));
    // This account waits on the server under kSocialId, the id that half of the launches carry, so
    // a login can meet progress that differs from the device's.
    PlayerState on_another_device{some_progress(random_), "987654321123456789"};
    on_another_device.id_name = kSocialId;
    world_.network.store(on_another_device);
    relaunch();
}

void Monkey::play_for(Seconds duration) {
    // This is the time counted in the world's tally, not since the call, so a second call with the
    // same duration would return at once.
    const auto played = [this] { return Seconds(world_.tally[Tally::kGameSeconds]); };
    try {
        while (played() < duration) {
            follow_a_whim();
            // Often none, so that touches also come several to a frame.
            const int most_steps = random_.one_in(20) ? 120 : 12;
            // With a most of 12, the four outcomes from -3 to 0 out of sixteen take no step.
            for (int steps = random_.between(-3, most_steps); steps > 0; --steps) player().step();
            // The flag is cleared as it is read, so one exit leads to one relaunch.
            if (std::exchange(world_.device.runtime.exited, false)) relaunch();
        }
    } catch (const std::exception& error) {
        // launch_ is empty if relaunch() threw between dropping the old launch and making the new
        // one.
        throw Fault(fmt::format("seed {}, after {} s: {}\n{}", seed_, played().count(),
                                error.what(), launch_ ? launch_->describe() : ""));
    }
}

void Monkey::follow_a_whim() {
    const Board* board = launch_->board();
    // A pointer to member selects the column of the table for the present situation.
    const auto weight = !board                 ? &Whim::weight_elsewhere
                        : board->state().sweep ? &Whim::weight_in_sweep
                                               : &Whim::weight_in_level;
    int total = 0;
    for (const Whim& whim : kWhims) total += whim.*weight;
    int lot = random_.between(1, total);
    for (const Whim& whim : kWhims) {
        // Outside a level a lot of 700 loses 600 to tap, which leaves 100, and then 200 to hover,
        // which takes it below zero, so hover acts. The lot is at least 1 until then, so a whim of
        // weight 0 cannot be chosen; the swaps rely on this, as they use the board without
        // checking that there is one.
        if ((lot -= whim.*weight) <= 0) return (this->*whim.act)();
    }
}

Vec2 Monkey::anywhere() {
    // A held mouse is followed beyond the window.
    constexpr float kMargin = 50;
    return {random_.real(-kMargin, kStageSize.x + kMargin),
            random_.real(-kMargin, kStageSize.y + kMargin)};
}

// Buttons are small, and would hardly ever be hit twice running by luck alone.
Vec2 Monkey::somewhere_telling() {
    constexpr std::array kButtons{"btn_ok", "btn_claim", "btn_update", "btn_maybe",
                                  "x",      "arrow_",    "button_",    "sign_home"};
    if (random_.one_in(2)) return anywhere();
    const std::vector<Image*> buttons = player().visible(random_.pick(kButtons));
    return buttons.empty() ? anywhere() : centre_on_stage(*random_.pick(buttons));
}

// Does nothing when the picture is not in sight, so callers may tap on the off chance.
void Monkey::tap_one_of(std::string_view picture) {
    const std::vector<Image*> found = player().visible(picture);
    if (!found.empty()) player().tap(centre_on_stage(*random_.pick(found)));
}

void Monkey::tap_a_piece(bool (rules::Piece::*wanted)() const) {
    const Board* board = launch_->board();
    // The board is looked up afresh here, since it may have gone while use_booster waited.
    if (!board) return;
    const rules::Targets pieces = board->state().grid.select(wanted);
    if (pieces.empty()) return;
    player().tap(board->geometry().centre_of(pieces[random_.between(0, pieces.size() - 1)].cell));
}

void Monkey::tap() {
    const Vec2 point = somewhere_telling();
    // Taps at least once, and goes on at the same point with a chance of one in four.
    do {
        player().tap(point);
    } while (random_.one_in(4));
}

void Monkey::hover() {
    player().hover(somewhere_telling());
}

void Monkey::press() {
    // The press is not ended here; letting go is left to a later whim.
    player().press(somewhere_telling());
    player().wait(Seconds(random_.real(0, 2)));
}

void Monkey::release() {
    player().release(anywhere());
}

void Monkey::drag() {
    // Both points are drawn before the call, because the order in which arguments are evaluated is
    // unspecified.
    const Vec2 from = somewhere_telling();
    const Vec2 to = anywhere();
    player().drag(from, to, random_.between(1, 20));
}

void Monkey::act_sensibly() {
    sensible_->act();
}

void Monkey::swap_well() {
    const Board& board = *launch_->board();
    if (!board.is_at_rest()) return;
    const rules::Grid& grid = board.state().grid;
    const rules::Swaps swaps = rules::available_swaps(grid);
    if (swaps.empty()) return;

    const auto specials = [&grid](rules::Swap swap) {
        // Adds two bools, so the result is 0, 1 or 2.
        return grid[swap.from].has_kind() + grid[swap.to].has_kind();
    };
    const rules::Swap any = swaps[random_.between(0, swaps.size() - 1)];
    const rules::Swap richest = *std::ranges::max_element(swaps, {}, specials);
    // Only a pair in which both pieces have a kind is preferred; if the richest swap scores 1, the
    // random one is made.
    const rules::Swap swap = specials(richest) == 2 ? richest : any;
    // Worked out before the first tap, so that nothing reads the board after it.
    const Vec2 to = board.geometry().centre_of(swap.to);
    player().tap(board.geometry().centre_of(swap.from));
    player().tap(to);
}

void Monkey::swap_blindly() {
    const BoardGeometry& geometry = launch_->board()->geometry();
    // Neither cell is checked against the grid, so the drag may begin or end off the board.
    const Cell from{random_.between(0, rules::kMaxSide), random_.between(0, rules::kMaxSide)};
    player().drag(geometry.centre_of(from), geometry.centre_of(from + random_.pick(kSteps)), 2);
}

void Monkey::use_booster() {
    using rules::Piece;
    constexpr std::array kTargets{&Piece::is_loose, &Piece::is_tied, &Piece::is_booger,
                                  &Piece::has_kind, &Piece::is_fixed};
    tap_one_of("bonus_backing");
    player().wait(Seconds(random_.real(0, 0.5f)));
    // The target is drawn without regard to which booster was tapped.
    tap_a_piece(random_.pick(kTargets));
}

void Monkey::use_helper() {
    tap_one_of("btn_activate");
}

void Monkey::use_chocolate() {
    tap_a_piece(&rules::Piece::is_chocolate);
}

void Monkey::use_top_bar() {
    // btn_facebook is listed twice to double its odds, to two in four.
    constexpr std::array kButtons{"top_bar_buttons", "btn_close", "btn_facebook", "btn_facebook"};
    tap_one_of(random_.pick(kButtons));
}

void Monkey::log_in() {
    // The gear is tapped only while no close button shows. Both login buttons are then tried in
    // turn, whichever of them is there.
    if (!player().sees("btn_close")) tap_one_of(kGear);
    for (const char* button : {"btn_facebook", "button_facebook"}) {
        player().wait(Seconds(random_.real(0, 1)));
        tap_one_of(button);
    }
}

void Monkey::look() {
    launch_->look();
}

void Monkey::go_away() {
    world_.tally.count("device: deactivations");
    // One absence in four ends at an earlier time than it began.
    player().go_away(some_time(random_) * (random_.one_in(4) ? -1 : 1));
}

void Monkey::set_the_clock() {
    world_.tally.count("device: clock jumps");
    world_.device.runtime.time += some_time(random_) * (random_.one_in(2) ? -1 : 1);
}

void Monkey::change_the_network() {
    constexpr std::array kFaultRates{0.f, 0.1f, 0.5f, 1.f};
    // The rate outlasts a relaunch, since the network belongs to the world; at 1 no request gets a
    // proper answer in the usual time.
    world_.network.fault_rate = random_.pick(kFaultRates);
}

void Monkey::change_the_disk() {
    // The referee must see each write under the disk that it met.
    player().step();
    // Two times in three this puts the disk in order. A spell that directly follows another is
    // counted again.
    world_.device.storage.refusing = random_.one_in(3);
    if (world_.device.storage.refusing) world_.tally.count("device: spells of refused writes");
}

void Monkey::relaunch() {
    // The other half of the launches are dropped without finish(), as when the game is killed.
    if (launch_ && random_.one_in(2)) launch_->startup.finish();
    // The sensible player holds a reference to the launch and so must go first.
    sensible_.reset();
    launch_.reset();
    // Has to be checked between the two launches, before the new one loads atlases of its own.
    require(world_.device.renderer.atlases.empty(), "atlases have outlived the game");

    const Settings settings{.seed = random_.next(),
                            .store = random_.one_in(8) ? Platform::amazon : Platform::google,
                            .social_id = std::string(random_.one_in(2) ? kSocialId : ""),
                            .social_name = "Ka Bold"};
    launch_.emplace(world_, settings);
    sensible_.emplace(*launch_, random_.next());
}

// There is a way on if a swap gets made, or else the map of a finished game is reached.
void Monkey::hand_over() {
    constexpr Seconds kLongestWay = LifeTimer::kReplenishTime + 10min;
    const Game& game = launch_->game;
    const long long swaps = world_.tally["board: swaps"];
    const auto got_on = [&] {
        // If 40 swaps were counted at the start, 41 will not do and 42 will.
        return world_.tally["board: swaps"] > swaps + 1 ||
               (game.player.level > kLastLevel && launch_->is_on(Screen::map));
    };
    const auto must_update = [&] {
        return player().sees("btn_update_now") && !player().sees("btn_maybe_later");
    };

    // The monkey may have left a press held down.
    release();
    // A clock that was set back stretches the wait for a life, until it is put right.
    const auto& waiting_since = game.record.time_started_waiting;
    // An empty optional compares as less than any time, so without a wait the clock stays as it is
    // and nothing is dereferenced.
    if (waiting_since > world_.device.runtime.now()) world_.device.runtime.time = *waiting_since;

    const Seconds deadline = game.stage.clock().now() + kLongestWay;
    while (!got_on()) {
        // An update that cannot be put off leaves no way on but a relaunch. That destroys the
        // launch `game` refers to, so this must return at once.
        if (game.just_starting() && must_update()) return relaunch();
        require(game.stage.clock().now() < deadline, "a sensible player cannot get on");
        sensible_->act();
        player().wait(0.75s);
        // Only a card with its assets loaded and no prompt above it is an equal screen; anything
        // else would look like a leak.
        const bool on_card = launch_->is_on(Screen::map) && game.assets.game.loaded();
        if (on_card && !player().sees("prompt_box_plain") && player().sees("instructions_"))
            leaks_.compare(*launch_, "the instruction card");
    }
    world_.tally.count("ways on found by a sensible player");
}

}  // namespace zibbo::test
