/*
 * Calls Api directly, without a network, on a database file in a scratch folder, and checks both
 * the answers and the rows left behind. The post helpers wrap one request in an Exchange, let Api
 * answer it in place and return the encoded answer, while query looks at the same file through a
 * second connection and so sees committed data alone. The order of posts matters in most tests,
 * since who holds a social id depends on the stores and retirements before. The batch tests hand
 * several exchanges to Api at once, to show what they share when one of them fails.
 */
#include "server/api.h"

#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "process/scratch_folder.h"
#include "process/server_probe.h"

namespace server {
namespace {

using process::account_form;
using wire::Endpoint;
using wire::Form;

// These are whole encoded answers, so comparing with them also rules out further fields.
constexpr std::string_view kSuccess = "result_message=Success";
constexpr std::string_view kError = "result_message=Error";

// The numbers within a set of fields differ from one another, so two columns swapped on the way in
// or out would show.
constexpr std::string_view kWho = "zem_id=77&id_name=ka&first_name=First&last_name=Last";
constexpr std::string_view kProgress =
    "level=40&detour_level=2&lives=3&spammed=4&pity_level=39&pity_moves=6";
constexpr std::string_view kAttempt =
    "level=12&grid_level=7&final_moves_used=21&base_moves=20&pity_moves=2&bought_moves=5&pass=1&"
    "game_style=classic";

// A part may hold several fields already joined by ampersands. With no parts the body is the
// systemCall field alone.
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string body = "systemCall=checkLogin";
    for (const std::string_view part : parts) body.append("&").append(part);
    return body;
}

class ApiTest : public testing::Test {
protected:
    // Api takes a batch of pointers and writes each answer into its exchange, so a single request
    // is a batch of one.
    std::string post(Endpoint endpoint, const Form& request) {
        Exchange exchange = {endpoint, request};
        api_.answer(std::array{&exchange});
        return exchange.answer.encode();
    }
    // The parts go through Form::decode, so a percent escape in them reaches Api as the character
    // it stands for.
    std::string post(Endpoint endpoint, std::initializer_list<std::string_view> parts) {
        return post(endpoint, Form::decode(joined(parts)));
    }
    // A failed ASSERT here returns from this helper alone; the test that called it goes on.
    void store(const Form& account) {
        ASSERT_EQ(post(Endpoint::store_all_standard_user, account), kSuccess);
    }
    /// What another reader of the file sees.
    std::string query(std::string_view sql) {
        // Gives the first column of the first row and drops the rest, which is why the callers
        // fold several rows into one text with group_concat.
        return Statement(reader_, sql).first_row([](Row row) { return row.text(0); }).value_or("");
    }

