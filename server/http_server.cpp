#include "server/http_server.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <vector>

#include <microhttpd.h>
#include <poll.h>
#include <spdlog/spdlog.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include "server/deadlines.h"
#include "server/header_form.h"
#include "server/seating.h"

namespace server {
namespace {

// Every text field at its longest and fully escaped takes half of this.
constexpr std::size_t kMaxBodyBytes = 8 << 10;
// A longer body is read and thrown away, so that its sender hears why; but only up to here.
constexpr std::size_t kMaxDiscardedBytes = 4 << 20;

// The library's room on each connection, for a request's head and its answer's. The game's client
// sends a head of some 200 bytes, and one of more than about 3.6 KB is refused: answered 431, or
// hung up on where the room left cannot hold even that. The library's default of 32 KB would hold
// 320 MB for a full house before any body arrived.
constexpr std::size_t kConnectionMemory = 4 << 10;

// Evicted connections stay open until the next turn, in which this many more can be accepted.
constexpr unsigned kStandingRoom = 16;
// For the database, the log and the event loop.
constexpr unsigned kOtherFiles = 16;

// TLS 1.2 and 1.3 only, with ephemeral key exchange and authenticated encryption, so that a key
// that leaks later reveals no recorded session.
constexpr const char* kTlsPriorities =
    "NORMAL:-VERS-ALL:+VERS-TLS1.3:+VERS-TLS1.2:-KX-ALL:+ECDHE-ECDSA:+ECDHE-RSA:-CIPHER-ALL:"
    "+AES-256-GCM:+AES-128-GCM:+CHACHA20-POLY1305";

/// One request, from its headers to its answer.
struct Call {
    /// Set by the turn that answers its batch.
    enum class Outcome { pending, answered, unanswerable };

    MHD_Connection* connection;
    Exchange exchange;
    std::string body;
    std::size_t received = 0;
    Outcome outcome = Outcome::pending;
};

/// As many of the `wanted` connections as the process has file descriptors for.
unsigned affordable_connections(unsigned wanted) {
    constexpr rlim_t kReserve = kStandingRoom + kOtherFiles;
    rlimit files = {};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::clamp(wanted + kReserve, files.rlim_cur, files.rlim_max);
    setrlimit(RLIMIT_NOFILE, &files);
    return std::min<rlim_t>(wanted, std::max(files.rlim_cur, kReserve + 1) - kReserve);
}

int socket_of(MHD_Connection* connection) {
    return MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
}

/// Whether the request's body ends where any reader would end it: after its one length, or after
/// its chunks when chunked is its one coding, with no header that reads two ways. Of several, the
/// library reads the first length, and chunks over a length, where a proxy in front may read
/// another and take what follows the body for a request of its own.
bool ends_one_way(MHD_Connection* connection) {
    struct Framing {
        unsigned headers = 0;
        bool other_coding = false;
        bool misread = false;
    } framing;
    MHD_get_connection_values(
        connection, MHD_HEADER_KIND,
        [](void* seen, MHD_ValueKind, const char* name, const char* value) {
            Framing& counted = *static_cast<Framing*>(seen);
            const bool coding = strcasecmp(name, MHD_HTTP_HEADER_TRANSFER_ENCODING) == 0;
            if (coding || strcasecmp(name, MHD_HTTP_HEADER_CONTENT_LENGTH) == 0) ++counted.headers;
            if (coding && strcasecmp(value, "chunked") != 0) counted.other_coding = true;
            if (!header_reads_one_way(name, value)) counted.misread = true;
            return MHD_YES;
        },
        &framing);
    return framing.headers <= 1 && !framing.other_coding && !framing.misread;
}

MHD_Result respond(MHD_Connection* connection, unsigned status, const wire::Form& answer,
                   bool last) {
    std::string body = answer.encode();
    MHD_Response* response =
        MHD_create_response_from_buffer(body.size(), body.data(), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE,
                            MHD_HTTP_POST_ENCODING_FORM_URLENCODED);
    if (status == MHD_HTTP_METHOD_NOT_ALLOWED)
        MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, MHD_HTTP_METHOD_POST);
    if (last) MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, status, response);
    MHD_destroy_response(response);
    return queued;
}

MHD_Result receive(Call& call, std::string_view bytes) {
    call.received += bytes.size();
    if (call.received <= kMaxBodyBytes) {
        // Grown as a string grows, but never beyond the longest body.
        if (call.received > call.body.capacity())
            call.body.reserve(std::clamp(2 * call.body.capacity(), call.received, kMaxBodyBytes));
        call.body += bytes;
    }
    return call.received <= kMaxDiscardedBytes ? MHD_YES : MHD_NO;
}

