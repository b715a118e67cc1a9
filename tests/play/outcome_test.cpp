/*
 * Plays levels to a pass, a loss or an offer of more moves, and checks what follows from each. A
 * test shapes a `BoardSetup`, begins the level, plays, and compares the attempts and screens
 * recorded by the shell with the progress saved on the device. `open()` clears those records, so a
 * test that begins several levels still expects one attempt per level. Several tests act while an
 * animation runs, so their waits are part of what they check.
 */
#include "full_game/full_game.h"
#include "play_fixture.h"

namespace zibbo::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class OutcomeTest : public PlayTest {
protected:
    // Spends the single move and waits until the offer of more moves can be tapped. The level is
    // not lost yet: that takes a tap on `x`.
    void run_out_of_moves(const Progress& progress) {
        BoardSetup setup = setup_from(kFruit);
        setup.state.num_moves = 1;
        begin(progress, setup);
        level->play(kMove);
        player.wait(1s);
    }
    // Stops as soon as the level is out of play, which can be a pass or an open offer. The closing
    // animations may still be ahead.
    void play_to_the_end() {
        while (level->is_in_play()) level->play_any_move();
    }
};

TEST_F(OutcomeTest, APassIsUploadedAndSavedAtOnceAndLeadsOnAfterTheStats) {
    const Progress before{.level = 3, .pity_level = 3, .pity_moves = 2};
    const BoardSetup setup = setup_for(before);
    begin(before, setup);
    play_to_the_end();

    // The upload is checked before the stats are waited for, so it cannot depend on the player
    // pressing OK. It reports the 2 pity moves this attempt was played with.
    EXPECT_THAT(shell.attempts,
                ElementsAre(Attempt{.level = 3,
                                    .grid_level = setup.grid_level,
                                    .final_moves_used = level->state().num_moves_used,
                                    .pass = true,
                                    .base_moves = setup.budget.base_moves,
                                    .pity_moves = 2}));
    // The pass resets `pity_moves` but leaves `pity_level` at 3. The parentheses keep the commas
    // inside the braces from splitting the macro's arguments.
    EXPECT_EQ(saved(), (Progress{.level = 4, .pity_level = 3}));

    // Waits for the pictures in turn, so this also checks their order.
    for (const auto* picture : {"good_job", "level_up", "prompt_stats_end"}) wait_for(picture);
    player.wait(1s);
    EXPECT_FALSE(player.sees("fruit"));
    EXPECT_THAT(shell.opened, IsEmpty());
    player.tap("btn_ok");
    EXPECT_THAT(shell.opened, ElementsAre(Screen::level_up));
    EXPECT_FALSE(level->screen);
    EXPECT_EQ(shell.attempts.size(), 1);
}

TEST_F(OutcomeTest, APassSkipsNoLevelWhenALoginHasBroughtAHigherOne) {
    begin({.level = 3}, easy_win());
    // Stands for a login in the middle of level 3. The pass alone would save level 4; the higher
    // 40 must stay, and must not become 41.
    game.player.level = 40;
    level->play(kMove);
    EXPECT_EQ(saved().level, 40);
    EXPECT_THAT(shell.attempts, ElementsAre(Field(&Attempt::level, 3)));
}

TEST_F(OutcomeTest, EachLossCostsALifeAndEarnsAMoveButPaysNoPickUps) {
    Progress progress{.level = 12};
    // Each round starts from what the last one saved. The first goes from 5 lives to 4 and uploads
    // 0 pity moves; the second goes from 4 to 3 and uploads 1.
    for (int losses = 1; losses <= 2; ++losses) {
        BoardSetup setup = setup_for(progress);
        setup.state.num_moves = 1;
        // Coins already picked up in this attempt. The progress expected below has none of them,
        // as a loss does not pay them out.
        setup.state.won_coins = 3;
        begin(progress, setup);
        play_to_the_end();
        // Declining the offer is what turns the lack of moves into a loss.
        player.tap("x");

        EXPECT_THAT(shell.attempts, ElementsAre(Attempt{.level = 12,
                                                        .grid_level = setup.grid_level,
                                                        .final_moves_used = 1,
                                                        .base_moves = setup.budget.base_moves,
                                                        .pity_moves = losses - 1}));
        progress = saved();
        EXPECT_EQ(
            progress,
            (Progress{.level = 12, .lives = 5 - losses, .pity_level = 12, .pity_moves = losses}));
        EXPECT_THAT(shell.opened, ElementsAre(Screen::lose));
        EXPECT_FALSE(level->screen);
    }
}