    // The folder comes first so that it outlives both connections to the file in it. Api opens the
    // database before the reader does.
    process::ScratchFolder folder_;
    Api api_{folder_.file("zibbo.db"), Release()};
    Database reader_{folder_.file("zibbo.db")};
};

TEST_F(ApiTest, CreateMakesAnAccountOnceAndThenReportsIt) {
    // What a create sends as honey_lives comes back as systemResult3, the same field in which an
    // account stored with coins reports them.
    EXPECT_EQ(post(Endpoint::create_standard_user, {kWho, kProgress, "honey_lives=10"}), kSuccess);
    // The second create carries other values, yet the answer holds those of the first: an existing
    // account is reported and not overwritten.
    EXPECT_EQ(Form::decode(post(Endpoint::create_standard_user, account_form("77"))),
              Form::decode("result_message=existing&systemResult1=40&systemResult1a=2&"
                           "systemResult2=3&systemResult3=10&systemResult6=4&systemResult7=39&"
                           "systemResult8=6&systemResult9=ka&systemResult10=First&"
                           "systemResult11=Last"));
}

TEST_F(ApiTest, AStoreCreatesOrReplacesOnlyItsOwnAccount) {
    store(account_form("77", 5));
    store(account_form("78", 9));
    // The same player id again must replace the row: one row for 77, now at level 6 with 25 coins,
    // and 78 untouched.
    store(account_form("77", 6).set("coins", 25));
    EXPECT_EQ(
        query("SELECT group_concat(zem_id || ':' || level || ':' || coins, ' ') FROM accounts"),
        "77:6:25 78:9:70");
}

TEST_F(ApiTest, TextsAreOnlyEverData) {
    // Holds a quote that would end an SQL text, the characters that divide a form, and letters of
    // two, three and four bytes in UTF-8. It must come back byte for byte.
    const std::string hostile = "'); DROP TABLE accounts; --&=% Zoë 小明 🦎";
    store(account_form(hostile).set("first_name", hostile).set("id_name", "ka"));

    const Form answer = Form::decode(post(Endpoint::create_standard_user, account_form(hostile)));
    EXPECT_EQ(answer.text("systemResult10"), hostile);
    EXPECT_EQ(post(Endpoint::retrieve_fb_user, {"id_name=' OR ''='"}), kError);
    // The escape decodes to a lone percent sign, which would match any id if the lookup used LIKE
    // in place of equality.
    EXPECT_EQ(post(Endpoint::retrieve_fb_user, {"id_name=%25"}), kError);
}

TEST_F(ApiTest, EveryAttemptIsARow) {
    // The same attempt twice must give two rows, since a player may well play a level twice with
    // the same outcome. The query compares all twelve columns, so a single misplaced value lowers
    // the count.
    EXPECT_EQ(post(Endpoint::store_performance, {kWho, kAttempt}), kSuccess);
    EXPECT_EQ(post(Endpoint::store_performance, {kWho, kAttempt}), kSuccess);
    EXPECT_EQ(query("SELECT count(*) FROM attempts WHERE (zem_id, id_name, first_name, last_name, "
                    "level, grid_level, final_moves_used, base_moves, pity_moves, bought_moves, "
                    "pass, game_style) = ('77', 'ka', 'First', 'Last', 12, 7, 21, 20, 2, 5, 1, "
                    "'classic')"),
              "2");
}

TEST_F(ApiTest, ASocialIdFindsItsFurthestAccountUntilItIsDeactivated) {
    EXPECT_EQ(post(Endpoint::retrieve_fb_user, {"id_name=ka"}), kError);
    // Three accounts: 76 at level 3 and 77 at level 40 come to share the id, and 78 at level 99
    // has another. The lookup must pick 77, the furthest of those that match, and not 78, the
    // furthest of all.
    store(account_form("76", 3).set("id_name", "ka"));
    store(Form::decode(joined({kWho, kProgress, "coins=100"})));
    store(account_form("78", 99).set("id_name", "other"));
    // As a database may hold it from before each social id was kept to one account.
    reader_.execute("UPDATE accounts SET id_name = 'ka' WHERE zem_id = '77'");

    // The answer to a lookup carries the progress but neither the id nor the names, unlike that of
    // a create.
    EXPECT_EQ(post(Endpoint::retrieve_fb_user, {"id_name=ka"}),
              "result_message=existing&systemResult1=40&systemResult1a=2&systemResult2=3&"
              "systemResult3=100&systemResult6=4&systemResult7=39&systemResult8=6");

    // The second time no account holds the active id any more, and the answer is still Success, so
    // a game that repeats the request does no harm.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(post(Endpoint::deactivate_old_fb, {"id_name=ka&id_name2=kaDEACTIVATED"}),
                  kSuccess);
    }
    EXPECT_EQ(post(Endpoint::retrieve_fb_user, {"id_name=ka"}), kError);
    // NOT INDEXED makes SQLite read the ids from the table's own rows and not from an index over
    // them.
    EXPECT_EQ(query("SELECT group_concat(id_name, ' ') FROM accounts NOT INDEXED"),
              "kaDEACTIVATED kaDEACTIVATED other");
}

