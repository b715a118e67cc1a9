#pragma once

#include "app/assets/assets.h"
#include "screens/map/hole_table.h"

namespace zibbo::map {

/// The holes up to the end of the player's world: a star for each level passed, the number, arrow
/// and play button on the current one, and glass over those to come. A finished game has only
/// stars. Nothing here takes touches but the play button.
class LevelMarkers : public Node {
public:
    LevelMarkers(Stage& stage, const Assets& assets, const HoleTable& holes, int level,
                 const Action& click_play);

    /// The button is transparent until this is called.
    void fade_in_play_button();

private:
    void mark_current(Node& hole, const CoreSlots& core, int level, const Action& click_play);

    Handle<Node> btn_play_;
};

}  // namespace zibbo::map