/// Runs the work of one of the library's callbacks, through which nothing may be thrown. Work that
/// fails, as when memory runs out, ends its connection alone.
template <typename Work>
void or_hang_up(MHD_Connection* connection, Work&& work) noexcept {
    try {
        work();
    } catch (...) {
        shutdown(socket_of(connection), SHUT_RDWR);
    }
}

}  // namespace

class HttpServer::Daemon {
public:
    using Clock = Deadlines::Clock;

    Daemon(Api& api, Descriptor listening_socket, HttpOptions options)
        : api_(api),
          options_(std::move(options)),
          seats_(affordable_connections(options_.max_connections)),
          seating_(seats_),
          deadlines_({.quiet = options_.idle_timeout,
                      .receiving = options_.request_deadline,
                      .answering = options_.answer_deadline,
                      .lifetime = options_.connection_lifetime,
                      .answers = options_.answers_per_connection}),
          handle_(start(listening_socket.release()), MHD_stop_daemon) {
        if (handle_) return;
        throw std::runtime_error(options_.tls ? "the TLS certificate and key are not a PEM pair"
                                              : "cannot start the HTTP server");
    }

    /// Sleeps until a connection needs attention. False once `stop` is readable.
    bool wait(const Descriptor& stop) {
        const int events = MHD_get_daemon_info(handle_.get(), MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd;
        pollfd watched[] = {{.fd = stop.get(), .events = POLLIN},
                            {.fd = events, .events = POLLIN},
                            {.fd = deadlines_.arrivals().get(), .events = POLLIN}};
        poll(watched, std::size(watched), timeout_ms(Clock::now()));
        return watched[0].revents == 0;
    }

    /// Sends the last batch's answers, reads the next batch and commits it. No connection stays
    /// suspended beyond a turn, since the library refuses to stop while one is.
    void turn() {
        const Clock::time_point now = Clock::now();
        deadlines_.note_arrivals(now);
        deadlines_.shut_down_overdue(now);
        MHD_run(handle_.get());
        answers_unsent_ = !waiting_.empty();
        if (!answers_unsent_) return;

        const Call::Outcome outcome =
            answer_waiting() ? Call::Outcome::answered : Call::Outcome::unanswerable;
        for (Call* call : std::exchange(waiting_, {})) {
            call->outcome = outcome;
            MHD_resume_connection(call->connection);
        }
    }

    /// Sends the last batch's answers and hangs up on any further request.
    void finish() {
        finishing_ = true;
        MHD_run(handle_.get());
    }

private:
    /// False when the batch fails, as when memory runs out. Then none of its answers is sent, since
    /// its commit has been rolled back.
    bool answer_waiting() noexcept {
        try {
            std::vector<Exchange*> batch;
            batch.reserve(waiting_.size());
            for (Call* call : waiting_) batch.push_back(&call->exchange);
            api_.answer(batch);
            return true;
        } catch (const std::exception& error) {
            spdlog::error("Hung up on {} request(s) that could not be answered: {}",
                          waiting_.size(), error.what());
            return false;
        }
    }

    MHD_Daemon* start(int listening_socket) {
        unsigned flags = MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME;
        std::vector<MHD_OptionItem> tls;
        if (options_.tls) {
            flags |= MHD_USE_TLS;
            tls = {{MHD_OPTION_HTTPS_MEM_CERT, 0, options_.tls->certificate.data()},
                   {MHD_OPTION_HTTPS_MEM_KEY, 0, options_.tls->key.data()},
                   {MHD_OPTION_HTTPS_PRIORITIES, 0, const_cast<char*>(kTlsPriorities)}};
        }
        tls.push_back({MHD_OPTION_END});
        const auto idle_seconds = static_cast<unsigned>(options_.idle_timeout.count());
        // clang-format off
        return MHD_start_daemon(flags, 0, nullptr, nullptr, &on_request, this,
                                MHD_OPTION_LISTEN_SOCKET, listening_socket,
                                MHD_OPTION_CONNECTION_LIMIT, seats_ + kStandingRoom,
                                MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory,
                                MHD_OPTION_CONNECTION_TIMEOUT, idle_seconds,
                                MHD_OPTION_NOTIFY_CONNECTION, &on_connection, this,
                                MHD_OPTION_URI_LOG_CALLBACK, &on_request_line, this,
                                MHD_OPTION_NOTIFY_COMPLETED, &on_completed, this,
                                MHD_OPTION_ARRAY, tls.data(),
                                MHD_OPTION_END);
        // clang-format on
    }

    int timeout_ms(Clock::time_point now) {
        // Resuming a connection raises no event, and the library's own time-out ignores it.
        if (answers_unsent_) return 0;
        std::optional<Clock::time_point> wake = deadlines_.next();
        MHD_UNSIGNED_LONG_LONG library_ms = 0;
        if (MHD_get_timeout(handle_.get(), &library_ms) == MHD_YES) {
            wake = std::min(wake.value_or(Clock::time_point::max()),
                            now + std::chrono::milliseconds(library_ms));
        }
        if (!wake) return -1;
        const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(*wake - now);
        return static_cast<int>(std::max(remaining, std::chrono::milliseconds(0)).count());
    }

    static void on_connection(void* self, MHD_Connection* connection, void**,
                              MHD_ConnectionNotificationCode event) noexcept {
        Daemon& daemon = *static_cast<Daemon*>(self);
        const int socket = socket_of(connection);
        if (event == MHD_CONNECTION_NOTIFY_STARTED) {
            or_hang_up(connection, [&] {
                daemon.seating_.arrive(socket);
                daemon.deadlines_.arrive(socket, Clock::now());
            });
        } else {
            daemon.seating_.leave(socket);
            daemon.deadlines_.leave(socket);
        }
    }

    static void* on_request_line(void* self, const char*, MHD_Connection* connection) noexcept {
        or_hang_up(connection, [&] {
            static_cast<Daemon*>(self)->deadlines_.receive_request(socket_of(connection),
                                                                   Clock::now());
        });
        return nullptr;
    }

    static void on_completed(void* self, MHD_Connection* connection, void** call,
                             MHD_RequestTerminationCode ending) noexcept {
        delete static_cast<Call*>(std::exchange(*call, nullptr));
        if (ending != MHD_REQUEST_TERMINATED_COMPLETED_OK) return;
        or_hang_up(connection, [&] {
            static_cast<Daemon*>(self)->deadlines_.await_request(socket_of(connection),
                                                                 Clock::now());
        });
    }

    /// Called for the headers, for each piece of the body, at its end, and after a suspension.
    static MHD_Result on_request(void* self, MHD_Connection* connection, const char* path,
                                 const char* method, const char*, const char* bytes,
                                 std::size_t* size, void** state) noexcept {
        MHD_Result result = MHD_NO;
        or_hang_up(connection, [&] {
            result =
                static_cast<Daemon*>(self)->handle(connection, path, method, bytes, size, state);
        });
        return result;
    }

    MHD_Result handle(MHD_Connection* connection, const char* path, const char* method,
                      const char* bytes, std::size_t* size, void** state) {
        if (!*state) return begin_call(connection, method, path, *state);
        Call& call = *static_cast<Call*>(*state);
        if (*size > 0) return receive(call, {bytes, std::exchange(*size, 0)});
        if (call.received > kMaxBodyBytes)
            return answer(connection, MHD_HTTP_CONTENT_TOO_LARGE, error_answer());
        if (call.outcome == Call::Outcome::answered)
            return answer(connection, MHD_HTTP_OK, call.exchange.answer);
        if (call.outcome == Call::Outcome::unanswerable) return MHD_NO;
        return hold(call);
    }

    MHD_Result begin_call(MHD_Connection* connection, std::string_view method,
                          std::string_view path, void*& call) {
        // Answered before its body, a request ends its connection: nothing after it is read.
        if (!ends_one_way(connection))
            return answer(connection, MHD_HTTP_BAD_REQUEST, error_answer());
        const std::optional<wire::Endpoint> endpoint = wire::endpoint_at(path);
        if (!endpoint) return answer(connection, MHD_HTTP_NOT_FOUND, error_answer());
        if (method != MHD_HTTP_METHOD_POST)
            return answer(connection, MHD_HTTP_METHOD_NOT_ALLOWED, error_answer());
        call = new Call{.connection = connection, .exchange = {.endpoint = *endpoint}};
        return MHD_YES;
    }

    MHD_Result answer(MHD_Connection* connection, unsigned status, const wire::Form& form) {
        const bool last = deadlines_.answer(socket_of(connection), Clock::now());
        return respond(connection, status, form, last);
    }

    MHD_Result hold(Call& call) {
        if (finishing_) return MHD_NO;
        // The body goes once it is decoded, so that a waiting request is held once.
        call.exchange.request = wire::Form::decode(std::exchange(call.body, {}));
        seating_.note_request(socket_of(call.connection));
        deadlines_.work(socket_of(call.connection));
        // Last before the suspension, which only a turn ends.
        waiting_.push_back(&call);
        MHD_suspend_connection(call.connection);
        return MHD_YES;
    }

    Api& api_;
    HttpOptions options_;
    unsigned seats_;
    Seating seating_;
    Deadlines deadlines_;
    std::vector<Call*> waiting_;
    bool answers_unsent_ = false;
    bool finishing_ = false;
    std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)> handle_;
};

HttpServer::HttpServer(Api& api, Descriptor listening_socket, HttpOptions options)
    : daemon_(std::make_unique<Daemon>(api, std::move(listening_socket), std::move(options))) {}

HttpServer::~HttpServer() = default;

void HttpServer::run_until(const Descriptor& stop) {
    while (daemon_->wait(stop)) daemon_->turn();
    daemon_->finish();
}

}  // namespace server
