/*
 * Sends form posts through libcurl's multi interface without a thread of its own. A post only
 * queues a transfer; poll moves the transfers along and calls the completions of those that have
 * ended, with the answer or with nothing. Both work on one session, which the first post creates
 * and the destructor takes down, so poll must be called repeatedly for anything to happen.
 */
#include "platform/curl_http.h"

#include <algorithm>
#include <list>
#include <stdexcept>

#include <curl/curl.h>

#include "engine/core/log.h"
#include "platform/owned.h"
#include "platform/route.h"

namespace platform {
namespace {

constexpr std::size_t kLongestAnswer = 64 * 1024;
constexpr long kTimeOutSeconds = 60;

// Must stay at one address while the transfer runs: libcurl reads the form in place and receive
// appends to the answer.
struct Transfer {
    Owned<CURL, curl_easy_cleanup> handle;
    std::string form;
    engine::Http::Completion done;
    std::string answer;
};

std::size_t receive(char* bytes, std::size_t /*always_one*/, std::size_t count, void* answer) {
    auto& so_far = *static_cast<std::string*>(answer);
    // Returning fewer bytes than were offered makes libcurl abort the transfer, so an answer that
    // is too long ends as none. With 60,000 bytes held, 6,000 more would pass the limit of 65,536.
    if (so_far.size() + count > kLongestAnswer) return 0;
    so_far.append(bytes, count);
    return count;
}

void secure(CURL* handle, Route route, const std::string& trusted_certificates) {
    const bool plain = route == Route::loopback;
    // Any route but loopback is held to HTTPS, so libcurl itself refuses a plain address
    // elsewhere.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, plain ? "http" : "https");
    // A proxy named in the environment would carry the plain text off this machine.
    if (plain) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    if (trusted_certificates.empty()) return;
    curl_easy_setopt(handle, CURLOPT_CAINFO, trusted_certificates.c_str());
    // Otherwise libcurl's built-in certificate folder could still be trusted beside the given
    // file.
    curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
}

}  // namespace

struct CurlHttp::Session {
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    // A list, because libcurl holds pointers into its entries.
    std::list<Transfer> transfers;
};

CurlHttp::CurlHttp(std::string trusted_certificates)
    : trusted_certificates_(std::move(trusted_certificates)) {}

CurlHttp::~CurlHttp() {
    if (!session_) return;
    // Transfers still under way are dropped without calling their completions. The handles leave
    // the multi handle before they are freed, and the session goes before libcurl's global state.
    for (const Transfer& transfer : session_->transfers)
        curl_multi_remove_handle(session_->multi.get(), transfer.handle.get());
    session_.reset();
    curl_global_cleanup();
}

void CurlHttp::post(const std::string& url, std::string form, Completion done) {
    // Not before it is needed: setting up TLS would slow the start of an offline game.
    if (!session_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        session_ = std::make_unique<Session>();
    }
    Transfer& transfer = session_->transfers.emplace_back();
    transfer.handle.reset(curl_easy_init());
    transfer.form = std::move(form);
    transfer.done = std::move(done);

    CURL* handle = transfer.handle.get();
    if (!handle) throw std::bad_alloc();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    secure(handle, route_of(url), trusted_certificates_);
    // libcurl does not copy this text, unlike the URL, so it must point into the stored transfer
    // and not at the argument. Its length is taken up to the first zero byte.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, transfer.form.c_str());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.answer);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTimeOutSeconds);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Or a name look-up that hangs would hold up the frame, or the exit, that abandons it.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_multi_add_handle(session_->multi.get(), handle);
}

void CurlHttp::poll(std::chrono::milliseconds patience) {
    if (!session_ || session_->transfers.empty()) return;
    CURLM* multi = session_->multi.get();
    curl_multi_poll(multi, nullptr, 0, static_cast<int>(patience.count()), nullptr);
    int left = 0;
    curl_multi_perform(multi, &left);

    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        // Copied first, because the message does not outlive the removal of its handle.
        const CURLcode result = message->data.result;
        const auto found = std::ranges::find(session_->transfers, message->easy_handle,
                                             [](const Transfer& one) { return one.handle.get(); });
        curl_multi_remove_handle(multi, found->handle.get());
        // Taken off the list before its completion runs, so that the completion may post again.
        // The HTTP status is not looked at: an error page counts as an answer.
        Transfer ended = std::move(*found);
        session_->transfers.erase(found);

        if (result != CURLE_OK) engine::log::trace("no answer: {}", curl_easy_strerror(result));
        ended.done(result == CURLE_OK ? std::optional(std::move(ended.answer)) : std::nullopt);
    }
}

}  // namespace platform
