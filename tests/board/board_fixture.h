#pragma once

#include <string_view>

#include <gmock/gmock.h>

#include "board/board.h"
#include "board/rules/text.h"
#include "support/shell.h"

namespace zibbo::test {

/// A board alone on the stage of a started game, with a player at it.
class BoardTest : public testing::Test {
protected:
    static constexpr float kSpacing = 100;

    BoardTest() { game.assets.game.load_now(); }

    /// The refills are the colours given, counted from 0 for orange, and then a fixed sequence.
    static BoardSetup setup_of(std::string_view text,
                               std::initializer_list<std::uint8_t> draws = {});
    /// Replaces the board, and forgets the sounds played so far.
    void lay(const BoardSetup& setup);
    void lay(std::string_view text, std::initializer_list<std::uint8_t> draws = {}) {
        lay(setup_of(text, draws));
    }

    const rules::Grid& grid() const { return board->state().grid; }
    std::string text() const { return rules::to_text(grid()); }
    rules::PieceId id_at(Cell cell) const { return grid()[cell].id; }
    Node& sprite_at(Cell cell) const { return *board->sprite_of(id_at(cell)); }
    Vec2 centre(Cell cell) const { return board->geometry().centre_of(cell); }
    /// The cells in which a picture shows, each as column and row: "00 10".
    std::string cells_showing(std::string_view picture) const;
    int heard(std::string_view sound) const { return device.audio.times_played(sound); }

    void tap(Cell cell) { player.tap(centre(cell)); }
    /// By two taps, which take no time.
    void swap(Cell from, Cell to);
    int steps_until(const std::function<bool()>& condition);
    int steps_to_rest() {
        return steps_until([this] { return board->is_at_rest(); });
    }

    /// Every cell holds a piece that is drawn there, under its ropes and on its ice, and nothing
    /// else is left of the board's picture.
    testing::AssertionResult is_drawn_as_it_is() const;

    struct Screen : BoardListener {
        MOCK_METHOD(void, moves_changed, (), (override));
        MOCK_METHOD(void, piece_scored, (), (override));
        MOCK_METHOD(void, ice_cleared, (), (override));
        MOCK_METHOD(void, colour_collected, (int, Vec2, float), (override));
        MOCK_METHOD(void, item_collected, (int, Vec2), (override));
        MOCK_METHOD(void, reward_collected, (rules::Reward, Vec2), (override));
    };

    testing::NiceMock<Screen> screen;
    FakeDevice device;
    Shell shell{device};
    Game& game = shell.game;
    ScriptedPlayer& player = shell.player;
    Handle<Board> board;
};

}  // namespace zibbo::test
