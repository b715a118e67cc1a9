/*
 * Removes a level's screen in the middle of its animations and checks that nothing of it lives on.
 * Each test hands `cut_short()` a function that starts something and the moments at which to cut
 * it off. The stage must then match the census taken before any level was opened, and later
 * neither a sound nor a change of progress may follow.
 */
#include "play_fixture.h"

namespace zibbo::test {
namespace {

// Mixes coins, hearts, ice, chocolate and special pieces, so that one cut catches many kinds of
// pictures at once.
constexpr std::string_view kEverything = R"(
    p  y  g  b  C1 r~~___
    y  g- b* p  r  o~~___
    g  @  p  r  o  y~~___
    o$ r  o^ o  y  g~~___
    b  p  r  g  B2 b~~___
    r  o  y  b  p  r~~___
)";

class TearDownTest : public PlayTest {
protected:
    /// Removes the screen at one moment after another of whatever `start` sets going.
    void cut_short(const std::function<void()>& start, std::initializer_list<Seconds> moments) {
        // The top bar belongs to the game, and so does its tween.
        game.top_bar.show();
        // Lets the bar's tween finish, or the census would count it as part of the empty stage.
        player.wait(1s);
        const Census empty = Census::of(game.stage);
        for (const Seconds moment : moments) {
            start();
            player.wait(moment);
            close();
            // Both are read after the removal, so closing the screen may still settle something,
            // but nothing may happen later. `start()` clears the list of sounds, so the count must
            // be taken anew each time.
            const std::size_t sounds = device.audio.played.size();
            const Progress progress = game.player;
            player.step();
            EXPECT_EQ(Census::of(game.stage), empty) << "after " << moment.count() << " s";
            player.wait(10s);
            EXPECT_EQ(device.audio.played.size(), sounds);
            EXPECT_EQ(game.player, progress);
        }
    }
};

TEST_F(TearDownTest, InTheIntro) {
    // In the intro tests the goals come after 5, 4.5 and 6.5 s on these levels. A cut at 5.5 s
    // therefore still hits level 18 before its goals.
    for (const int number : {9, 16, 18})
        cut_short([&] { open({.level = number}, setup_from(kEverything)); }, {0s, 2.2s, 5.5s, 7s});
}

TEST_F(TearDownTest, InAMove) {
    BoardSetup setup = setup_from(kEverything);
    setup.state.goals = {{rules::PieceType::orange, 2}, {rules::PieceType::red, 50}};
    // A counted move leaves six, which also starts the reminder.
    setup.state.num_moves = 7;
    // In turn: a match with a coin and a heart, two specials, a colour bomb with a special, a
    // colour bomb with a plain piece, and the chocolate's own cell given twice.
    const rules::Swap swaps[] = {
        kMove, {{1, 1}, {2, 1}}, {{1, 2}, {1, 1}}, {{1, 2}, {1, 3}}, {{4, 0}, {4, 0}}};
    for (const rules::Swap swap : swaps) {
        cut_short(
            [&] {
                begin({.coins = 100}, setup);
                level->swap(swap);
            },
            {0.3s, 0.8s, 3s});
    }
}

TEST_F(TearDownTest, InABoostersFlight) {
    for (const auto* booster : {"bonus_fire", "bonus_swords", "bonus_hand", "bonus_bomb"}) {
        cut_short(
            [&] {
                begin({.coins = 100}, setup_from(kEverything));
                tap_at(booster);
                level->tap({5, 2});
            },
            {0.3s, 1.1s});
    }
}

TEST_F(TearDownTest, InAPower) {
    for (const int number : {15, 50}) {
        cut_short(
            [&] {
                Progress progress{.level = number};
                // Only the progress differs between the runs; the board is that of level 13 in
                // both.
                BoardSetup setup = setup_for({.level = 13});
                setup.state.num_moves = 99;
                begin(progress, setup);
                level->charge_a_helper();
                player.tap("btn_activate");
            },
            {0.5s, 2.2s, 3.5s, 6.5s});
    }
}

TEST_F(TearDownTest, InTheEndSequence) {
    cut_short(
        [&] {
            // The two coins add payments to the sequence; the first cut comes before them.
            begin({}, easy_win("p y g b / y g b p / g b p r / o$ r o$ o"));
            level->play(kMove);
        },
        {1s, 4.2s, 8s});
}

}  // namespace
}  // namespace zibbo::test