// Player 111 is the phone and 222 the tablet. The levels tell them apart in the answers: 12 is
// what the tablet stores after the merge, 13 what the phone stores later.
TEST_F(ApiTest, ASocialIdIsHeldByOneAccountAtATime) {
    const auto device = [](std::string_view zem_id, std::string_view id_name, int level) {
        return account_form(zem_id, level).set("id_name", id_name);
    };
    // Lists each account as player id, social id and level, so one comparison shows who holds the
    // id and that the progress was saved all the same.
    const auto holders = [this] {
        return query(
            "SELECT group_concat(zem_id || ':' || id_name || ':' || level, ' ') "
            "FROM accounts");
    };
    const auto retire = [this](std::string_view id_name) {
        const std::string id = std::string(id_name);
        EXPECT_EQ(
            post(Endpoint::deactivate_old_fb, {"id_name=" + id, "id_name2=" + id + "DEACTIVATED"}),
            kSuccess);
    };
    // The phone holds the id and the tablet starts with the placeholder that stands for having
    // none.
    store(device("111", "9001", 12));
    store(device("222", "GOOGLE USER", 4));

    // The tablet logs in and merges the phone's account, and the phone, still running, stores
    // what it holds.
    retire("9001");
    store(device("222", "9001", 12));
    // The phone's progress is taken but its claim to the id is not: the row goes to level 13 and
    // keeps the retired id.
    store(device("111", "9001", 13));
    EXPECT_EQ(holders(), "111:9001DEACTIVATED:13 222:9001:12");
    // The lookup finds the tablet at level 12. A 13 would mean that the phone had regained the id.
    EXPECT_EQ(
        Form::decode(post(Endpoint::retrieve_fb_user, {"id_name=9001"})).text("systemResult1"),
        "12");
    // On its next launch the phone is told the retired id, and not the one it sends.
    EXPECT_EQ(Form::decode(post(Endpoint::create_standard_user, account_form("111")))
                  .text("systemResult9"),
              "9001DEACTIVATED");

    // A new account does not take the id either.
    EXPECT_EQ(post(Endpoint::create_standard_user, device("333", "9001", 1)), kSuccess);
    // The newcomer asked for an id that is taken, so its account is made with the placeholder in
    // its place and the create still succeeds.
    EXPECT_EQ(holders(), "111:9001DEACTIVATED:13 222:9001:12 333:GOOGLE USER:1");
}

TEST_F(ApiTest, AnAccountThatAMergeRetiredNeverTakesItsIdBack) {
    // The tablet's merge as the game makes it when its first retirement is answered "Error": a
    // store before the retirement and one after it. The phone, still running, stores the id it
    // holds before, between or after any of them, and both are then launched again.
    for (int phone_stores_at = 0; phone_stores_at <= 3; ++phone_stores_at) {
        // All rounds share one database, so each has ids of its own: round 2 uses 9002, with 19002
        // for the phone and 29002 for the tablet.
        const std::string id = "900" + std::to_string(phone_stores_at);
        const std::string phone = "1" + id;
        const std::string tablet = "2" + id;
        const auto device = [&](const std::string& zem_id, int level) {
            return account_form(zem_id, level).set("id_name", id);
        };
        store(device(phone, 12));
        store(account_form(tablet, 4));
        // The steps capture the round's ids by reference, so they must run within the round that
        // made them.
        const std::function<void()> merge[] = {
            [&] { store(device(tablet, 5)); },
            [&] {
                EXPECT_EQ(post(Endpoint::deactivate_old_fb,
                               {"id_name=" + id, "id_name2=" + id + "DEACTIVATED"}),
                          kSuccess);
            },
            [&] { store(device(tablet, 12)); },
        };
        // Runs one time more than there are steps, so that the phone can also store after the
        // last.
        for (int step = 0; step <= 3; ++step) {
            if (step == phone_stores_at) store(device(phone, 13));
            if (step < 3) merge[step]();
        }

        // Asks with a create, which for an account that exists changes nothing and reports the id
        // it holds. The id is copied into a string of its own because the decoded form ends with
        // the statement.
        const auto id_of = [&](const std::string& zem_id) {
            return std::string(Form::decode(post(Endpoint::create_standard_user, device(zem_id, 1)))
                                   .text("systemResult9"));
        };
        // The outcome must be the same wherever the phone's store fell: the phone retired, the
        // tablet holding the id, and the lookup finding the tablet's level 12.
        EXPECT_EQ(id_of(phone), id + "DEACTIVATED") << phone_stores_at;
        EXPECT_EQ(id_of(tablet), id) << phone_stores_at;
        EXPECT_EQ(
            Form::decode(post(Endpoint::retrieve_fb_user, {"id_name=" + id})).text("systemResult1"),
            "12")
            << phone_stores_at;
    }
}

