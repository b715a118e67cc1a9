#pragma once

#include <functional>

#include "app/basics.h"
#include "board/cues.h"
#include "board/rules/grid.h"

namespace zibbo {

class Board;
struct Assets;

/// A freed Zibbo in its slot: the picture of it at rest, and the clip that takes over when it hops.
struct Helper {
    int index;
    Node& stand;
    Clip& wave;
};

/// One Zibbo's turn: it hops out of its slot, uses its power on three pieces chosen at the start,
/// and hops back. Play goes on meanwhile, so each landing or shot finds its piece wherever it has
/// got to, or finds it gone. The node removes itself at the end.
class HelperPower : public Node {
public:
    HelperPower(Stage& stage, const Assets& assets, Board& board, Helper helper);

private:
    using Landing = std::function<void(rules::PieceId)>;

    /// These two answer whether the board has enough for them to do.
    bool activate_zibbo_fire();
    bool activate_zibbo_sword();
    void activate_zibbo1(rules::Special gift);

    void hop_out(float station_x);
    void hop_back(float station_x);
    void squash();
    void show_words();
    void jump_on(const rules::Targets& targets, Cue cue, const Landing& landing);
    void shoot(Clip& cannon, rules::Target target);

    const Assets& assets_;
    Board& board_;
    Helper helper_;
    Vec2 home_;
    Timeline steps_ = timeline();
};

}  // namespace zibbo
