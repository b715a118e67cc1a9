/*
 * Plays the opening exchange between the game and its server on a fake device. A test saves some
 * progress, reach_account_check brings the game to its request, and device.http.answer supplies
 * the reply or the lack of one. The outcome is read from the saved record, the running player, the
 * message and the forms sent, which have to agree. The counter online.starts shows whether play
 * has begun, and player.wait moves time on to test the time limit.
 */
#include <climits>

#include <gmock/gmock.h>

#include "services/online_game.h"

namespace zibbo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;
using wire::Endpoint;
using wire::Form;

// Lives 4 and coins 70 differ from the starting 5 and 10, so a test can tell saved values from
// starting ones.
const Progress kVeteran = {"ka42", "First", "Last", 30, 2, 4, 70, 6, 29, 3};

TEST(AccountCheck, AFirstLaunchSavesANewPlayerBeforeTheServerAnswers) {
    for (const auto& [platform, prefix] :
         {std::pair{Platform::google, ""}, {Platform::amazon, "AMAZON"}}) {
        FakeDevice device;
        OnlineGame online(device, platform);
        online.reach_account_check();

        const std::string id = SaveRecord(device.storage).zem_id;
        // Two groups of nine digits, neither starting with 0, make an id of 18 digits, with AMAZON
        // in front on that platform.
        EXPECT_THAT(id, MatchesRegex(prefix + std::string("([1-9][0-9]{8}){2}")));
        // Checked before any answer is given, so the save cannot depend on the server.
        EXPECT_EQ(saved_progress(device), Progress());
        EXPECT_TRUE(online.player.reads("Welcome!  User ID: " + id +
                                        " Please wait while we load your game..."));
        EXPECT_TRUE(device.audio.music_playing);
        EXPECT_EQ(online.starts, 0);

        device.http.answer("result_message=Success");
        EXPECT_EQ(online.starts, 1);
        // A new player who has earned nothing has nothing to add to the request that created the
        // account.
        EXPECT_THAT(online.sent(Endpoint::store_all_standard_user), IsEmpty());
    }
}

TEST(AccountCheck, ThePlayerIdDoesNotFollowFromTheSeed) {
    FakeDevice devices[2];
    devices[1].runtime.random = engine::Random(2);
    for (FakeDevice& device : devices) OnlineGame(device).start_offline();
    EXPECT_NE(SaveRecord(devices[0].storage).zem_id, SaveRecord(devices[1].storage).zem_id);
}

TEST(AccountCheck, AnIdOfFewerThanFiveCharactersCountsAsNone) {
    for (const auto& [id, level] : {std::pair{"1234", 1}, {"12345", 30}}) {
        FakeDevice device;
        SaveRecord record(device.storage);
        record.zem_id = id;
        // Saved with both ids. The four-character one is treated as a new player, so level 30
        // gives way to 1, while the five-character one keeps its 30.
        record.progress.level = 30;
        record.flush();
        OnlineGame(device).start_offline();
        EXPECT_EQ(saved_progress(device).level, level) << id;
    }
}

TEST(AccountCheck, AReturningPlayerAsksWithTheStartingLivesAndCoins) {
    FakeDevice device;
    save_progress(device, kVeteran);
    OnlineGame online(device);
    online.reach_account_check();

    EXPECT_THAT(online.message(), StartsWith("Welcome back!  User ID: 123456789987654321 Please"));
    // The saved lives and coins are 4 and 70, yet the request carries 5 and 10. The other values
    // come from the save.
    EXPECT_THAT(online.sent(Endpoint::create_standard_user),
                ElementsAre(Form::decode(
                    "systemCall=checkLogin&zem_id=123456789987654321&id_name=ka42&first_name=First&"
                    "last_name=Last&level=30&detour_level=2&lives=5&honey_lives=10&spammed=6&"
                    "pity_level=29&pity_moves=3")));
}

TEST(AccountCheck, TakesTheServersCopyButNeverALowerLevel) {
    const struct {
        const char* what;
        Progress server;
        Progress afterwards;
        bool stored;
    } cases[] = {
        // clang-format off
        //                                level detour lives coins spammed pity
        {"server ahead",  {"b", "F", "L", 40,   3,     5,    25,   7,      40, 1},
                          {"b", "F", "L", 40,   3,     5,    25,   7,      40, 1}, false},
        {"level drawn",   {"b", "F", "L", 30,   1,     9,    500,  0,      30, 1},
                          {"b", "F", "L", 30,   1,     5,    70,   0,      30, 1}, false},
        {"device ahead",  {"b", "F", "L", 12,   1,     5,    25,   0,      12, 8},
                          {"b", "F", "L", 30,   1,     5,    25,   0,      29, 3}, true},
        // clang-format on
    };
    // At level 40 against 30 the server's copy is taken whole. At 30 against 30 its names and
    // detour level are taken, but coins stay at the device's 70 and its 9 lives become 5. At 12
    // against 30 the device keeps its level and pity values, takes the rest, and sends a store to
    // bring the server up to level 30.
    for (const auto& [what, server, afterwards, stored] : cases) {
        SCOPED_TRACE(what);
        FakeDevice device;
        save_progress(device, kVeteran);
        OnlineGame online(device);
        online.reach_account_check();
        device.http.answer(existing(server).encode());

        EXPECT_EQ(online.message(), "User data retrieved!");
        EXPECT_EQ(saved_progress(device), afterwards);
        // The save and the player in memory are separate copies, and an update of only one would
        // be lost or overwritten later.
        EXPECT_EQ(Progress(online.game.player), afterwards);
        const std::vector<Form> stores = online.sent(Endpoint::store_all_standard_user);
        ASSERT_EQ(stores.size(), stored ? 1 : 0);
        for (const Form& store : stores) EXPECT_EQ(store.text("level"), "30");
    }
}

