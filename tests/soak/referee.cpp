/*
 * Holds a running launch to rules that must be true whatever the player does, and throws a Fault
 * when one is broken. check_step compares three copies of the progress, namely the player's, the
 * record's and the device's, and then watches the board; check_frame examines what was last drawn.
 * The Referee remembers levels, writes and steps from one check to the next, so a skipped step can
 * hide a change or upset its counts.
 */
#include "soak/referee.h"

#include <cmath>

#include "board/rules/swaps.h"
#include "board/rules/text.h"
#include "engine/display/image.h"
#include "play/game_screen.h"
#include "support/shell.h"

namespace zibbo::test {
namespace {

constexpr Seconds kLongestCascade = 5min;
constexpr long kStepsBetweenInspections = 30;

void inspect_board_at_rest(const Board& board) {
    const rules::Grid& grid = board.state().grid;
    require(grid.is_full(), "a cell is empty at rest");
    for (const Cell cell : grid.cells()) {
        const Node* sprite = board.sprite_of(grid[cell].id);
        // The positions must be exactly equal, so a picture that stops just short of its cell
        // fails.
        require(sprite && sprite->position == board.geometry().position_of(cell),
                "a piece's picture is not in its cell at rest");
        // This works both ways: a hole's picture must be hidden, and any other piece's shown.
        require(sprite->visible != grid[cell].is_hole(), "a piece is hidden at rest");
    }
    if (rules::available_swaps(grid).empty())
        throw Fault("moves are left but no swap is: " + rules::to_text(grid));
}

void inspect_pictures(const Node& node) {
    // A hidden or fully transparent node ends the descent, so pictures beneath it may be freed.
    if (!node.visible || node.alpha <= 0) return;
    const auto* image = dynamic_cast<const Image*>(&node);
    if (image && !image->texture.name().empty() && !image->texture.picture())
        throw Fault(std::string(image->texture.name()) + " is on show after it was freed");
    for (const auto& child : node.children()) inspect_pictures(*child);
}

}  // namespace

Referee::Referee(Startup& startup, FakeDevice& device)
    : startup_(startup),
      game_(startup.game()),
      device_(device),
      on_device_(saved_progress(device)) {}

// The device is checked even while the game is starting, but the player only afterwards.
void Referee::check_step() {
    check_device();
    if (!game_.just_starting()) check_player();
    if (const GameScreen8Blasters* screen = startup_.game_screen()) check_board(*screen);
}

void Referee::check_player() {
    const Progress& player = game_.player;
    const Progress& record = game_.record.progress;
    // Taken at the first check after the start; an id that differs later on marks a login.
    if (!social_id_at_start_) social_id_at_start_ = player.id_name;

    require(player.coins >= 0, "the coins are negative");
    require(player.level >= std::exchange(level_, player.level), "the level has fallen");
    require(record.lives >= 0 && record.lives <= kMostLives, "the saved lives are out of range");
    if (player == record) return;
    require(may_run_ahead_of_record(), "the record does not match the player");
    // Running ahead means having more, not less: with 100 coins on record, 130 may pass during a
    // pay-out, but 90 means that a purchase was not saved.
    require(player.coins >= record.coins && player.lives >= record.lives,
            "something was spent but not saved");
}

// A pay-out is saved when its last pick-up lands, and a login when its merge is through.
bool Referee::may_run_ahead_of_record() const {
    // This excuse lasts as long as the id differs from the one at the start, not just for the
    // merge.
    if (game_.player.id_name != social_id_at_start_) return true;
    const GameScreen8Blasters* screen = startup_.game_screen();
    // Once either level has moved on without the other, a pay-out no longer explains the
    // difference.
    if (!screen || game_.player.level != game_.record.progress.level) return false;
    const rules::State& state = screen->board().state();
    return state.goals_met() && state.won_coins + state.won_lives > 0;
}

void Referee::check_device() {
    // The saved progress is read again only when the number of writes has changed.
    if (std::exchange(writes_seen_, device_.storage.writes) != device_.storage.writes) {
        const int level_before = std::exchange(on_device_, saved_progress(device_)).level;
        require(on_device_.level >= level_before, "the saved level has fallen");
    }
    const Progress& record = game_.record.progress;
    // Remembers the record that a refusing disk failed to take. It stays excused after the disk
    // recovers, but only until the record changes: if 50 coins were refused, 50 may still be
    // missing, while a later 40 must be on the device.
    if (device_.storage.refusing) refused_ = record;
    require(on_device_ == record || refused_ == record, "the device does not hold the record");
}

void Referee::check_board(const GameScreen8Blasters& screen) {
    const Board& board = screen.board();
    const bool in_play = screen.is_in_play();
    // At most one of the two counters is above zero, and a prompt or banner resets both, so a
    // cascade is timed from the last moment that play resumed.
    steps_astir_ = in_play && !board.is_at_rest() ? steps_astir_ + 1 : 0;
    // Inspections fall on the 2nd, 32nd and 62nd step at rest, and so on.
    steps_at_rest_ = in_play && board.is_at_rest() ? steps_at_rest_ + 1 : 0;

    require(board.state().moves_left() >= 0, "more moves were made than there were");
    require(steps_astir_ * engine::kStep < kLongestCascade, "the board does not come to rest");
    // The board has one step in which to notice what a helper has done to it.
    if (steps_at_rest_ % kStepsBetweenInspections == 2) inspect_board_at_rest(board);
}

// Pictures are sought in the tree of nodes, atlases and corners in the batches that reached the
// renderer. A batch without an atlas is allowed.
void Referee::check_frame() const {
    inspect_pictures(game_.stage.root());
    inspect_pictures(game_.stage.overlay());
    for (const engine::Batch& batch : device_.renderer.last_frame.batches()) {
        require(
            batch.atlas == engine::AtlasId::none || device_.renderer.atlases.contains(batch.atlas),
            "a frame draws from an atlas that was freed");
        // A NaN or an infinity in either coordinate spoils the sum, so one test covers both.
        for (const engine::Vertex& corner : batch.vertices)
            require(std::isfinite(corner.position.x + corner.position.y), "a quad is nowhere");
    }
}

}  // namespace zibbo::test
