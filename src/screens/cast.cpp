/*
 * Supplies the moving scenery that several screens share: looping clouds, posed clips and a
 * procession of Zibbos. What it adds hangs below the node passed in and takes no touches. The
 * procession has one timeline that sends out the walkers, while each walker has its own, filled by
 * the caller's `direct`; the last walker's restarts the first.
 */
#include "screens/cast.h"

#include "app/ui/widgets.h"

namespace zibbo {
namespace {

struct Drift {
    Texture CoreSlots::*fair_picture;
    Vec2 start;
    Vec2 scale;
    float end_x;
    Seconds time;
};

constexpr Vec2 kWhole{1, 1};
// The negative x scale mirrors the picture.
constexpr Vec2 kSmallAndMirrored{-0.75, 0.75};

constexpr Drift kDrifts[] = {
    {&CoreSlots::cloud1, {-500, 100}, kWhole, 1200, 20s},
    {&CoreSlots::cloud2, {-1000, 0}, kWhole, 1200, 20s},
    {&CoreSlots::cloud2, {-700, 400}, kSmallAndMirrored, 1200, 15s},
    {&CoreSlots::cloud1, {2048, 0}, kWhole, 500, 15s},
    {&CoreSlots::cloud2, {2048, 200}, kWhole, 500, 20s},
    {&CoreSlots::cloud2, {2848, 550}, kSmallAndMirrored, 500, 15s},
};

/// Runs in front of everything else on the screen; each Zibbo is there only while it walks.
class Procession : public Node {
public:
    Procession(Stage& stage, const PerZibbo<Frames>& walks, Texture shadow, Parade parade)
        : Node(stage), walks_(walks), shadow_(std::move(shadow)), parade_(std::move(parade)) {
        touchable = false;
        cycle_.wait(parade_.first_start);
        // The wait follows each call, so starts are evenly spaced: with a first start of 0.5 s and
        // an interval of 1.5 s, the ninth Zibbo sets out at 12.5 s.
        for (std::size_t k = 0; k < walks_.size(); ++k)
            cycle_.call([this, k] { start_zibbo(k); }).wait(parade_.interval);
    }

private:
    void start_zibbo(std::size_t k) {
        Node& zibbo = add();
        // The shadow goes in before the figure, so that it is drawn behind it.
        add_image(zibbo, shadow_);
        add_figure(zibbo, walks_[k], 30, {});
        Timeline walk = zibbo.timeline();
        parade_.direct(zibbo, walk);
        // Comes after the steps from `direct`, so the cycle starts over only when the last Zibbo
        // has finished its walk, however long that is.
        if (k + 1 == walks_.size()) walk.call([this] { cycle_.replay(); });
        walk.then_remove();
    }

    // Held by reference, unlike the shadow and the parade, so the frames must outlive this node.
    const PerZibbo<Frames>& walks_;
    Texture shadow_;
    Parade parade_;
    Timeline cycle_ = timeline();
};

}  // namespace

void add_some_clouds(Node& screen, const CoreSlots& core, Weather weather) {
    const bool stormy = weather == Weather::stormy;
    for (const Drift& drift : kDrifts) {
        Image& cloud =
            add_image(screen, stormy ? core.cloud3 : core.*drift.fair_picture, drift.start);
        cloud.touchable = false;
        // Comparing addresses singles out the first drift: in a storm that cloud is drawn at scale
        // {2, 2}, the others at their usual size.
        cloud.scale = stormy && &drift == kDrifts ? drift.scale * 2 : drift.scale;
        // The cloud has faded out by the time it reaches end_x, so its jump back to the start is
        // not seen. The first one covers 1700 in 20 s.
        cloud.timeline().to({.x = drift.end_x, .alpha = 0}, drift.time, ease::linear).loop();
    }
}

Clip& add_figure(Node& screen, const Frames& frames, double frames_per_second,
                 const engine::Pose& pose) {
    auto& figure = screen.add<Clip>(frames, frames_per_second);
    figure.touchable = false;
    figure.set(pose);
    figure.play();
    return figure;
}

Clip& add_ka_in_the_wings(Node& screen, const Frames& frames) {
    return add_figure(screen, frames, 30, {.x = -500, .y = 400, .scale = 1.25f});
}

// The step goes on the caller's timeline and not on Ka's own, so it waits for the steps already
// there and more can be chained after it.
Timeline& walk_out(Timeline& timeline, Node& ka) {
    return timeline.to(ka, {.x = 2400}, 2s, ease::back_in);
}

void add_parade(Node& screen, const PerZibbo<Frames>& walks, const Texture& shadow, Parade parade) {
    screen.add<Procession>(walks, shadow, std::move(parade));
}

}  // namespace zibbo
