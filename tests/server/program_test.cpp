/*
 * Starts the real server program for each scenario and talks to it from outside, over HTTP, TLS,
 * bare sockets and signals. ServerProcess and ServerProbe cover the usual start and requests,
 * while Child runs command lines that have to fail or need a wrapper. The tests share a fixture
 * that names a database in a scratch folder, and a server started twice on that path must find the
 * accounts of the first run. Output is judged after the process has ended, when nothing more can
 * be added to it.
 */
#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "process/certificate.h"
#include "process/raw_socket.h"
#include "process/server_probe.h"
#include "process/server_process.h"

namespace process {
namespace {

using testing::HasSubstr;
using testing::Not;
using Flags = std::vector<std::string>;

class ServerProgram : public testing::Test {
protected:
    // A status below zero means death by that signal, so -SIGKILL is expected after a kill and 0
    // after an orderly exit.
    void expect_acknowledged_stores_to_survive(int signal, int expected_status);

    ScratchFolder folder_;
    // Has to stay below folder_, because members are initialised in the order of their declaration
    // and this one uses the folder.
    const std::string database_ = folder_.file("zibbo.db");
};

TEST_F(ServerProgram, AnnouncesTheVersionItIsGiven) {
    const std::pair<Flags, const char*> cases[] = {
        {{}, "result_message=121&systemResult1="},
        {{"--latest-version", "130"}, "result_message=130&systemResult1="},
        {{"--latest-version", "130", "--critical"}, "result_message=130&systemResult1=1"},
    };
    for (const auto& [flags, answer] : cases) {
        const ServerProcess server(database_, flags);
        const wire::Form request = wire::Form::decode("systemCall=checkLogin");
        EXPECT_EQ(
            ServerProbe(server.url()).post(wire::Endpoint::retrieve_version, request).encode(),
            answer);
    }
}

TEST_F(ServerProgram, SaysInOneLineWhyItCannotStart) {
    // Stays open for the whole test, so that its port is still in use when the server is told to
    // listen there.
    const RawSocket taken = RawSocket::listen();
    const Certificate ours;
    const Certificate other;
    const std::string junk = folder_.file("junk");
    // A file that exists and can be read but is neither a database nor a PEM file, so it serves as
    // bad input for --db, --tls-cert and --tls-key alike.
    std::ofstream(junk) << std::string(1000, 'x');
    // Port 0 lets the system choose a free port, so "already in use" can only come from the case
    // that names the taken one.
    const std::string listen = "--listen=127.0.0.1:0";
    const std::string db = "--db=" + database_;

    // Each text is a part of the message that points at the culprit. Port 65536 is one above the
    // highest possible, and the last case pairs a valid certificate with the key of another.
    const std::pair<Flags, const char*> cases[] = {
        {{db}, "--listen is required"},
        {{listen, db, "--colour"}, "--colour"},
        {{listen, db, "--latest-version=soon"}, "--latest-version"},
        {{listen, db, "--latest-version=0"}, "--latest-version"},
        {{"--listen=127.0.0.1", db}, "HOST:PORT"},
        {{"--listen=127.0.0.1:65536", db}, "HOST:PORT"},
        {{"--listen=127.0.0.1:" + std::to_string(taken.port()), db}, "already in use"},
        {{listen, "--db", folder_.file("missing/zibbo.db")}, "missing/zibbo.db"},
        {{listen, "--db", junk}, "not a database"},
        {{listen, "--db=:memory:"}, "durably"},
        {{listen, db, "--tls-cert", ours.file()}, "--tls-key"},
        {{listen, db, "--tls-cert", ours.file(), "--tls-key=/missing.pem"}, "/missing.pem"},
        {{listen, db, "--tls-cert", junk, "--tls-key", junk}, "certificate and key"},
        {{listen, db, "--tls-cert", ours.file(), "--tls-key", other.key_file()},
         "certificate and key"},
    };
    // Taken by value, since the program's path is put in front of the flags and the table is
    // const.
    for (auto [command, reason] : cases) {
        command.insert(command.begin(), server_program());
        Child server(command);
        EXPECT_EQ(server.wait(), 1) << reason;
        EXPECT_THAT(server.output(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(server.output(), '\n'), 1) << server.output();
    }
}

TEST_F(ServerProgram, ServesTlsAndThenNoPlainHttp) {
    const Certificate certificate;
    const ServerProcess server(database_, certificate.server_flags());
    // Connects and stays silent. A server that finished one handshake before taking up the next
    // client would hang here, and the store below would fail.
    const RawSocket never_shakes_hands = RawSocket::connect_to(server.port());

    EXPECT_TRUE(ServerProbe(server.url(), certificate.file()).store(account_form("77")));
    EXPECT_FALSE(
        ServerProbe("http://127.0.0.1:" + std::to_string(server.port())).store(account_form("77")));
}

/// Whether a client that offers only `offer` completes a handshake and trusts the server.
bool shakes_hands(const ServerProcess& server, const Certificate& certificate,
                  const std::string& offer) {
    // The shell is there for the redirection: with empty input, s_client ends after the handshake
    // instead of waiting for text. -verify_return_error turns an untrusted certificate into a
    // failure, so exit status 0 means both connected and trusted.
    Child client({"sh", "-c",
                  "exec openssl s_client -brief -verify_return_error -CAfile " +
                      certificate.file() + " -connect 127.0.0.1:" + std::to_string(server.port()) +
                      " " + offer + " </dev/null"});
    return client.wait() == 0;
}

TEST_F(ServerProgram, SpeaksOnlyTlsThatKeepsRecordedSessionsSecret) {
    // With an RSA key, suites without forward secrecy are possible too.
    const Certificate certificate("127.0.0.1", Certificate::Key::rsa);
    // The refused offers differ in kind: two are protocols older than TLS 1.2, two use plain RSA
    // key exchange without forward secrecy, and the last has forward secrecy but an older CBC
    // cipher with SHA-1.
    const ServerProcess server(database_, certificate.server_flags());
    // The client's own floor is lowered, so that a refusal is the server's.
    const std::pair<std::string, bool> cases[] = {
        {"-tls1_3", true},
        {"-tls1_2 -cipher ECDHE-RSA-AES128-GCM-SHA256", true},
        {"-tls1_2 -cipher ECDHE-RSA-CHACHA20-POLY1305", true},
        {"-tls1_1 -cipher DEFAULT:@SECLEVEL=0", false},
        {"-tls1 -cipher DEFAULT:@SECLEVEL=0", false},
        {"-tls1_2 -cipher AES128-SHA:@SECLEVEL=0", false},
        {"-tls1_2 -cipher AES128-GCM-SHA256:@SECLEVEL=0", false},
        {"-tls1_2 -cipher ECDHE-RSA-AES128-SHA:@SECLEVEL=0", false},
    };
    for (const auto& [offer, spoken] : cases)
        EXPECT_EQ(shakes_hands(server, certificate, offer), spoken) << offer;
}

TEST_F(ServerProgram, IdlersCannotUseUpItsFileDescriptors) {
    // prlimit lowers the limit to 64 open descriptors and then runs the server, so the 300 idle
    // connections below far exceed what it can hold at once.
    Child server(
        {"prlimit", "--nofile=64", server_program(), "--listen=127.0.0.1:0", "--db", database_});
    const std::string port = server.wait_for_line("Listening on http://127.0.0.1:");
    std::vector<RawSocket> idlers;
    while (idlers.size() < 300) idlers.push_back(RawSocket::connect_to(std::stoi(port)));

    EXPECT_TRUE(ServerProbe("http://127.0.0.1:" + port).store(account_form("77")));
    // A hang-up by the server would make this socket ready. That it is not shows the store got
    // through while idlers were still waiting.
    EXPECT_FALSE(idlers.back().is_ready()) << "the player had to wait for the idle time-out";
}

TEST_F(ServerProgram, KeepsIdsAndNamesOutOfItsLog) {
    ServerProcess server(database_);
    ServerProbe probe(server.url());
    // The same word goes into an accepted store, a refused one and the address of an unknown
    // request, so one search of the log covers all three paths.
    wire::Form account = account_form("secret").set("id_name", "secret").set("last_name", "secret");
    EXPECT_TRUE(probe.store(account));
    EXPECT_FALSE(probe.store(account.set("level", "secret")));
    probe.send("/secret?zem_id=secret", std::nullopt);

    EXPECT_EQ(server.stop(SIGTERM), 0);
    EXPECT_THAT(server.output(), Not(HasSubstr("secret")));
}

TEST_F(ServerProgram, KeepsItsDatabaseFromOtherUsers) {
    using std::filesystem::perms;
    // Kept running during the check, because an orderly stop removes the -wal file.
    const ServerProcess server(database_);
    for (const std::string& file : {database_, database_ + "-wal"}) {
        EXPECT_EQ(std::filesystem::status(file).permissions(),
                  perms::owner_read | perms::owner_write);
    }
}

/// Players climb a level with each store until the signal takes the server from under them.
void ServerProgram::expect_acknowledged_stores_to_survive(int signal, int expected_status) {
    // Declared outside the block so that the counters outlive the threads that write them. They
    // are atomic because this thread reads them meanwhile.
    std::array<std::atomic<int>, 8> acknowledged = {};
    {
        // The players must be declared before the server. If the assertion below returns early,
        // the server is destroyed first, the stores fail and the threads can be joined. In the
        // other order the join would wait on loops that still succeed.
        std::vector<std::jthread> players;
        ServerProcess server(database_);
        for (std::size_t id = 0; id < acknowledged.size(); ++id) {
            players.emplace_back([id, &level = acknowledged[id], url = server.url()] {
                ServerProbe probe(url);
                while (probe.store(account_form(std::to_string(id), level + 1))) ++level;
            });
        }
        // A counter rises only after its store was acknowledged, so 20 means that levels 1 to 20
        // were all confirmed to that player.
        ASSERT_TRUE(eventually([&] {
            return std::ranges::all_of(acknowledged, [](const auto& level) { return level >= 20; });
        }));
        EXPECT_EQ(server.stop(signal), expected_status) << server.output();
    }
    // An orderly exit folds the write-ahead log into the database and deletes it. A kill leaves it
    // for the next start to recover from.
    EXPECT_EQ(std::filesystem::exists(database_ + "-wal"), signal == SIGKILL);

    const ServerProcess restarted(database_);
    for (std::size_t id = 0; id < acknowledged.size(); ++id) {
        const wire::Form account = ServerProbe(restarted.url()).account(std::to_string(id));
        // Not an equality: the signal may fall between the write and its answer. With 25
        // acknowledged and 26 already written, the restarted server rightly reports 26.
        EXPECT_GE(std::stoi(std::string(account.text("systemResult1"))), acknowledged[id]);
    }
}

TEST_F(ServerProgram, EveryAcknowledgedStoreSurvivesAKill) {
    expect_acknowledged_stores_to_survive(SIGKILL, -SIGKILL);
}

TEST_F(ServerProgram, SigtermEndsItCleanlyUnderLoad) {
    expect_acknowledged_stores_to_survive(SIGTERM, 0);
}

}  // namespace
}  // namespace process
