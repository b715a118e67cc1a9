#pragma once

#include "screens/map/hole_table.h"
#include "screens/map/level_markers.h"
#include "screens/map/page_window.h"
#include "screens/map/scenery/scenery.h"
#include "screens/map/scroller.h"

namespace zibbo {

class Game;

/// The world map, which the player leaves only by starting the current level. It is built for one
/// level and shows nothing until its first pages are in. Should a social merge change the level
/// meanwhile, a new map takes its place.
class MapScreen : public Node {
public:
    MapScreen(Stage& stage, Game& game);

private:
    void add_clouds();
    void run_start_stuff();
    void bring_companion();
    void click_play();
    void follow_player_level();

    Game& game_;
    const int level_;
    const map::HoleTable holes_;

    // The layers of the strip, from the bottom up.
    Node& map_holder_;
    map::PageWindow& pages_;
    map::Scenery& scenery_;
    Node& clouds_;
    Node& cage_holder_;
    map::LevelMarkers& markers_;

    map::Scroller scroller_;
};

}  // namespace zibbo
