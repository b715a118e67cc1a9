/*
 * Runs particles as a step task on the stage's animation lane. Each step moves and ages the
 * living, drops the expired, then emits as many new ones as the rate has built up. Drawing changes
 * nothing: it works out each particle's look and placement from its age and the configuration.
 * Stopping ends only the supply, and the task cancels itself once the last particle is gone.
 */
#include "engine/particles/emitter.h"

#include <algorithm>
#include <numbers>

#include "engine/display/stage.h"

namespace engine {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr auto kDelta = static_cast<float>(kStep.count());

// `age` is a share of life. Outside the keys the nearest one holds; between two they are blended:
// with keys at 0.2 and 0.6, an age of 0.3 gives a ratio of 0.25. `upper_bound` finds a key
// strictly later than `age`, so the divisor is never zero, even when two keys share a place.
ParticleConfig::Key look_at(const std::vector<ParticleConfig::Key>& keys, float age) {
    if (keys.empty()) return {};
    const auto next = std::ranges::upper_bound(keys, age, {}, &ParticleConfig::Key::at);
    if (next == keys.begin()) return keys.front();
    if (next == keys.end()) return keys.back();
    const ParticleConfig::Key& last = *(next - 1);
    const float ratio = (age - last.at) / (next->at - last.at);
    return {age, mix(last.size, next->size, ratio), mix(last.alpha, next->alpha, ratio),
            mix(last.colour, next->colour, ratio)};
}

}  // namespace

Emitter::Emitter(Stage& stage, const ParticleConfig& config, Texture texture, Vec2 from)
    : Node(stage), source(from), config_(config), texture_(std::move(texture)) {
    blend = config.blend;
    touchable = false;
}

// Starting again drops a pending stop and keeps the particles that are out. A task that still runs
// is kept, as a second one would move everything twice per step.
void Emitter::start() {
    stopping_.cancel();
    emitting_ = true;
    last_source_ = source;
    // The first particle comes at once, so that even the briefest puff shows.
    owed_ = config_.burst > 0 ? static_cast<float>(config_.burst) : 1;
    if (!advancing_.active())
        advancing_ = each_step(Clock::Lane::animations, [this] { advance(); });
}

void Emitter::start(Seconds duration) {
    start();
    // Set after `start()`, which would cancel it.
    stopping_ = after(duration, [this] { stop(); });
}

void Emitter::follow(Node& leader) {
    leader_ = leader;
    // Moving both keeps the next step from laying a trail between the old source and the leader.
    source = last_source_ = leader.position;
}

void Emitter::advance() {
    for (Particle& particle : particles_) {
        particle.age += kDelta;
        // Drag grows with speed, so a fall levels off near gravity / drag: 100 and 2 give 50.
        particle.velocity += (config_.gravity - particle.velocity * particle.drag) * kDelta;
        particle.position += particle.velocity * kDelta;
        particle.rotation += particle.spin * kDelta;
    }
    // Survivors have an age below their life, so the share used in drawing stays under 1.
    std::erase_if(particles_, [](const Particle& one) { return one.age >= one.life; });

    if (leader_) source = leader_->position;
    if (emitting_) owed_ += config_.rate * kDelta;
    // Spread along the way that the source has come, so that a fast trail has no gaps.
    const float count = std::floor(owed_);
    // With 2.6 owed, two particles appear, halfway along and at the source, and 0.6 is carried
    // into the next step. Counting from 1 leaves out the point where the last step ended.
    for (int i = 1; i <= static_cast<int>(count); ++i)
        emit(mix(last_source_, source, static_cast<float>(i) / count));
    owed_ -= count;
    last_source_ = source;

    if (!emitting_ && particles_.empty()) advancing_.cancel();
}

void Emitter::emit(Vec2 from) {
    Random& random = stage().random();
    const auto draw_from = [&random](ParticleConfig::Range range) {
        return range.spread == 0 ? range.value : range.value + random.real(-1, 1) * range.spread;
    };
    const Vec2 scatter{draw_from({0, config_.area.x}), draw_from({0, config_.area.y})};
    const Vec2 heading = Vec2::from_angle(draw_from(config_.direction));
    particles_.push_back({
        .position = from + scatter,
        .velocity = heading * draw_from(config_.speed),
        .colour = config_.colours.empty() ? kWhite : random.pick(config_.colours),
        .age = 0,
        .life = draw_from(config_.life),
        .size = draw_from(config_.size),
        .drag = draw_from(config_.drag),
        .rotation = draw_from(config_.rotation),
        .spin = draw_from(config_.spin),
        .sway = draw_from(config_.sway),
        .flutter = draw_from(config_.flutter),
        .frequency = draw_from(config_.frequency),
        .phase = random.real(),
    });
}

Transform Emitter::place(const Particle& particle, float size) const {
    Vec2 centre = particle.position;
    float width = 1;
    if (particle.sway != 0 || particle.flutter != 0) {
        const float swing = std::sin((particle.age * particle.frequency + particle.phase) * kTurn);
        centre.x += particle.sway * swing;
        // `swing` runs from -1 to 1, so the width runs from 1 down to 1 - flutter.
        width -= particle.flutter * (swing + 1) / 2;
    }
    const float heading = config_.faces_heading ? particle.velocity.angle() : 0;
    const Vec2 across = Vec2::from_angle(particle.rotation + heading) * (size / texture_.size().x);
    Transform result{across * width, {-across.y, across.x}, {}};
    // Puts the picture's centre, not its corner, on the particle.
    result.origin = centre - result.of_offset(texture_.size() / 2);
    return result;
}

void Emitter::draw_content(DrawList& list, const Paint& paint) const {
    const Picture* picture = texture_.picture();
    if (!picture) return;
    for (const Particle& particle : particles_) {
        const ParticleConfig::Key look = look_at(config_.keys, particle.age / particle.life);
        list.add(
            *picture->atlas, picture->drawn, picture->uv,
            {paint.transform * place(particle, particle.size * look.size),
             paint.tint * particle.colour * look.colour, paint.alpha * look.alpha, paint.blend});
    }
}

}  // namespace engine
