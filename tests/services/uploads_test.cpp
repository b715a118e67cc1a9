/*
 * Checks what the game uploads, and when. Stores form a queue with one request under way at a
 * time, while a performance goes out beside it. The fixture starts the game offline with an empty
 * request log. store_balances then makes one store for each coin balance, and balances_sent lists
 * the balances that have left so far, so a test can read the order and the omissions as plain
 * numbers.
 */
#include <gmock/gmock.h>

#include "services/online_game.h"

namespace zibbo::test {
namespace {

using testing::ElementsAre;
using wire::Endpoint;
using wire::Form;

class Uploads : public testing::Test {
protected:
    Uploads() { online_.start_offline(); }

    void store_balances(std::initializer_list<int> balances) {
        for (const int coins : balances) {
            online_.game.player.coins = coins;
            online_.game.economy.store_all();
        }
    }
    std::vector<std::string> balances_sent() const {
        std::vector<std::string> balances;
        for (const Form& store : online_.sent(Endpoint::store_all_standard_user))
            balances.emplace_back(store.text("coins"));
        return balances;
    }

    FakeDevice device_;
    OnlineGame online_{device_};
};

TEST_F(Uploads, CarryEveryFieldUnderItsOwnName) {
    // The numbers within each upload differ, so two fields that changed places would be noticed.
    // The -1 lives must leave as 0, and the names need escaping.
    online_.game.player = {{"ka42", "A & B", "Zoë", 13, 2, -1, 70, 6, 12, 3}, "77777"};
    online_.game.economy.store_all();
    // The store before this is still unanswered, yet the performance is expected to leave at once.
    online_.services.store_performance({.level = 12,
                                        .grid_level = 7,
                                        .final_moves_used = 26,
                                        .bought_moves = 5,
                                        .pass = true,
                                        .base_moves = 20,
                                        .pity_moves = 2});

    const std::string who =
        "systemCall=checkLogin&zem_id=77777&id_name=ka42&first_name=A+%26+B&last_name=Zoë&";
    EXPECT_THAT(online_.sent(Endpoint::store_all_standard_user),
                ElementsAre(Form::decode(who + "level=13&detour_level=2&lives=0&coins=70&spammed=6&"
                                               "pity_level=12&pity_moves=3")));
    EXPECT_THAT(online_.sent(Endpoint::store_performance),
                ElementsAre(Form::decode(who + "level=12&grid_level=7&final_moves_used=26&"
                                               "bought_moves=5&pass=1&base_moves=20&pity_moves=2&"
                                               "game_style=classic")));
}

TEST_F(Uploads, StoresLeaveOneAtATimeInOrder) {
    store_balances({1, 2, 3});
    EXPECT_THAT(balances_sent(), ElementsAre("1"));
    // An Error is still an answer from the server, so the queue moves on in order and does not
    // skip to the newest state.
    device_.http.answer("result_message=Error");
    EXPECT_THAT(balances_sent(), ElementsAre("1", "2"));
    device_.http.answer("result_message=Success");
    EXPECT_THAT(balances_sent(), ElementsAre("1", "2", "3"));
}

TEST_F(Uploads, AfterAFailureOnlyTheNewestStateIsSent) {
    store_balances({1, 2, 3});
    // The first failure drops the waiting 2 in favour of 3, the newest state. The second failure
    // leaves nothing to send until 4 is stored.
    device_.http.answer(std::nullopt);
    device_.http.answer(std::nullopt);
    store_balances({4});
    EXPECT_THAT(balances_sent(), ElementsAre("1", "3", "4"));
}

TEST_F(Uploads, TheNewestStateAndTheLastAttemptLeaveAtExit) {
    device_.http.server = [](const FakeHttp::Request&) { return "result_message=Success"; };
    store_balances({1, 2, 3});
    // Store 1 is under way and 2 and 3 are waiting. At exit the 2 is passed over although nothing
    // has failed, since 3 replaces it.
    online_.services.finish();
    EXPECT_THAT(balances_sent(), ElementsAre("1", "3"));

    online_.services.store_performance({});
    online_.services.finish();
    // finish must have seen the performance answered before it returned.
    EXPECT_TRUE(device_.http.waiting.empty());
}

}  // namespace
}  // namespace zibbo::test
