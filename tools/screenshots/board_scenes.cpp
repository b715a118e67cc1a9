/*
 * Takes a picture of the board at chosen moments of its animations. Each scene builds a new board
 * from the same text, makes one drag on it, lets a set time pass and shoots. All scenes share one
 * shell, so each must clear its layer away before the next.
 */
#include "app/ui/widgets.h"
#include "board/board.h"
#include "board/rules/text.h"
#include "screenshots/scenes.h"

namespace zibbo::test {
namespace {

constexpr float kSpacing = 130;

constexpr std::string_view kEveryPiece = R"(
    A1  A2   A3   A4  A5  #   C1
    o-  y|   g+   bx  p*  r   C2
    @   @    o    y   g$  b^  C3
    r_  p__  r___ g~  b~~ o~_ C4
    y   o    y    y   r   g   C5
    B   B2   B3   B4_ p   r   C6
    g   b    p    o   y   b   g
)";

}  // namespace

void shoot_board(Studio& studio) {
    // `moment` is the wait between the drag and the picture, so a change to an animation's timing
    // can call for a new value here. Where both cells of a swap are the same, the drag ends where
    // it began.
    const struct {
        std::string name;
        rules::Swap swap;
        Seconds moment;
    } scenes[] = {
        {"selected", {{2, 4}, {2, 4}}, 0.3s},        {"run", {{0, 4}, {1, 4}}, 0.25s},
        {"refill", {{0, 4}, {1, 4}}, 0.85s},         {"two_blasters", {{3, 1}, {2, 1}}, 0.35s},
        {"bomb_and_colour", {{1, 2}, {2, 2}}, 0.6s}, {"bomb_and_blaster", {{1, 2}, {1, 1}}, 0.65s},
        {"two_bombs", {{0, 2}, {1, 2}}, 1.4s},       {"chocolate", {{6, 2}, {6, 2}}, 0.85s},
    };

    Shell shell(studio.new_device());
    Game& game = shell.game;
    game.assets.game.load_now();
    BoardListener nobody;
    for (const auto& scene : scenes) {
        Node& layer = game.mother_sprite.add();
        add_veil(layer, 1, rgb(0x40357A));
        // Parsed afresh for each scene, so no swap carries over into the next picture.
        const BoardSetup setup{.state = rules::state_from_text(kEveryPiece),
                               .spacing = kSpacing,
                               .starting_hint = {{2, 4}, {3, 4}, {0, 4}}};
        auto& board = layer.add<Board>(game, setup, nobody);
        board.show_hint();
        shell.player.hover(board.geometry().centre_of({6, 3}));
        shell.player.drag(board.geometry().centre_of(scene.swap.from),
                          board.geometry().centre_of(scene.swap.to), 1);
        shell.player.wait(scene.moment);
        studio.shoot(shell.player, "board_" + scene.name);
        // Takes the veil and the board with it; `layer` and `board` must not be used after this.
        layer.remove();
    }
}

}  // namespace zibbo::test
