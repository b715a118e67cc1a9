/*
 * Answers each event of the rules at once: it updates the sprite picture, starts effects on one of
 * two canvases, plays cues, and steers the hints. Events that the screen's counters need go on to
 * the screen listener with a stage position in place of the cell. Blasts are looked up in a table
 * of flashes and cues, while bolts choose their effect by family. Timing is left to the effects,
 * which are given a delay where one is needed, so no handler waits.
 */
#include "board/presenter.h"

#include <algorithm>
#include <optional>

#include "board/rules/sweeps.h"
#include "effects/blasts.h"
#include "effects/bolts.h"
#include "effects/flights.h"
#include "effects/puffs.h"
#include "engine/core/log.h"
#include "engine/display/stage.h"

namespace zibbo {
namespace {

using rules::Blast;
using rules::Bolt;
using rules::code_of;
using rules::index_from;
using rules::PieceType;

using Flash = void (*)(const Canvas&, Vec2, int);

constexpr Flash kRow = pb::new_horizontal_blast;
constexpr Flash kColumn = pb::new_vertical_blast;
constexpr Flash kDiagonals = pb::new_diagonal_blast;
// The centre blast takes no colour, so this wrapper gives it the signature that the table needs.
constexpr Flash kBlock = [](const Canvas& canvas, Vec2 centre, int /*colour*/) {
    pb::new_center_blast(canvas, centre);
};

// Unused places stay null or empty and are skipped when the blast is shown.
struct BlastShow {
    std::array<Flash, 4> flashes;
    std::array<std::optional<Cue>, 3> cues;
};

// In the order of `Blast`.
constexpr BlastShow kBlastShows[] = {
    {{kRow}, {Cue::horizontal}},
    {{kColumn}, {Cue::horizontal}},
    {{kColumn, kRow}, {Cue::diagonal}},
    {{kDiagonals}, {Cue::diagonal}},
    {{kBlock}, {Cue::center_bomb}},
    {{kColumn, kRow, kDiagonals, kBlock}, {Cue::horizontal, Cue::diagonal, Cue::center_bomb}},
};

constexpr Seconds kSparkDelay = 0.01s;

/// A colour bomb's bolts crackle over a second instead of striking together.
Seconds plain_bolt_delay(engine::Random& random) {
    // A draw of 35 makes the bolt wait 0.35 seconds.
    return random.between(10, 100) * 0.01s;
}

}  // namespace

void Presenter::piece_added(const rules::Piece& piece, Cell cell, int stacked) {
    picture_.add_above(piece, cell.col, stacked);
}

// Needs the sprite made by piece_added, so it has to come after that and before piece_removed for
// the same id.
void Presenter::piece_changed(const rules::Piece& piece) {
    picture_.sprite_of(piece.id)->show(piece);
}

void Presenter::piece_removed(rules::PieceId id) {
    picture_.remove_piece(id);
}

void Presenter::piece_matched(Cell cell, PieceType colour) {
    pb::new_three_skinny(canvas_, centre_of(cell), code_of(colour));
    cues_.play_sound(Cue::match_sound);
}

void Presenter::special_earned(rules::Special kind) {
    // A star gets the cue for five; every other kind gets the one for four.
    cues_.play_sound(kind == rules::Special::star ? Cue::made_five : Cue::made_four);
}

void Presenter::runs_cleared() {
    // Only the idle wait starts anew; the remembered pieces stay as they are.
    hints_.start_hint();
}

void Presenter::move_found(const rules::Hint& hint) {
    hints_.point_at(hint);
}

void Presenter::move_granted(Cell cell) {
    // Has to come first: it removes the old markers, but it also empties the list and cancels the
    // timer that the next two calls set up.
    hints_.stop_hint();
    hints_.point_at({cell});
    hints_.start_hint();
}

void Presenter::blast_fired(Blast blast, Cell cell, PieceType colour) {
    // The table is indexed by the distance from the first blast, so a new blast needs its row at
    // the same place as in the enum.
    const BlastShow& show = kBlastShows[index_from(Blast::horizontal, blast)];
    for (const Flash flash : show.flashes) {
        if (flash) flash(canvas_, centre_of(cell), code_of(colour));
    }
    for (const std::optional<Cue>& cue : show.cues) {
        if (cue) cues_.play_sound(*cue);
    }
}

void Presenter::piece_blasted(Cell cell, PieceType colour) {
    pb::new_three_skinny(canvas_, centre_of(cell), code_of(colour));
}

void Presenter::atomic_uncovered(Cell side) {
    constexpr std::array kSideNames{"down", "up", "left", "right"};
    // The position found in kSides picks the name, so both lists must keep the same order.
    const auto index = std::ranges::find(rules::kSides, side) - rules::kSides.begin();
    engine::log::trace("atomic hit air {}", kSideNames.at(index));
}

void Presenter::sweep_started(Bolt bolt) {
    // Sparks only put off the hint; the other bolts announce their sweep with a sound.
    if (bolt == Bolt::spark) {
        hints_.start_hint();
    } else {
        cues_.play_sound(Cue::cookiecookie);
    }
}

void Presenter::bolt_sent(Bolt bolt, Cell from, Cell to, PieceType target) {
    const auto after = [&](Seconds delay) {
        return pb::Bolt{centre_of(from), centre_of(to), picture_.geometry().spacing(),
                        code_of(target), delay};
    };
    if (bolt == Bolt::spark) {
        pb::new_lightning_single(canvas_, after(kSparkDelay));
    } else if (bolt == Bolt::plain) {
        pb::new_lightning_single3(canvas_, after(plain_bolt_delay(picture_.stage().random())));
    } else {
        // Red gives the code of atomic_red itself and each later bolt one more, which relies on
        // the bolts and the atomic pieces listing their colours in the same order.
        const int atomic_type = code_of(PieceType::atomic_red) + index_from(Bolt::red, bolt);
        // The delay is the sweep's own step time, taken from the rules so that picture and play
        // use one value.
        pb::new_lightning_atomic(canvas_, atomic_type, after(rules::sweep_step(bolt)));
    }
}

void Presenter::ice_broken(Cell cell, int layers_left) {
    pb::fireworks_basic(foreground_, centre_of(cell));
    cues_.play_sound(Cue::ice);
    picture_.show_ice(cell, layers_left);
    // Reported only with the last layer, and after the picture has been updated.
    if (layers_left == 0) screen_.ice_cleared();
}

void Presenter::rope_cut(Cell cell, int layers_left) {
    pb::new_rope_piece(canvas_, centre_of(cell));
    picture_.show_ropes(cell, layers_left);
}

void Presenter::booger_hit(Cell cell) {
    pb::fireworks_basic2(foreground_, centre_of(cell));
    cues_.play_sound(Cue::booger);
}

void Presenter::scored(Cell cell, int points) {
    // Points start from the bottom centre of the cell, unlike the bursts, which use its middle.
    pb::new_points(foreground_, position_of(cell), points);
    screen_.piece_scored();
}

void Presenter::colour_collected(int slot, Cell cell, float speed) {
    screen_.colour_collected(slot, position_of(cell), speed);
}

void Presenter::item_collected(int slot, Cell cell) {
    cues_.play_sound(Cue::ingredient);
    screen_.item_collected(slot, position_of(cell));
}

void Presenter::reward_collected(rules::Reward reward, Cell cell) {
    // Any reward other than a heart sounds like a coin.
    cues_.play_sound(reward == rules::Reward::heart ? Cue::heart : Cue::coin);
    screen_.reward_collected(reward, position_of(cell));
}

}  // namespace zibbo
