/*
 * Turns each description of a moving layer into nodes under one set, with an `add` overload for
 * each kind. After that the layers run by themselves, on the set's timers and timelines or on
 * those of the single nodes. Callbacks hold copies of the lists and times they need, because the
 * local vectors and the layer reference are gone when they run. The nodes they point to are
 * children of the set.
 */
#include "screens/map/scenery/layers.h"

#include <array>

#include "app/ui/widgets.h"
#include "engine/display/clip.h"
#include "engine/display/stage.h"
#include "engine/particles/emitter.h"

namespace zibbo::map {
namespace {

// Leaving out the eases gives steady, linear motion.
struct GustGroup {
    Seconds lull;
    engine::Ease rising = ease::linear;
    engine::Ease blowing = ease::linear;
};

constexpr std::array<GustGroup, 5> kGustGroups{{
    {0.05s, ease::sine_in, ease::sine_out},
    {0.5s, ease::sine_out, ease::sine_in},
    {1s},
    {1.5s},
    {2s},
}};
// With five groups this makes 20 clips for each layer of gusts.
constexpr int kBlownPerGroup = 4;
constexpr double kBlownFramesPerSecond = 20;

constexpr std::array kBloomScales{0.2f, 0.3f, 0.4f};
constexpr Seconds kPuffTime = 0.19s;
constexpr std::array kGlintScales{0.1f, 0.2f, 0.3f};

engine::Random& random(const Node& node) {
    return node.stage().random();
}

Emitter& add_emitter(Node& set, const Spray& spray, Vec2 place) {
    auto& emitter = set.add<Emitter>(*spray.config, spray.texture, place);
    emitter.alpha = spray.alpha;
    return emitter;
}

// Starts at scale 0, unseen until a timeline makes it grow.
Node& add_pop_up(Node& set, const Texture& texture, Vec2 place) {
    return add_centred(set, texture, place).set({.scale = 0});
}

void add(Node& set, const LoopingClip& layer) {
    auto& clip = set.add<Clip>(layer.frames, layer.frames_per_second);
    clip.anchor(layer.anchor).position = layer.place;
    // A random first frame keeps copies of the same clip out of step. A `latest_start` of 0 makes
    // them begin together.
    clip.set_frame(random(set).between(0, layer.latest_start));
    clip.play();
}

void add(Node& set, const RestartClips& layer) {
    std::vector<Clip*> clips;
    for (const Vec2 place : layer.places) {
        auto& clip = set.add<Clip>(layer.frames, layer.frames_per_second);
        clip.centre_pivot().set({.position = place, .scale_x = random(set).one_in(2) ? -1 : 1});
        clips.push_back(&clip);
    }
    // May pick a clip that is still playing, which is then told to play again. There must be at
    // least one place.
    const auto play_one = [&set, clips] { random(set).pick(clips)->play_once(); };
    play_one();
    set.every(layer.period, play_one);
}

void add_blown(Node& set, const Gusts& layer, const GustGroup& group) {
    auto& clip = set.add<Clip>(layer.frames, kBlownFramesPerSecond);
    // Drawn once for each clip, so each loop sweeps the same path of three strides.
    const Vec2 start{random(set).real(0, kStageSize.x), random(set).real(0, kStageSize.y)};
    clip.centre_pivot().set({.position = start, .rotation = layer.rotation, .alpha = 0});
    if (clip.frame_count() > 1) {
        clip.set_frame(random(set).between(0, clip.frame_count() - 1));
        clip.play();
    }
    // The clip is transparent at both ends of its path, which hides the jump back. Moving takes
    // 1.5s, so a loop lasts 1.55s in the first group and 3.5s in the last, and the groups drift
    // apart.
    clip.timeline()
        .wait(group.lull)
        .to({.position = start + layer.stride, .alpha = 1}, 0.5s, group.rising)
        .to({.position = start + layer.stride * 2}, 0.5s, group.blowing)
        .to({.position = start + layer.stride * 3, .alpha = 0}, 0.5s, ease::linear)
        .loop();
}

// Without surging, only the lull is taken from the group. The last three groups are linear in any
// case, so surging alters 8 of the 20 clips.
void add(Node& set, const Gusts& layer) {
    for (const GustGroup& group : kGustGroups) {
        for (int i = 0; i < kBlownPerGroup; ++i)
            add_blown(set, layer, layer.surging ? group : GustGroup{group.lull});
    }
}

void add(Node& set, const SteadyEmitters& layer) {
    for (const Vec2 place : layer.places) add_emitter(set, layer.spray, place).start();
}

// The emitters at one place form a team and start together. With a rest of 2s and a turn of 1s,
// some place sprays every 3s, and the same one may come up twice running.
void add(Node& set, const TurnTakingEmitters& layer) {
    std::vector<std::vector<Emitter*>> teams;
    for (const Vec2 place : layer.places) {
        std::vector<Emitter*>& team = teams.emplace_back();
        for (const Spray& spray : layer.sprays) team.push_back(&add_emitter(set, spray, place));
    }
    set.timeline()
        .wait(layer.rest)
        .call([&set, teams, turn = layer.turn] {
            for (Emitter* emitter : random(set).pick(teams)) emitter->start(turn);
        })
        .wait(layer.turn)
        .loop();
}

void add(Node& set, const Blooms& layer) {
    std::vector<Node*> buds;
    for (const Vec2 place : layer.places)
        buds.push_back(&add_pop_up(set, random(set).pick(layer.flowers), place));
    // The flowers open in this order, one for each period: with ten places and a period of 2s, the
    // last opens at 20s. The timeline has no loop, so they stay open.
    random(set).shuffle(buds);

    Timeline spring = set.timeline();
    for (Node* bud : buds) {
        spring.wait(layer.period).call([&set, bud, puff = layer.puff] {
            // On the bud's own timeline, so that the 4s of growing do not hold up the next flower.
            bud->timeline().to({.scale = random(set).pick(kBloomScales)}, 4s, ease::elastic_out);
            add_emitter(set, puff, bud->position).start(kPuffTime);
        });
    }
}

void add(Node& set, const Glints& layer) {
    std::vector<Node*> glints;
    for (const Vec2 place : layer.places) {
        glints.push_back(&add_pop_up(set, layer.texture, place));
        glints.back()->blend = Blend::add;
    }
    set.every(layer.period, [&set, glints, growing = layer.growing, shrinking = layer.shrinking] {
        Node& glint = *random(set).pick(glints);
        // The same glint can be picked again while it still shines, if growing and shrinking
        // outlast the period. It then goes on from its present size.
        glint.stop_tweens();
        // The alpha goes back to 1 only at scale 0, where the change can't be seen.
        glint.timeline()
            .to({.scale = random(set).pick(kGlintScales), .alpha = 0.5f}, growing, ease::sine_out)
            .to({.scale = 0, .alpha = 0}, shrinking, ease::sine_in)
            .call([&glint] { glint.alpha = 1; });
    });
}

}  // namespace

void add_layer(Node& set, const Layer& layer) {
    // The kind held by the variant selects the overload, so a new kind without its own `add` does
    // not compile.
    std::visit([&set](const auto& kind) { add(set, kind); }, layer);
}

}  // namespace zibbo::map
