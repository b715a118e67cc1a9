/*
 * Sorts an address by how far its traffic can be read, using libcurl's own parser. What fails to
 * parse counts as exposed, so an error falls on the strict side.
 */
#include "platform/route.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <strings.h>

#include "platform/owned.h"

namespace platform {
namespace {

std::string part_of(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // On failure text stays null, which becomes an empty string and so matches no scheme or host.
    curl_url_get(url, part, &text, 0);
    const Owned<char, curl_free> owned(text);
    return text ? text : "";
}

bool is_loopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    // libcurl never asks a name server for "localhost".
    return host == "[::1]" || strcasecmp(host.c_str(), "localhost") == 0;
}

}  // namespace

Route route_of(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return Route::exposed;
    const std::string scheme = part_of(parsed.get(), CURLUPART_SCHEME);
    if (scheme == "https") return Route::encrypted;
    const bool stays_here = scheme == "http" && is_loopback(part_of(parsed.get(), CURLUPART_HOST));
    return stays_here ? Route::loopback : Route::exposed;
}

}  // namespace platform
