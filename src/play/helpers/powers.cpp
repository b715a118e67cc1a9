/*
 * Plays a helper's act and applies its power to the board. The constructor picks the targets and
 * queues the whole act on steps_ at once: the Zibbo hops out of its slot, shoots or jumps on the
 * targets, and hops back. The board is changed only from callbacks, as each hit lands, and pieces
 * are then addressed by id because play may have moved them. The last step removes this node and
 * all that was added to it.
 */
#include "play/helpers/powers.h"

#include "board/rules/hits.h"
#include "effects/projectiles.h"
#include "play/helpers/targets.h"
#include "play/parts.h"

namespace zibbo {
namespace {

using rules::Special;

/// What a Zibbo turns to first, if the board has ice or ropes enough.
enum class Tool { none, cannon, sword };

struct Power {
    Tool tool;
    /// What its landings make of plain pieces otherwise.
    Special gift;
};

/// Stands for a blaster that is drawn anew at each landing.
constexpr Special kAnyBlaster = Special::none;

// The rows follow the slot index. The one at index 2, for instance, cuts ropes with the sword if
// it can and otherwise turns pieces into stars.
constexpr PerZibbo<Power> kPowers{{
    {Tool::none, Special::horizontal},
    {Tool::cannon, Special::horizontal},
    {Tool::sword, Special::star},
    {Tool::none, Special::vertical},
    {Tool::none, Special::cross},
    {Tool::none, Special::diagonal},
    {Tool::none, Special::center_bomb},
    {Tool::none, Special::star},
    {Tool::none, kAnyBlaster},
}};

constexpr float kJumperStation = 350;
constexpr float kGunnerStation = 240;
constexpr float kStationY = 90;
constexpr float kTopOfHop = 40;
constexpr float kTopOfJump = 50;

constexpr Vec2 kCannonPosition{350, 15};
// Comes to {350 + 142, 15 + 130} = {492, 145}.
constexpr Vec2 kCannonMouth = kCannonPosition + Vec2{142, 130};

constexpr int kRisingFrame = 0;
constexpr int kFallingFrame = 2;
constexpr int kFirstWavingFrame = 2;

}  // namespace

HelperPower::HelperPower(Stage& stage, const Assets& assets, Board& board, Helper helper)
    : Node(stage), assets_(assets), board_(board), helper_(helper), home_(helper.wave.position) {
    // The arena lies above the board, and the act must not catch touches meant for the pieces.
    touchable = false;
    const Power& power = kPowers.at(helper.index);
    // Each attempt returns false before it has queued anything, so the plain power that follows
    // starts from an empty timeline.
    const bool used_tool = (power.tool == Tool::cannon && activate_zibbo_fire()) ||
                           (power.tool == Tool::sword && activate_zibbo_sword());
    if (!used_tool) activate_zibbo1(power.gift);
    // Has to stay behind the calls above, which fill the timeline that this ends.
    steps_.then_remove();
}

void HelperPower::activate_zibbo1(Special gift) {
    const rules::Targets pool = board_.state().grid.select(&rules::Piece::is_ordinary);
    // The targets are fixed now, but a random blaster is drawn separately at every landing.
    jump_on(draw_from_thirds(pool, board_.random()), Cue::jump, [this, gift](rules::PieceId id) {
        board_.convert(id, gift == kAnyBlaster ? rules::random_blaster(board_.random()) : gift);
    });
}

bool HelperPower::activate_zibbo_sword() {
    const rules::Targets pool = board_.state().grid.select(&rules::Piece::is_tied);
    // The sword needs a full set of tied pieces, whereas the cannon makes do with a single iced
    // one.
    if (pool.size() < kTargetsPerPower) return false;
    jump_on(draw_distinct(pool, board_.random()), Cue::sword,
            [this](rules::PieceId id) { board_.apply_sword(id); });
    return true;
}

bool HelperPower::activate_zibbo_fire() {
    const rules::Targets targets = draw_distinct(iced_pieces(board_.state().grid), board_.random());
    if (targets.empty()) return false;

    auto& cannon = add<Clip>(assets_.game.cannon, 20);
    cannon.set({.position = kCannonPosition, .alpha = 0});
    hop_out(kGunnerStation);
    for (int shot = 0; shot < kTargetsPerPower; ++shot) {
        // The wait is queued even without a target for this shot, so the act lasts equally long
        // however few there are.
        steps_.wait(1s);
        if (shot < targets.size())
            steps_.call([this, &cannon, target = targets[shot]] { shoot(cannon, target); });
    }
    hop_back(kGunnerStation);
    steps_.to(cannon, {.alpha = 0}, 0.25s);
    return true;
}

void HelperPower::shoot(Clip& cannon, rules::Target target) {
    cannon.alpha = 1;
    cannon.play_once();
    // Aims at the cell where the piece is now. If it has gone, the shot goes to the cell noted
    // when the targets were drawn.
    target.cell = board_.state().grid.find(target.id).value_or(target.cell);
    pb::new_cannon_fire(board_.canvas(), kCannonMouth, board_.geometry().centre_of(target.cell));
    // The last ball lands in time: hop_back takes 1.9 seconds and the cannon's fade another 0.25,
    // and only then does steps_ remove this node.
    after(1s, [this, target] { board_.apply_cannon(target); });
}

void HelperPower::jump_on(const rules::Targets& targets, Cue cue, const Landing& landing) {
    hop_out(kJumperStation);
    // With nothing to jump on, the Zibbo still comes out and goes home, and the power is spent.
    if (targets.empty()) return hop_back(kJumperStation);

    const BoardGeometry& geometry = board_.geometry();
    auto& jumper = add<Clip>(assets_.game.zibbo_jump.at(helper_.index));
    // The jumper starts unseen where the wave clip stands. That clip fades out first, and the
    // jumper fades in during its first leap.
    jumper.set({.x = kJumperStation, .y = kStationY, .alpha = 0});
    steps_.to(helper_.wave, {.alpha = 0}, 0.25s);

    for (const rules::Target target : targets) {
        // The leap is aimed one cell above the place the target has now. The burst below looks the
        // piece up again on landing.
        const Vec2 perch = geometry.corner_of(target.cell + rules::kUp);
        steps_.to(jumper, {.x = perch.x, .y = kTopOfJump, .alpha = 1}, 0.75s, ease::sine_out)
            .call([&jumper] { jumper.set_frame(kFallingFrame); })
            .to(jumper, {.position = perch}, 0.5s, ease::sine_in)
            .call([this, &jumper, &geometry, target, cue, landing] {
                jumper.set_frame(kRisingFrame);
                board_.cues().play_sound(cue);
                pb::new_splode(board_.canvas(), geometry.centre_above(whereabouts(board_, target)));
                landing(target.id);
            });
    }

    // Mirrored for the way back, the clip lies to the left of its position.
    const float return_x = kJumperStation + jumper.size().x;
    // The early return above guarantees a last target. The arc back peaks at half its x, so a
    // piece at 900 gives 450.
    const float halfway_x = geometry.position_of(targets[targets.size() - 1].cell).x / 2;
    // The jumper comes down on the spot where the faded wave clip has been standing all along, so
    // one can replace the other there.
    steps_.call([&jumper] { jumper.scale.x = -1; })
        .to(jumper, {.through = {{halfway_x, 0}, {return_x, -110}}}, 1s)
        .to(jumper, {.y = kStationY}, 0.2s, ease::sine_in)
        .call([&jumper, &wave = helper_.wave] {
            jumper.remove();
            wave.alpha = 1;
            wave.play_once(kFirstWavingFrame);
        });
    hop_back(kJumperStation);
}

void HelperPower::hop_out(float station_x) {
    Clip& wave = helper_.wave;
    helper_.stand.visible = false;
    wave.visible = true;
    // HelperSlots may have set the clip waving at random, and the hop needs it still.
    wave.stop();

    squash();
    steps_.to(wave, {.x = station_x, .y = kTopOfHop}, 0.3s, ease::sine_out)
        .to(wave, {.y = kStationY}, 0.2s, ease::sine_out);
    squash();
    steps_.call([&wave] { wave.play_once(kFirstWavingFrame); }).wait(1s).call([this] {
        show_words();
    });
}

void HelperPower::hop_back(float station_x) {
    steps_.wait(1s);
    squash();
    // The clip is already at the station, so it rises straight up and then drops sideways into the
    // slot.
    steps_.to(helper_.wave, {.x = station_x, .y = kTopOfHop}, 0.3s, ease::sine_out)
        .to(helper_.wave, {.position = home_}, 0.2s, ease::sine_out);
    squash();
    steps_.call([this] {
        // Hiding the wave clip again also keeps the random waves of HelperSlots from showing over
        // the stand.
        helper_.wave.visible = false;
        helper_.stand.visible = true;
    });
}

void HelperPower::squash() {
    // Both moves are relative and cancel out, so the squash works at any height and leaves the
    // clip where it was.
    steps_.to(helper_.wave, {.y = by(10), .scale_y = 0.9f}, 0.1s)
        .to(helper_.wave, {.y = by(-10), .scale_y = 1}, 0.1s);
}

void HelperPower::show_words() {
    const auto pop_up = [this](const Texture& word, Vec2 centre, Seconds delay) {
        // Each word runs on its own timeline and does not hold up steps_. The second is gone after
        // 0.25 + 0.5 + 0.25 = 1 second.
        add_centred(*this, word, centre)
            .set({.scale = 0})
            .timeline()
            .wait(delay)
            .to({.scale = 1}, 0.5s, ease::bounce_out)
            .to({.scale = 0}, 0.25s, ease::back_in);
    };
    pop_up(assets_.game.words_zibbo, {500, 150}, 0s);
    pop_up(assets_.game.words_helper, {500, 250}, 0.25s);
    pb::star_dust_shower(board_.canvas(), {{250, 50}, {750, 350}}, 10);
}

}  // namespace zibbo
