/*
 * Talks to a server through one libcurl easy handle that lives as long as the probe. A form is
 * encoded by post, sent as a body by send, and the reply body is decoded into a form again; store
 * and account are built on post. The handle keeps its options between calls, so send sets the URL,
 * the write target and the method each time.
 */
#include "process/server_probe.h"

#include <curl/curl.h>

#include "process/child.h"

namespace process {
namespace {

// libcurl passes an element size of 1, so count is the number of bytes. Returning anything else
// than that number would abort the transfer.
std::size_t append(char* bytes, std::size_t, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

}  // namespace

// The id and level are set after decoding, so the caller's id never passes through the decoder.
wire::Form account_form(std::string_view zem_id, int level) {
    return wire::Form::decode(
               "systemCall=checkLogin&id_name=GOOGLE+USER&first_name=&last_name=&detour_level=1&"
               "lives=3&coins=70&honey_lives=10&spammed=0&pity_level=0&pity_moves=0")
        .set(wire::field::kZemId, zem_id)
        .set(wire::field::kLevel, level);
}

ServerProbe::ServerProbe(std::string url, const std::string& trusted_certificate)
    : url_(std::move(url)), curl_(curl_easy_init(), curl_easy_cleanup) {
    curl_easy_setopt(curl_.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl_.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl_.get(), CURLOPT_TIMEOUT, static_cast<long>(kPatience.count()));
    curl_easy_setopt(curl_.get(), CURLOPT_WRITEFUNCTION, append);
    if (!trusted_certificate.empty())
        curl_easy_setopt(curl_.get(), CURLOPT_CAINFO, trusted_certificate.c_str());
}

std::optional<ServerProbe::Reply> ServerProbe::send(std::string_view path,
                                                    const std::optional<std::string>& body) {
    Reply reply;
    curl_easy_setopt(curl_.get(), CURLOPT_URL, (url_ + std::string(path)).c_str());
    curl_easy_setopt(curl_.get(), CURLOPT_WRITEDATA, &reply.body);
    // libcurl does not copy the post fields; the caller's body outlives the transfer below.
    // Setting them also selects POST, which HTTPGET undoes for the next call without a body.
    if (body)
        curl_easy_setopt(curl_.get(), CURLOPT_POSTFIELDS, body->c_str());
    else
        curl_easy_setopt(curl_.get(), CURLOPT_HTTPGET, 1L);
    // Only a failed transfer gives nothing. An HTTP error status still comes back as a reply.
    if (curl_easy_perform(curl_.get()) != CURLE_OK) return std::nullopt;
    curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &reply.status);
    return reply;
}

wire::Form ServerProbe::post(wire::Endpoint endpoint, const wire::Form& request) {
    return wire::Form::decode(
        send(wire::path_of(endpoint), request.encode()).value_or(Reply()).body);
}

bool ServerProbe::store(const wire::Form& account) {
    const wire::Form answer = post(wire::Endpoint::store_all_standard_user, account);
    return answer.text(wire::result::kMessage) == wire::kSuccess;
}

wire::Form ServerProbe::account(std::string_view zem_id) {
    return post(wire::Endpoint::create_standard_user, account_form(zem_id));
}

}  // namespace process
