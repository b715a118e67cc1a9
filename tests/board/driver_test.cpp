/*
 * Pins down when the board slides, clears, pauses, drops and sweeps its pieces, and what sprites,
 * sounds, hints and screen calls go with each stage. Most tests lay a board from text, make a swap
 * or apply an effect directly, then count steps until the grid or the picture reaches a given
 * state. The grid changes ahead of its sprites, so a test must choose which of the two it waits
 * for.
 */
#include "board/board_fixture.h"

namespace zibbo::test {
namespace {

using Driver = BoardTest;
using rules::PieceType;
using rules::Special;

TEST_F(Driver, ASwapSlidesClearsPausesFallsAndPausesAgain) {
    // The swap gives y o o o, and the numbers refill the gap as g b p. The @ and g beyond the hole
    // keep a move available; without them the dead board would be given a colour bomb.
    lay("o y o o # @ g", {2, 3, 4});
    swap({0, 0}, {1, 0});
    EXPECT_EQ(steps_until([this] { return bool(is_drawn_as_it_is()); }), 5);
    EXPECT_EQ(steps_until([this] { return !grid().is_full(); }), 1);
    EXPECT_EQ(steps_until([this] { return grid().is_full(); }), 30);
    EXPECT_EQ(sprite_at({1, 0}).position, board->geometry().position_of({1, -1}));
    // A wait of 0.01 s and a fall of 0.3 s, then the rebound and a run pass that finds nothing.
    EXPECT_EQ(steps_until([this] { return bool(is_drawn_as_it_is()); }), 19);
    EXPECT_NEAR(sprite_at({1, 0}).scale.y, 0.8, 0.05);
    // Six steps finish the rebound, and the 30 after it are the second pause, half a second long.
    EXPECT_EQ(steps_to_rest(), 6 + 30);
    EXPECT_EQ(sprite_at({1, 0}).scale.y, 1);
}

TEST_F(Driver, InAnUprightSwapTheUpperPieceFallsFast) {
    lay("o / y / o / o");
    swap({0, 0}, {0, 1});
    // Eight steps in all, against five for the sideways slide and nineteen for the ordinary
    // one-cell fall in the test above.
    EXPECT_EQ(steps_until([this] { return bool(is_drawn_as_it_is()); }), 1 + 7);
}

TEST_F(Driver, NothingFallsOrShowsDuringAPauseOrWhileItIsStopped) {
    lay("g g b r / o y o o");
    swap({0, 1}, {1, 1});
    steps_until([this] { return !grid().is_full(); });
    // The grid has already moved this piece down to row 1, but its sprite still stands at row 0
    // until the pause ends.
    const Node& green = sprite_at({1, 1});
    // This is 27 steps, three short of the 30-step pause, so the board is stopped just before
    // anything would fall.
    player.wait(0.45s);
    board->set_running(false);
    player.wait(2s);

    EXPECT_EQ(green.position, board->geometry().position_of({1, 0}));
    EXPECT_FALSE(sprite_at({1, 0}).visible);

    board->set_running(true);
    steps_to_rest();
    EXPECT_TRUE(is_drawn_as_it_is());
}

TEST_F(Driver, ARefillFallsInFrontOfTheRopesAndEffectsThatWereThere) {
    lay("g~ # # # / o y o o");
    swap({0, 1}, {1, 1});
    steps_until([this] { return !grid().is_full(); });
    steps_until([this] { return grid().is_full(); });
    const Node& layer = board->canvas().layer;
    EXPECT_EQ(player.visible("ropes").at(0)->parent(), &layer);
    // Columns 1 to 3 of the lower row are refilled, and the last of these sprites must also be the
    // layer's last child, after the rope that was there before.
    EXPECT_EQ(layer.children().back().get(), &sprite_at({3, 1}));
}

TEST_F(Driver, ASweepTakesOnePieceAStepAndThenItsPause) {
    lay("@ @ o y");
    swap({0, 0}, {1, 0});
    steps_until([this] { return board->state().sweep.has_value(); });
    // All four pieces go, the two bombs included, at 100 points and six steps each; the refill
    // then waits 120 steps, or two seconds.
    for (int score = 100; score <= 400; score += 100) {
        EXPECT_EQ(steps_until([&] { return board->state().game_score == score; }), 6);
    }
    EXPECT_EQ(steps_until([this] { return grid().is_full(); }), 120);
}

TEST_F(Driver, TheEndOfAnotherPauseDoesNotReleaseASweep) {
    lay("@ @ o y g b / C2 y g b o r / g b r o y p");
    tap({0, 1});
    // The tile goes two seconds after its tap, so the sweep starts shortly before that. Eighteen
    // cells at six steps each take up to 1.8 s, which outlasts the tile's 0.75 s pause.
    player.wait(1.8s);
    swap({0, 0}, {1, 0});
    player.wait(1s);  // The tile has gone and its pause has ended.
    ASSERT_TRUE(board->state().sweep);
    ASSERT_TRUE(grid().select(&rules::Piece::is_chocolate).empty());

    steps_until([this] {
        // The first cell swept must stay empty until the sweep is over; a refill released by the
        // tile's pause would show here.
        EXPECT_TRUE((grid()[{0, 0}].is_empty()));
        EXPECT_FALSE(board->is_at_rest());
        return !board->state().sweep;
    });
    steps_to_rest();
    EXPECT_TRUE(is_drawn_as_it_is());
}

TEST_F(Driver, RemovingTheOnlyFallingPieceDoesNotHoldTheBoardForEver) {
    rules::Grid column = rules::state_from_text("o / y").grid;
    auto& picture = game.mother_sprite.add<BoardPicture>(game.assets, column, kSpacing);
    // After the exchange only o has moved down, to row 1, so it is the one piece the picture waits
    // for. Removing it must end the wait as well.
    std::swap(column[{0, 0}], column[{0, 1}]);
    picture.move_pieces();
    ASSERT_TRUE(picture.please_wait2());

    picture.remove_piece(column[{0, 1}].id);

    EXPECT_FALSE(picture.please_wait2());
    picture.remove();
}

TEST_F(Driver, ABombFiresItsBlasterAtOnceOnAStillBoardAndLaterOnABusyOne) {
    lay("o y o o # g| # b|");
    const rules::PieceId second = id_at({7, 0});
    board->apply_bomb(id_at({5, 0}));
    EXPECT_EQ(text(), "o y o o # . # b|");

    // The first blaster has just left a hole, so the board is busy and this one is only marked,
    // which the text shows as an exclamation mark.
    board->apply_bomb(second);
    EXPECT_EQ(text(), "o y o o # . # b|!");
    player.wait(0.35s);
    EXPECT_EQ(board->sprite_of(second)->alpha, 0.5);
    steps_to_rest();
    EXPECT_EQ(board->sprite_of(second), nullptr);
}

TEST_F(Driver, AConversionThatSpoilsTheOnlyMoveBringsAColourBomb) {
    lay("o~ o y o");
    // The only move was to swap columns 2 and 3 for three o in a row. A tied star cannot be
    // swapped either, so the next step turns column 1 into a colour bomb.
    board->convert(id_at({0, 0}), Special::star);
    player.step();
    EXPECT_EQ(text(), "@~ @ y o");
}

TEST_F(Driver, TheScreenHearsWhatItsCountersNeed) {
    BoardSetup setup = setup_of("o 1 b o / B B o$_ # / B B o^__ #", {2, 3, 4, 5, 1, 2, 3});
    setup.state.goals = {{PieceType::item1, 1}, {PieceType::orange, 9}};
    lay(setup);
    const auto foot = [this](Cell cell) { return board->geometry().position_of(cell); };

    // An expectation without Times means exactly one call. The index passed for a goal is its
    // place in the list above: 0 for the item, 1 for orange.
    EXPECT_CALL(screen, moves_changed);
    EXPECT_CALL(screen, piece_scored).Times(3);
    EXPECT_CALL(screen, ice_cleared);
    for (int row = 0; row < 3; ++row) EXPECT_CALL(screen, colour_collected(1, foot({2, row}), 0));
    EXPECT_CALL(screen, reward_collected(rules::Reward::coin, foot({2, 1})));
    EXPECT_CALL(screen, reward_collected(rules::Reward::heart, foot({2, 2})));
    // The item starts in row 0 and is collected at the foot of its column, once the two cells
    // below it have been cleared.
    EXPECT_CALL(screen, item_collected(0, foot({1, 2})));
    swap({3, 0}, {2, 0});
    steps_to_rest();

    for (const char* sound : {"sound_coin_jingle", "sound_heart", "sound_ingredient"}) {
        EXPECT_EQ(heard(sound), 1) << sound;
    }
    EXPECT_EQ(heard("sound_booger"), 3);
}

TEST_F(Driver, EachKindOfStepHasItsSounds) {
    const struct {
        const char* board;  // The first two pieces are swapped.
        std::vector<std::string> sounds;
    } cases[] = {
        {"o y o o o", {"sound_made_four"}},
        {"o y o o o o", {"sound_made_five"}},
        {"o- y|", {"sound_diagonal"}},
        {"o- y*", {"sound_horizontal", "sound_diagonal", "sound_center_bomb"}},
        {"@ @", {"sound_atomic"}},
        {"@ o", {}},
    };
    for (const auto& c : cases) {
        lay(c.board);
        swap({0, 0}, {1, 0});
        // Cleared after the swap has begun, so that only the sounds of the step that resolves it
        // remain; the ordinary match sounds are taken out below.
        device.audio.played.clear();
        steps_until([this] { return !board->state().is_swapping; });
        std::erase_if(device.audio.played,
                      [](auto& name) { return name.starts_with("sound_match"); });
        EXPECT_EQ(device.audio.played, c.sounds) << c.board;
    }
}

TEST_F(Driver, SpritesShowWhatTheirPiecesHaveBecome) {
    lay("y B3_ g- b~~");
    board->convert(id_at({0, 0}), Special::cross);
    board->give_reward(id_at({0, 0}), rules::Reward::heart);
    board->apply_cannon(grid().target({1, 0}));
    board->convert(id_at({2, 0}), Special::star);
    board->apply_sword(id_at({3, 0}));

    // Cells are written column first, so "10" is column 1 of row 0.
    EXPECT_EQ(cells_showing("arrow_tiles"), "00");
    EXPECT_EQ(cells_showing(game.assets.game.arrow_tiles[13].name()), "00");
    EXPECT_EQ(cells_showing("corner_heart"), "00");
    EXPECT_EQ(cells_showing("booger2"), "10");
    EXPECT_EQ(cells_showing("cookie_ball"), "20");
    EXPECT_EQ(cells_showing(game.assets.game.ropes[1].name()), "30");
}

TEST_F(Driver, HintsShowFiveSecondsAfterTheLastRunAndGoWithTheNextSwap) {
    BoardSetup setup = setup_of("o y o o", {1, 2, 1});
    setup.starting_hint = {{0, 0}, {2, 0}};
    lay(setup);
    player.wait(10s);
    EXPECT_EQ(cells_showing("hinter"), "");
    board->show_hint();
    EXPECT_EQ(cells_showing("hinter"), "00 20");

    swap({0, 0}, {1, 0});
    steps_until([this] { return !grid().is_full(); });
    // The count starts when the run is cleared, so the 300 steps include the pauses and the fall.
    EXPECT_EQ(steps_until([this] { return player.sees("hinter"); }), 300);
    EXPECT_EQ(text(), "y y g y");
    // Swapping columns 2 and 3 of y y g y would line up three y, and the hint marks those three
    // pieces.
    EXPECT_EQ(cells_showing("hinter"), "00 10 30");

    swap({0, 0}, {1, 0});  // It is taken back.
    // Twice the usual delay: a swap that is taken back makes no run, so it brings no new hint.
    player.wait(10s);
    EXPECT_EQ(cells_showing("hinter"), "");
}

TEST_F(Driver, ADeadBoardsColourBombIsHinted) {
    lay("o y o o", {2, 3, 4});
    swap({0, 0}, {1, 0});
    steps_until([this] { return player.sees("hinter"); });
    EXPECT_EQ(text(), "@ g b p");
    EXPECT_EQ(cells_showing("hinter"), "00");
}

}  // namespace
}  // namespace zibbo::test
