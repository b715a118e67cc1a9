#pragma once

#include <functional>

#include "app/assets/slots.h"
#include "app/basics.h"
#include "engine/display/clip.h"

/// What the title, story and result screens put in front of the main background.
namespace zibbo {

enum class Weather { fair, stormy };

/// Six clouds that drift in from the sides and fade, for ever.
void add_some_clouds(Node& screen, const CoreSlots& core, Weather weather = Weather::fair);

/// A looping, untouchable clip in the given pose.
Clip& add_figure(Node& screen, const Frames& frames, double frames_per_second,
                 const engine::Pose& pose);

/// Ka, waiting beyond the left edge.
Clip& add_ka_in_the_wings(Node& screen, const Frames& frames);

/// Appends Ka's walk out through the right edge.
Timeline& walk_out(Timeline& timeline, Node& ka);

/// The nine Zibbos walking one after the other, and again once the last has arrived.
struct Parade {
    Seconds first_start;
    Seconds interval;
    /// Puts a Zibbo on its mark, and gives it the steps of its walk.
    std::function<void(Node& zibbo, Timeline& walk)> direct;
};

void add_parade(Node& screen, const PerZibbo<Frames>& walks, const Texture& shadow, Parade parade);

}  // namespace zibbo