TEST_F(ApiTest, PlayersWithoutASocialIdAreNeverMatched) {
    // Many players can share these values, so a lookup that matched on them would hand one player
    // the account of another.
    for (const std::string id_name : {"", "GOOGLE USER"}) {
        store(account_form("77").set("id_name", id_name));
        EXPECT_EQ(post(Endpoint::retrieve_fb_user, {"id_name=" + id_name}), kError);
        // The answer is left unchecked here; what counts is that the account keeps its id_name.
        post(Endpoint::deactivate_old_fb, {"id_name=" + id_name, "id_name2=DEACTIVATED"});
        EXPECT_EQ(query("SELECT '<' || id_name || '>' FROM accounts"), "<" + id_name + ">");
    }
}

/// `body` with each field in turn missing, oversized and, if it is a number, not a number.
std::vector<std::string> spoiled(const std::string& body) {
    std::vector<std::string> bodies;
    for (std::size_t start = 0, end = 0; start < body.size(); start = end + 1) {
        // The last field has no ampersand after it, so its end is the end of the body. The start
        // computed from it then lies past the end and stops the loop.
        end = std::min(body.find('&', start), body.size());
        const std::size_t equals = body.find('=', start);
        const std::string name = body.substr(start, equals - start);
        // Names the field a second time at the end of the body. This counts on the later of two
        // equal names being the one that is read.
        const std::string overriding = std::string(body).append("&").append(name).append("=");
        // Removes the field but leaves the ampersands around it, so the body may begin with one or
        // have two in a row.
        bodies.push_back(body.substr(0, start) + body.substr(end));
        // 300 digits are too long for a text and too large for a number, so one value serves both
        // kinds of field.
        bodies.push_back(overriding + std::string(300, '7'));
        // A value that starts with a digit is taken for a number. Other fields are skipped because
        // a text may be blank.
        if (!std::isdigit(body[equals + 1])) continue;
        bodies.push_back(overriding);
        // A player id is a text that happens to look like a number here, so 7x would be a valid
        // one.
        if (name != "zem_id") bodies.push_back(overriding + "7x");
    }
    return bodies;
}

TEST_F(ApiTest, ABadFieldIsAnErrorAndChangesNothing) {
    store(account_form("1").set("id_name", "ka"));
    // One sound request for each endpoint, from which the spoiled ones are made.
    const std::pair<Endpoint, std::string> requests[] = {
        {Endpoint::create_standard_user, joined({kWho, kProgress, "honey_lives=10"})},
        {Endpoint::store_all_standard_user, joined({kWho, kProgress, "coins=10"})},
        {Endpoint::retrieve_fb_user, joined({"id_name=ka"})},
        {Endpoint::deactivate_old_fb, joined({"id_name=ka&id_name2=kaDEACTIVATED"})},
        {Endpoint::store_performance, joined({kWho, kAttempt})},
        {Endpoint::retrieve_version, joined({})},
    };
    for (const auto& [endpoint, sound] : requests) {
        // SQLite changes this value for a connection when another one has committed, so an equal
        // value afterwards shows that Api wrote nothing.
        const std::string commits = query("PRAGMA data_version");
        for (const std::string& body : spoiled(sound))
            EXPECT_EQ(post(endpoint, Form::decode(body)), kError) << body;
        EXPECT_EQ(query("PRAGMA data_version"), commits) << sound;
        // The sound request goes last. Its acceptance shows that the others failed because of the
        // one field spoiled in each. It is compared with Error because the good answers differ
        // between endpoints.
        EXPECT_NE(post(endpoint, Form::decode(sound)), kError) << sound;
    }
}