TEST_F(OutcomeTest, MovesAreSoldToWhoeverHasThePriceAndTheLastPurchaseIsUploaded) {
    run_out_of_moves({.coins = 150});
    // Moves on to an offer that costs more than 150 coins, so OK must leave the balance alone and
    // the prompt open for another choice.
    for (int i = 0; i < 3; ++i) player.tap("arrowB");
    player.tap("btn_ok");
    EXPECT_EQ(saved().coins, 150);

    // Two steps back lead to 10 moves for 100 coins. With the one move already played, that makes
    // 11 moves used.
    player.tap("arrowA");
    player.tap("arrowA");
    player.tap("btn_ok");
    EXPECT_EQ(saved().coins, 50);
    EXPECT_TRUE(player.reads("10"));
    player.wait(1s);
    play_to_the_end();
    EXPECT_EQ(level->state().num_moves_used, 11);

    // The new offer starts again at 5 moves for 50 coins, which brings the total to 16. The upload
    // names only these last 5 bought moves, not all 15.
    player.tap("btn_ok");
    EXPECT_EQ(saved().coins, 0);
    player.wait(1s);
    play_to_the_end();
    player.tap("x");
    ASSERT_EQ(shell.attempts.size(), 1);
    EXPECT_EQ(shell.attempts[0].final_moves_used, 16);
    EXPECT_EQ(shell.attempts[0].bought_moves, 5);
}

TEST_F(OutcomeTest, AnOfferThatWasTakenNeitherChargesAgainNorLosesTheLevel) {
    run_out_of_moves({.coins = 500});
    // Counted while the offer is up. The same count at the end shows that neither the purchase nor
    // the late taps left a frame handler running.
    const int handlers = Census::of(game.stage).frame_handlers;
    player.tap("btn_ok");
    // Short enough that both buttons are still on the stage, so the next two taps hit an offer
    // that has already been taken.
    player.wait(0.2s);
    tap_at("btn_ok");
    tap_at("x");
    player.wait(1s);

    EXPECT_EQ(saved(), (Progress{.coins = 450}));
    EXPECT_EQ(level->state().moves_left(), 5);
    EXPECT_TRUE(level->is_in_play());
    EXPECT_EQ(Census::of(game.stage).frame_handlers, handlers);
}

TEST_F(OutcomeTest, TheLastBoughtMoveIsPlayedOutThroughEveryQueuedSpecial) {
    // A run of blasters only queues them, so no refill keeps the board busy before they fire.
    BoardSetup setup = setup_from("p y g b / y g b p_ / g b p r / o| r o| o|");
    setup.state.threshold = 0;
    // The 5 moves bought below bring this to 1, so the very next move is the last.
    setup.state.num_moves = -4;
    open({.coins = 50}, setup);
    player.tap("btn_ok");
    level->dismiss_intro();
    ASSERT_EQ(level->state().moves_left(), 1);

    // Lines up three blasters, which are queued with no moves left. The level has to wait for them
    // to fire before it judges the outcome; here they turn it into a pass.
    level->play(kMove);
    EXPECT_EQ(heard("more_moves"), 1);
    EXPECT_THAT(shell.attempts, ElementsAre(Field(&Attempt::pass, true)));
}

