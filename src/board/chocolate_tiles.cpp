/*
 * Runs the sale of chocolate tiles on top of a board that stays in play. Hovering shows a price;
 * buying checks the tile, the pool of ordinary pieces and the player's coins, takes the payment
 * and starts one timeline of fire trails. Each landing converts a piece, and the end of the
 * timeline reports the tile as spent. Since the board can change in the meantime, pieces are
 * remembered by id and looked up again when a trail lands.
 */
#include "board/chocolate_tiles.h"

#include <algorithm>

#include "app/game.h"
#include "app/ui/widgets.h"
#include "board/board.h"
#include "board/rules/interventions.h"
#include "effects/blasts.h"
#include "engine/particles/emitter.h"

namespace zibbo {
namespace {

constexpr int kTrails = 3;
constexpr Seconds kFlight = 0.5s;
constexpr Seconds kAfterglow = 0.5s;
constexpr Rect kPriceBox = Rect::at({165, 8}, {100, 100});

}  // namespace

ChocolateTiles::ChocolateTiles(Stage& stage, Game& game, Board& board, SpentHandler spent)
    : Node(stage),
      game_(game),
      board_(board),
      spent_(std::move(spent)),
      canvas_{*this, game.assets, game.sounds},
      choco_prompt_(add_image(*this, game.assets.game.booster_prompt_blank).anchor({0.5, 1})),
      choco_prompt_text_(add_text(choco_prompt_, game.assets.core, kPriceBox)) {
    touchable = false;
    choco_prompt_.visible = false;
}

void ChocolateTiles::hover_choco_tiles(Cell tile) {
    if (!is_for_sale(tile)) return;
    // A position is the bottom centre of a cell, so that of the cell above is the middle of this
    // tile's top edge, where the bubble's bottom anchor stands.
    choco_prompt_.position = board_.geometry().position_of(tile + rules::kUp);
    choco_prompt_.visible = true;
    choco_prompt_text_.set_number(price_of(tile));
}

void ChocolateTiles::hide_price() {
    choco_prompt_.visible = false;
}

void ChocolateTiles::activate_choco_tiles(Cell tile) {
    const rules::Grid& grid = board_.state().grid;
    const rules::Targets pool = grid.select(&rules::Piece::is_ordinary);
    if (!is_for_sale(tile) || pool.empty() || game_.player.coins < price_of(tile)) return;
    // Recorded by id before the trails start, so a second tap during the flight finds the tile
    // already sold, even if it has moved to another cell.
    bought_.push_back(grid[tile].id);
    board_.cues().play_sound(Cue::yes);
    game_.economy.charge_coins(price_of(tile));
    run_choco_tiles(tile, pool);
}

bool ChocolateTiles::is_for_sale(Cell tile) const {
    return std::ranges::count(bought_, board_.state().grid[tile].id) == 0;
}

int ChocolateTiles::price_of(Cell tile) const {
    const rules::PieceType type = board_.state().grid[tile].type;
    return kChocoCosts.at(rules::index_from(rules::PieceType::choco_cookie, type));
}

void ChocolateTiles::run_choco_tiles(Cell tile, const rules::Targets& pool) {
    board_.stop_hint();
    // Copied, as is the start point, because the callbacks below run later, when this cell may
    // hold something else.
    const rules::Piece piece = board_.state().grid[tile];
    const rules::Special gift = rules::gift_of(piece.type);
    const Vec2 start = board_.geometry().centre_of(tile);

    Node& trails = add();
    Timeline run = trails.timeline();
    for (int i = 0; i < kTrails; ++i) {
        // Picking does not shrink the pool, so two trails may get the same target.
        const rules::Target target = board_.random().pick(pool);
        Node& tracer = trails.add().set({.position = start});
        auto& fire = trails.add<Emitter>(game_.assets.particles.bonus_fire,
                                         game_.assets.core.particle_cannon_fire2, start);
        fire.follow(tracer);
        fire.start();
        // The flights share one timeline and so follow each other: they land after 0.5, 1 and 1.5
        // seconds, and the tile is spent at 2 seconds.
        run.to(tracer, {.position = board_.geometry().centre_of(target.cell)}, kFlight,
               ease::sine_out)
            .call([this, &fire, target, gift] {
                fire.stop();
                change_choco(target.id, gift);
            });
    }
    run.wait(kAfterglow)
        .call([this, start, id = piece.id] {
            pb::new_choco_splode(canvas_, start);
            spent_(id);
        })
        .then_remove();
}

void ChocolateTiles::change_choco(rules::PieceId target, rules::Special gift) {
    hide_price();
    const Node* sprite = board_.sprite_of(target);
    // The target may have left the board while the trail was in the air; that trail then converts
    // nothing.
    if (!sprite) return;
    pb::new_choco_splode(canvas_, board_.geometry().centre_above(sprite->position));
    board_.convert(target, gift);
}

}  // namespace zibbo
