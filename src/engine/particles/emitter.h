#pragma once

#include <vector>

#include "engine/display/node.h"
#include "engine/particles/particle_config.h"
#include "engine/render/texture.h"

namespace engine {

/// A particle system on the animation clock. Particles live in the node's own space: moving or
/// scaling the node takes them along, whereas moving `source` leaves a trail. It has no bounds and
/// takes no touches. The configuration must outlive it.
class Emitter : public Node {
public:
    Emitter(Stage& stage, const ParticleConfig& config, Texture texture, Vec2 from = {});

    /// Where new particles appear.
    Vec2 source;

    void start();
    void start(Seconds duration);
    /// Particles that are already out live on.
    void stop() { emitting_ = false; }
    /// Keeps `source` at the position of a node that shares this node's space, while that lasts.
    void follow(Node& leader);

    bool emitting() const { return emitting_; }
    int particle_count() const { return static_cast<int>(particles_.size()); }

protected:
    void draw_content(DrawList& list, const Paint& paint) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Colour colour;
        float age;
        float life;
        float size;
        float drag;
        float rotation;
        float spin;
        float sway;
        float flutter;
        float frequency;
        float phase;
    };

    void advance();
    void emit(Vec2 from);
    Transform place(const Particle& particle, float size) const;

    const ParticleConfig& config_;
    Texture texture_;
    std::vector<Particle> particles_;
    Handle<Node> leader_;
    Task advancing_;
    Task stopping_;
    Vec2 last_source_;
    float owed_ = 0;
    bool emitting_ = false;
};

}  // namespace engine
