#pragma once

#include "app/assets/assets.h"
#include "screens/map/hole_table.h"

namespace zibbo::map {

/// The Zibbo freed last, who keeps the player company and ends up waving beside a hole.
class Companion : public Node {
public:
    /// `zibbo` is the number of its world.
    Companion(Stage& stage, const Assets& assets, int zibbo);

    void stand_beside(const Hole& hole);
    /// Walks up to the level's hole from three holes back. Where that way would come from another
    /// page, or from before the Zibbo was free, it stands there at once.
    void run_zibbo(const HoleTable& holes, int level, Action arrived);

private:
    void walk(const HoleTable& holes, int level, Action arrived);
    void face(Vec2 from, Vec2 to);
    void stop_walking();
    void wave();

    Clip& forward_;
    Clip& away_;
    Clip& wave_;
};

}  // namespace zibbo::map