TEST(AccountCheck, ANewAccountHearsAtOnceOfCoinsEarnedOffline) {
    FakeDevice device;
    // The request that creates an account names the starting coins, so the saved 70 reach the
    // server only through the store that follows its answer.
    save_progress(device, {.coins = 70});
    OnlineGame online(device);
    online.reach_account_check();
    device.http.answer("result_message=Success");

    const std::vector<Form> stores = online.sent(Endpoint::store_all_standard_user);
    ASSERT_EQ(stores.size(), 1);
    EXPECT_EQ(stores[0].text("coins"), "70");
}

TEST(AccountCheck, AnyOtherOutcomeStartsTheGameOnceAndChangesNothing) {
    // Spoils one field of an otherwise valid answer. Its level 99 would beat the saved 30, so
    // unchanged progress proves that the whole answer was rejected, not just the bad field.
    const auto spoiled = [](const char* name, const char* text) {
        return existing({.level = 99}).set(name, text).encode();
    };
    const std::pair<FakeHttp::Answer, const char*> cases[] = {
        {std::nullopt, "No internet connection"},
        {"result_message=Error", "We can't load the game"},
        {"", "An unknown"},
        {"<html>502 Bad Gateway %</html>", "An unknown"},
        {"result_message=existing", "An unknown"},
        {spoiled("systemResult1", "ninety"), "An unknown"},
        {spoiled("systemResult2", ""), "An unknown"},
        {spoiled("systemResult3", "NaN"), "An unknown"},
        {spoiled("systemResult3", "-1"), "An unknown"},
    };
    for (const auto& [answer, message] : cases) {
        SCOPED_TRACE(answer.value_or("no answer"));
        FakeDevice device;
        save_progress(device, kVeteran);
        OnlineGame online(device);
        online.reach_account_check();
        device.http.answer(answer);
        EXPECT_EQ(online.starts, 1);
        EXPECT_THAT(online.message(), StartsWith(message));

        // Goes past the limit of fifteen seconds: a timer left running after the answer would
        // start the game a second time here.
        online.player.wait(16s);
        EXPECT_EQ(online.starts, 1);
        EXPECT_EQ(saved_progress(device), kVeteran);
    }
}

TEST(AccountCheck, GivesUpAfterFifteenSecondsAndIgnoresALateAnswer) {
    FakeDevice device;
    save_progress(device, kVeteran);
    OnlineGame online(device);
    online.reach_account_check();

    // Stops a tenth of a second short of the limit, so that the next wait lands on 15 seconds
    // exactly.
    online.player.wait(14.9s);
    EXPECT_EQ(online.starts, 0);
    online.player.wait(0.1s);
    EXPECT_EQ(online.starts, 1);

    // Level 99 and no coins would both show up in the player if the late answer were still
    // applied.
    device.http.answer(existing({.level = 99, .coins = 0}).encode());
    EXPECT_EQ(online.starts, 1);
    EXPECT_EQ(Progress(online.game.player), kVeteran);
}

TEST(AccountCheck, HostileValuesAreSavedAndShownSafely) {
    FakeDevice device;
    OnlineGame online(device);
    online.reach_account_check();
    // Numbers out of range are clamped rather than rejected: 1e99 becomes INT_MAX and -99999999999
    // becomes 0 lives. The word "many" leaves its field at the default, unlike the unreadable
    // values in the first three results, which spoil the whole answer.
    device.http.answer(existing({.id_name = "\xFF\"\n", .first_name = std::string(9000, 'a')})
                           .set("systemResult1", "1e99")
                           .set("systemResult2", "-99999999999")
                           .set("systemResult8", "many")
                           .encode());
    online.player.wait(1s);
    online.player.look();

    // The invalid byte and the line break each turn into a question mark while the quote survives,
    // and the 9000 letters are cut to 255.
    const Progress expected = {
        .id_name = "?\"?", .first_name = std::string(255, 'a'), .level = INT_MAX, .lives = 0};
    EXPECT_EQ(saved_progress(device), expected);
}

TEST(AccountCheck, HidesTheSocialButtonOfALinkedAccount) {
    const struct {
        const char* saved;
        const char* answered;
        bool shown;
    } cases[] = {{"GOOGLE USER", "", true}, {"ka42", "ka42", false}, {"", "ka42", false}};
    for (const auto& [saved, answered, shown] : cases) {
        FakeDevice device;
        save_progress(device, {.id_name = saved});
        OnlineGame online(device);
        online.reach_account_check();
        device.http.answer(existing({.id_name = answered}).encode());
        // Opened after the answer, so the button reflects the name that the account check has
        // settled on. "GOOGLE USER" counts as not linked.
        online.game.top_bar.show();
        online.player.wait(1s);
        EXPECT_EQ(online.player.sees("btn_facebook"), shown) << saved << '/' << answered;
    }
}

}  // namespace
}  // namespace zibbo::test
