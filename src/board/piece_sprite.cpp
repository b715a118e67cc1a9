/*
 * Draws one piece as three stacked layers, for the picture, the arrows and the pick-up, each
 * stretched to a cell. The constructor sets up the node and calls show, which is called again
 * whenever the piece changes and only adds to or swaps what is there. Falling and pulsing run on
 * separate timelines, each with a flag that tells whether it is under way.
 */
#include "board/piece_sprite.h"

#include "engine/display/image.h"

namespace zibbo {
namespace {

using rules::index_from;
using rules::Piece;
using rules::PieceType;

// Each family of piece types has its own texture list, indexed by the distance from the family's
// first type. A piece of no family, such as a hole, gets an empty texture.
Texture picture_of(const GameSlots& slots, const Piece& piece) {
    const auto from = [&](PieceType first) { return index_from(first, piece.type); };
    if (piece.is_plain()) return slots.fruit.at(from(PieceType::orange));
    if (piece.is_colour_bomb()) return slots.cookie_ball;
    if (piece.is_drop_item()) return slots.ingredient.at(from(PieceType::item1));
    if (piece.is_booger()) return slots.booger.at(from(PieceType::booger1));
    if (piece.is_chocolate()) return slots.choco.at(from(PieceType::choco_cookie));
    if (piece.is_atomic()) return slots.atomic.at(from(PieceType::atomic_red));
    return {};
}

// The frames run by kind, and within a kind by colour.
Texture arrows_of(const GameSlots& slots, const Piece& blaster) {
    // If there were six colours, kind 1 and colour 2 would give picture 1 * 6 + 2 = 8.
    const int kind = index_from(rules::Special::horizontal, blaster.bonus);
    const int colour = index_from(PieceType::orange, blaster.type);
    return slots.arrow_tiles.at(kind * slots.fruit.size() + colour);
}

}  // namespace

PieceSprite::PieceSprite(Stage& stage, const Assets& assets, float spacing, const Piece& piece)
    : Node(stage), slots_(assets.game), spacing_(spacing) {
    // The bottom centre, so that the node's position is the point the piece stands on and a squash
    // shrinks it towards the ground.
    pivot = {spacing / 2, spacing};
    visible = !piece.is_hole();
    if (piece.is_atomic()) add_atomic_ring(assets.core.burst_ring);
    if (visible) show(piece);
}

void PieceSprite::show(const Piece& piece) {
    fill_cell(picture_, picture_of(slots_, piece));
    if (piece.is_blaster()) fill_cell(arrows_, arrows_of(slots_, piece));
    if (piece.is_colour_bomb()) arrows_.visible = false;
    if (piece.coin) fill_cell(pick_up_, slots_.corner_coins);
    // Shares its layer with the coin, so a piece with both shows the heart.
    if (piece.life) fill_cell(pick_up_, slots_.corner_heart);
    // The flag keeps a second looping timeline from starting when a queued special is shown again.
    if (piece.activated && !pulsing_) pulse();
}

// The falling flag is cleared before the caller's action runs, so that action already sees the
// piece as landed.
void PieceSprite::tween_piece(float y, Seconds time, Seconds delay, Action done) {
    visible = true;
    falling_ = true;
    timeline()
        .wait(delay)
        .to({.y = y, .scale_y = 0.8f}, time, ease::sine_in)
        .to({.scale_y = 1}, 0.1s)
        .call([this] { falling_ = false; })
        .call(std::move(done));
}

// Called by the member initialisers, so the layers are added in the order in which the header
// declares them.
Image& PieceSprite::add_layer() {
    auto& layer = add<Image>(Texture{});
    layer.visible = false;
    return layer;
}

void PieceSprite::fill_cell(Image& layer, const Texture& texture) const {
    layer.texture = texture;
    layer.visible = true;
    layer.set({.width = spacing_, .height = spacing_});
}

void PieceSprite::add_atomic_ring(const Texture& ring) {
    auto& glow = add<Image>(ring);
    glow.centre_pivot().set({.position = Vec2{spacing_, spacing_} / 2, .scale = 0});
    glow.blend = Blend::add;
    glow.touchable = false;
    // For a cell of 60 the ring grows to 90 while it fades out, then shrinks back unseen.
    const float widest = 1.5f * spacing_;
    glow.timeline()
        .to({.width = widest, .height = widest, .alpha = 0}, 1s, ease::sine_out)
        .to({.scale = 0}, 0.25s)
        .loop();
}

void PieceSprite::pulse() {
    pulsing_ = true;
    timeline()
        .to({.alpha = 0.5f}, 0.35s, ease::sine_out)
        .to({.alpha = 1}, 0.35s, ease::sine_in)
        .loop();
}

}  // namespace zibbo