TEST_F(OutcomeTest, AFingerThatStayedOnTheBoardMakesNoMoveUnderTheOffer) {
    BoardSetup setup = setup_from("o b o o" + kSpareMove);
    setup.state.num_moves = 1;
    begin({}, setup);
    level->swap({{0, 0}, {1, 0}});
    // The finger goes down on one of the two spare pieces before the offer appears and slides to
    // the other afterwards. That would be a valid swap in play and would take the count below 0.
    player.press(level->board().geometry().centre_of({5, 0}));
    wait_for("prompt_buy_moves");
    player.hover(level->board().geometry().centre_of({6, 0}));
    EXPECT_EQ(level->state().moves_left(), 0);
}

TEST_F(OutcomeTest, TheOfferIsWithdrawnForABombThatBreaksTheLastIceOrQueuesASpecial) {
    for (const std::string row : {"o b o o # r_", "o b o o # r|_", "o b o o # r|"}) {
        SCOPED_TRACE(row);
        BoardSetup setup = easy_win(row + kSpareMove);
        // Without ice this board would have nothing left to achieve, so it gets a red piece to
        // collect.
        if (!row.ends_with('_')) setup.state.goals = {{rules::PieceType::red, 1}};
        setup.state.num_moves = 1;
        setup.state.random.script({1, 2, 4});
        begin({.coins = 200}, setup);
        level->swap({{0, 0}, {1, 0}});
        player.wait(1s);
        tap_at("bonus_bomb");
        level->tap({5, 0});
        // The offer appears while the bomb is still on its way, because the swap used up the last
        // move. Only when the bomb lands does it turn out that the level can be won.
        wait_for("prompt_buy_moves");
        player.wait_until([this] { return heard("bomb") > 0; });
        // Taps where the withdrawn offer's buttons are. If either still worked, the player would
        // pay for moves or lose the level.
        tap_at("btn_ok");
        tap_at("x");

        wait_for("prompt_stats_end");
        // The bomb took 50 of the 200 coins, and the offer took nothing.
        EXPECT_EQ(saved(), (Progress{.level = 2, .coins = 150}));
        player.tap("btn_ok");
        EXPECT_THAT(shell.opened, ElementsAre(Screen::level_up));
    }
}

TEST_F(OutcomeTest, TheReminderComesOnceWithSixMovesLeft) {
    BoardSetup setup = setup_from(kFruit);
    // One move leaves exactly six, the count that brings up the reminder.
    setup.state.num_moves = 7;
    begin({}, setup);
    EXPECT_FALSE(player.reads("Use a Blaster!"));
    level->play(kMove);
    EXPECT_TRUE(player.reads("Use a Blaster!"));
    player.wait(4s);
    EXPECT_FALSE(player.reads("Use a Blaster!"));
}

TEST_F(OutcomeTest, CoinsArePaidOneByOneAndSavedWithTheLast) {
    begin({.coins = 40}, easy_win("p y g b / y g b p / g b p r / o$ r o$ o$"));
    level->play(kMove);
    // Puts each check between two payments. The balance in memory grows from 40 to 43 coin by
    // coin, while the saved one stays at 40 until the last coin is in.
    player.wait(1.9s);
    for (const int balance : {40, 41, 42}) {
        EXPECT_EQ(game.player.coins, balance);
        EXPECT_EQ(saved().coins, 40);
        player.wait(0.5s);
    }
    EXPECT_EQ(saved().coins, 43);

    wait_for("prompt_stats_end");
    player.wait(2s);
    EXPECT_TRUE(player.reads("43"));
    // Three coins were paid, so `mirrored` does not get an entry for each.
    EXPECT_EQ(shell.mirrored.size(), 2);
}

TEST_F(OutcomeTest, HeartsFillTheLivesNoFurtherThanFullAndEndTheCountdown) {
    // Two hearts on top of 4 lives would make 6; the saved count stops at 5.
    begin({.lives = 4}, easy_win("p y g b / y g b p / g b p r / o^ r o^ o"));
    level->play(kMove);
    wait_for("good_job");
    EXPECT_EQ(saved().lives, 5);
    player.wait(2s);
    EXPECT_TRUE(player.reads("FULL"));
}

