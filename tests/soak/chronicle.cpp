/*
 * Turns what one launch of the game does into counts in a Tally. After each step it drains the
 * sounds just played, then looks at the screen, the login and the board. Sounds and board share
 * before_, the board's state when the previous step ended, so that an intervention is filed under
 * what it broke into. For that reason before_ is replaced last.
 */
#include "soak/chronicle.h"

#include <fmt/core.h>

#include "play/game_screen.h"

namespace zibbo::test {
namespace {

constexpr long kStepsPerSecond = 60;

struct Sign {
    std::string_view sound;
    std::string_view meaning;
    bool is_intervention = false;
};

constexpr Sign kSigns[] = {
    {"sound_fire1", "fire booster", true},
    {"sound_bomb", "bomb or cannon shot", true},
    {"sound_sword", "sword", true},
    {"sound_jump", "helper's landing", true},
    {"sound_hand", "board: free swaps"},
    {"sound_more_moves", "board: offers of moves"},
    {"sound_free_zibbo", "map: cages opened"},
};

}  // namespace

Chronicle::Chronicle(Startup& startup, FakeAudio& audio, Tally& tally)
    : startup_(startup), audio_(audio), tally_(tally) {
    tally_.count("device: launches");
}

void Chronicle::note_step() {
    // 150 steps count as 2 seconds; the odd steps at the end of a launch are dropped, since steps_
    // starts at 0 in a new Chronicle.
    if (++steps_ % kStepsPerSecond == 0) tally_.count(Tally::kGameSeconds);
    for (const std::string& name : std::exchange(audio_.played, {})) note_sound(name);
    note_screen();
    if (const GameScreen8Blasters* screen = startup_.game_screen())
        note_board(*screen);
    else
        before_ = {};
}

void Chronicle::note_screen() {
    const Game& game = startup_.game();
    const std::optional<Screen> screen = game.switches.current();
    // screen_ starts empty, so the first screen counts as a change too. value() relies on a screen
    // not giving way to none.
    if (std::exchange(screen_, screen) != screen)
        tally_.count(fmt::format("screen: {}", name_of(screen.value())));

    if (game.just_starting()) return;
    // logged_in_ starts as true, so a launch that begins with a known player counts no login; it
    // takes a change from false to true.
    if (!std::exchange(logged_in_, game.player.has_social_id()) && logged_in_)
        tally_.count(startup_.game_screen() ? "logins in a level" : "logins elsewhere");
}

void Chronicle::note_sound(std::string_view name) {
    const Sign* sign = std::ranges::find(kSigns, name, &Sign::sound);
    if (sign == std::end(kSigns)) return;
    if (sign->is_intervention)
        note_intervention(sign->meaning);
    else
        tally_.count(sign->meaning);
}

void Chronicle::note_board(const GameScreen8Blasters& screen) {
    const rules::State& state = screen.board().state();
    Moment now{.astir = !screen.board().is_at_rest(),
               .sweeping = state.sweep.has_value(),
               .in_play = screen.is_in_play(),
               .moves_used = state.num_moves_used};
    for (const Cell cell : state.grid.cells()) now.chocolates += state.grid[cell].is_chocolate();

    if (now.moves_used > before_.moves_used) tally_.count("board: swaps");
    // A sweep counts on its first step only, however long it lasts.
    if (now.sweeping && !before_.sweeping)
        tally_.count(state.sweep->bolt < rules::Bolt::plain ? "board: atomic sweeps"
                                                            : "board: colour bombs' sweeps");
    // Chocolates that vanish in the same step count once, however many they are.
    if (now.chocolates < before_.chocolates) note_intervention("chocolate");
    before_ = now;
}

void Chronicle::note_intervention(std::string_view what) {
    // A prompt outranks a sweep, and a sweep a cascade: a sword while before_ is both sweeping and
    // astir gives "sword in a sweep".
    const char* when = !before_.in_play   ? "under a prompt or banner"
                       : before_.sweeping ? "in a sweep"
                       : before_.astir    ? "in a cascade"
                                          : "at rest";
    tally_.count(fmt::format("overlap: {} {}", what, when));
}

}  // namespace zibbo::test