TEST_F(ApiTest, TakesOnlyWhatAGameCouldHaveSent) {
    // Two players stand by whose rows must survive all the cases: 77 with an active id and 78 with
    // a retired one.
    store(account_form("77").set("id_name", "7001"));
    store(account_form("78").set("id_name", "7003"));
    ASSERT_EQ(post(Endpoint::deactivate_old_fb, {"id_name=7003&id_name2=7003DEACTIVATED"}),
              kSuccess);

    using enum Endpoint;
    // An attempt has other required fields than an account, so the endpoint decides which sound
    // request a case is laid over.
    const auto third_player = [](Endpoint endpoint) {
        return endpoint == store_performance
                   ? joined({"zem_id=79&id_name=&first_name=&last_name=", kAttempt})
                   : account_form("79").encode();
    };
    // A retired id may have as many bytes as any text, and the active id that it retires 11 fewer.
    const std::string longest(244, '4');
    const std::string overlong(245, '5');
    const std::string longest_id = "id_name=" + longest;
    const std::string overlong_id = "id_name=" + overlong;
    const std::string longest_retired_id = longest_id + "DEACTIVATED";
    const std::string retiring_longest_id = longest_id + "&id_name2=" + longest + "DEACTIVATED";
    const std::string retiring_overlong_id = overlong_id + "&id_name2=" + overlong + "DEACTIVATED";
    // The fields are appended to a sound request and override its values, so a case fails for what
    // it names. The cases hold views into the strings above, which must outlive them.
    const struct {
        const char* what;
        Endpoint endpoint;
        std::string_view fields;  // over a whole account of a third player
        std::string_view answer;
    } cases[] = {
        // clang-format off
        {"a level below 1",         create_standard_user,    "level=0",                   kError},
        {"a level far below 1",     store_all_standard_user, "level=-3",                  kError},
        {"negative lives",          store_all_standard_user, "lives=-1",                  kError},
        {"negative lives, new",     create_standard_user,    "lives=-1000",               kError},
        {"negative coins",          store_all_standard_user, "coins=-5",                  kError},
        {"negative coins, new",     create_standard_user,    "honey_lives=-5",            kError},
        {"a negative detour level", store_all_standard_user, "detour_level=-1",           kError},
        {"negative spam, new",      create_standard_user,    "spammed=-1",                kError},
        {"a negative pity level",   store_all_standard_user, "pity_level=-4",             kError},
        {"negative pity moves, new", create_standard_user,   "pity_moves=-2",             kError},
        {"no lives and no coins",   store_all_standard_user, "lives=0&coins=0",           kSuccess},
        {"a level past the last",   store_all_standard_user, "level=300",                 kSuccess},
        {"lives summed by a merge", store_all_standard_user, "lives=10",                  kSuccess},
        {"a large balance",         store_all_standard_user, "coins=2000000000",          kSuccess},
        {"retiring into some id",   deactivate_old_fb,       "id_name=7001&id_name2=7002", kError},
        {"retiring into another's", deactivate_old_fb,
                                         "id_name=7001&id_name2=7002DEACTIVATED",         kError},
        {"looking up a retired id", retrieve_fb_user,        "id_name=7003DEACTIVATED",   kError},
        {"a NUL in a player id",    store_all_standard_user, "zem_id=79%00x",             kError},
        {"an escape in a social id", store_all_standard_user, "id_name=7001%1B%5B2J",     kError},
        {"a line break in a name",  create_standard_user,    "first_name=Ka%0A",          kError},
        {"a delete in a name",      store_all_standard_user, "last_name=Ka%7F",           kError},
        {"a cut-off character",     store_all_standard_user, "first_name=Zo%C3",          kError},
        {"an overlong slash",       store_all_standard_user, "last_name=%C0%AF",          kError},
        {"a control past ASCII",    store_all_standard_user, "first_name=%C2%9B",         kError},
        {"a tab in the game style", store_performance,       "game_style=clas%09sic",     kError},
        {"a social id with a NUL",  retrieve_fb_user,        "id_name=7001%00",           kError},
        {"an attempt at level -5",  store_performance,       "level=-5",                  kError},
        {"an attempt on board 0",   store_performance,       "grid_level=0",              kError},
        {"a pass of 7",             store_performance,       "pass=7",                    kError},
        {"a pass of -1",            store_performance,       "pass=-1",                   kError},
        {"moves used below 0",      store_performance,       "final_moves_used=-1",       kError},
        {"base moves below 0",      store_performance,       "base_moves=-20",            kError},
        {"pity moves below 0",      store_performance,       "pity_moves=-2",             kError},
        {"bought moves below 0",    store_performance,       "bought_moves=-5",           kError},
        {"a lost attempt",          store_performance,       "pass=0",                    kSuccess},
        {"an attempt of no moves",  store_performance,
                    "final_moves_used=0&base_moves=0&pity_moves=0&bought_moves=0",        kSuccess},
        {"an id too long to retire", store_all_standard_user, overlong_id,               kError},
        {"an overlong id, new",     create_standard_user,    overlong_id,                 kError},
        {"an overlong id, attempt", store_performance,       overlong_id,                 kError},
        {"retiring an overlong id", deactivate_old_fb,       retiring_overlong_id,        kError},
        {"the longest id",          store_all_standard_user, longest_id,                  kSuccess},
        {"retiring the longest id", deactivate_old_fb,       retiring_longest_id,         kSuccess},
        {"the longest retired id",  store_all_standard_user, longest_retired_id,          kSuccess},
        {"a name in any script",    store_all_standard_user,
                    "first_name=Zo%C3%AB%20%E5%B0%8F%E6%98%8E%20%F0%9F%A6%8E",            kSuccess},
        // clang-format on
    };
    // The cases share one database and run in order, so the accepted stores rewrite player 79 one
    // after another.
    for (const auto& [what, endpoint, fields, answer] : cases) {
        const std::string commits = query("PRAGMA data_version");
        const std::string request = third_player(endpoint) + "&" + std::string(fields);
        EXPECT_EQ(post(endpoint, Form::decode(request)), answer) << what;
        if (answer == kError) {
            EXPECT_EQ(query("PRAGMA data_version"), commits) << what;
        }
    }
    // The cases that named 7001 and 7003 left both players alone. Player 79 shows the placeholder
    // because the last accepted store laid no id of its own over the account.
    EXPECT_EQ(query("SELECT group_concat(zem_id || ':' || id_name, ' ') FROM accounts"),
              "77:7001 78:7003DEACTIVATED 79:GOOGLE USER");
    EXPECT_EQ(query("SELECT first_name FROM accounts WHERE zem_id = '79'"), "Zoë 小明 🦎");
}