TEST_F(OutcomeTest, AChocolateTileIsSoldDuringPlay) {
    // The player has exactly the price of the tile, so the purchase must empty the balance.
    begin({.coins = 10}, setup_from("p y g b C2 / y g b p # / g b p r # / o r o o #"));
    level->tap({4, 0});
    player.wait(1.6s);
    EXPECT_EQ(saved().coins, 0);
    EXPECT_GT(count(&rules::Piece::is_blaster), 0);
}

TEST_F(OutcomeTest, NothingOnTheScreenReactsAfterAPass) {
    BoardSetup setup = setup_from(
        "p y g b r C1 / y g b p o y / g b p r y g / o r o o g b / b p r y b p / r o y g p r");
    setup.state.threshold = 25'000;
    // Plenty of moves, so that the level ends by reaching the threshold and not through an offer.
    setup.state.num_moves = 999;
    begin({.level = 252, .coins = 500}, setup);
    level->charge_a_helper();
    play_to_the_end();
    ASSERT_EQ(saved().level, 253);

    const std::string board = text();
    // The inputs from here on are ones that play would accept: a chocolate tile, an available
    // swap, a charged helper and a bomb the player can afford. Both `[0]` rely on the won board
    // still holding a tile and a swap.
    level->tap(grid().select(&rules::Piece::is_chocolate)[0].cell);
    level->swap(rules::available_swaps(grid())[0]);
    tap_at("btn_activate");
    tap_at("bonus_bomb");
    EXPECT_FALSE(player.sees("zibbo9_game_wave") || player.sees("zibbo8_game_wave"));
    EXPECT_EQ(text(), board);
    EXPECT_EQ(game.player.coins, 500);
}

TEST_F(OutcomeTest, TheSweepLeavesNoSelectorNoPriceAndNoSpecialThatWasQueuedTooLate) {
    BoardSetup setup = easy_win("o b o o r| C1" + kSpareMove);
    setup.state.random.script({1, 2, 4});
    begin({.coins = 100}, setup);
    level->swap({{0, 0}, {1, 0}});
    player.wait(1s);
    // The level is already won, but the board still takes input for a moment. These touches bring
    // up a selector, a price and a bomb that reaches the blaster too late.
    level->tap({0, 0});
    player.hover(level->board().geometry().centre_of({5, 0}));
    tap_at("bonus_bomb");
    level->tap({4, 0});
    ASSERT_TRUE(player.sees("selector") && player.sees("booster_prompt_blank"));

    wait_for("prompt_stats_end");
    // Still marked as activated, so the blaster was queued and never fired. The extra parentheses
    // protect the comma in the cell.
    ASSERT_TRUE((grid()[{4, 0}].activated));
    for (const auto* picture : {"selector", "booster_prompt_blank", "fruit"})
        EXPECT_FALSE(player.sees(picture)) << picture;
}

TEST(Attempts, EachHasABoardOfItsOwnAndTheSeedDecidesThemAll) {
    // Starts from a new device each time, so two calls can agree only if the boards follow from
    // the seed. Within one call the two attempts at level 13 must differ.
    const auto two_boards = [] {
        FakeDevice device;
        save_progress(device, {.level = 13});
        FullGame run(device);
        run.wait_for(Screen::home);
        std::vector<std::string> boards;
        for (int i = 0; i < 2; ++i) {
            // A new attempt is recognised by its screen being another object than the one before.
            const GameScreen8Blasters* before = run.startup.game_screen();
            run.game.switches.game_screen();
            run.player.wait_until([&] { return run.startup.game_screen() != before; });
            boards.push_back(rules::to_text(run.startup.game_screen()->board().state().grid));
        }
        return boards;
    };
    const std::vector<std::string> boards = two_boards();
    EXPECT_NE(boards[0], boards[1]);
    EXPECT_EQ(two_boards(), boards);
}

}  // namespace
}  // namespace zibbo::test
