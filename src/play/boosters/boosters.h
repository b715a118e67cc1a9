#pragma once

#include <vector>

#include "app/basics.h"

namespace zibbo {

class Board;
class Economy;
struct Assets;
struct BoosterKind;
struct Progress;

/// The four booster buttons. A tap pays for a booster and arms it: all but the board and that
/// button goes dark until it has been used, and there is no way back. It must be a sibling of the
/// board, under which it slips its veil.
class Boosters : public Node {
public:
    Boosters(Stage& stage, const Assets& assets, Board& board, const Progress& player,
             Economy& economy);

    /// Sells no more, and lifts the veil of a booster that is still armed.
    void close();

private:
    struct Booster {
        const BoosterKind& kind;
        Node& button;
        Node& bubble;
    };

    Booster add_booster(const BoosterKind& kind, Vec2 corner);
    void click_booster(const Booster& booster, Phase phase);
    void run_booster(const Booster& booster);
    void follow_booster(const Booster& armed);
    void cleanup_booster();

    const Assets& assets_;
    Board& board_;
    const Progress& player_;
    Economy& economy_;
    Node& buttons_ = add();
    std::vector<Booster> booster_array_;
    /// The veil, the instruction and the selector, while a booster is armed.
    std::vector<Handle<Node>> targeting_;
};

}  // namespace zibbo