TEST_F(ApiTest, ABadRequestDoesNotSpoilItsBatch) {
    Exchange first = {Endpoint::store_all_standard_user, account_form("77", 5)};
    Exchange bad = {Endpoint::store_all_standard_user, account_form("77").set("level", "x")};
    Exchange last = {Endpoint::create_standard_user, account_form("77")};
    // The three are answered in order, so the create finds the account that the first has just
    // stored. Its level 5 shows that the bad one in between neither changed nor undid it.
    api_.answer(std::array{&first, &bad, &last});

    EXPECT_EQ(first.answer.encode(), kSuccess);
    EXPECT_EQ(bad.answer.encode(), kError);
    EXPECT_EQ(last.answer.text("systemResult1"), "5");
}

TEST_F(ApiTest, ABatchThatReadsBeforeItWritesSitsOutAnOperatorsWrite) {
    // BEGIN alone takes no lock in SQLite; the DELETE takes the write lock, even with no rows to
    // delete.
    reader_.execute("BEGIN; DELETE FROM attempts");
    // The reader's connection belongs to this thread until it ends. As a jthread it is joined when
    // the test leaves, before the fixture closes the connection.
    const std::jthread operator_at_work([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        reader_.execute("ROLLBACK");
    });
    EXPECT_EQ(post(Endpoint::create_standard_user, {kWho, kProgress, "honey_lives=10"}), kSuccess);
}

TEST_F(ApiTest, NothingIsAcknowledgedWhenTheDatabaseFails) {
    // FAIL stops the insert but leaves the transaction open, so the account stored earlier in the
    // batch disappears only if Api itself rolls back.
    reader_.execute(
        "CREATE TRIGGER full BEFORE INSERT ON attempts BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    Exchange stored = {Endpoint::store_all_standard_user, account_form("77")};
    Exchange failing = {Endpoint::store_performance, Form::decode(joined({kWho, kAttempt}))};
    Exchange version = {Endpoint::retrieve_version, Form::decode(joined({}))};
    api_.answer(std::array{&stored, &failing, &version});

    // This store went well by itself, but it shares the batch with one that failed, so it must not
    // be acknowledged.
    EXPECT_EQ(stored.answer.encode(), kError);
    EXPECT_EQ(failing.answer.encode(), kError);
    // The version depends on no write and is answered even so.
    EXPECT_EQ(version.answer.encode(), "result_message=121&systemResult1=");
    EXPECT_EQ(query("SELECT count(*) FROM accounts"), "0");

    // The trigger concerns attempts alone, so a store that now succeeds shows that the failed
    // batch left no transaction open.
    store(account_form("77"));
    EXPECT_EQ(query("SELECT count(*) FROM accounts"), "1");
}

}  // namespace
}  // namespace server
