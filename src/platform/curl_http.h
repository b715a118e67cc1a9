#pragma once

#include <memory>

#include "engine/ports/http.h"

namespace platform {

/// HTTP and HTTPS through libcurl. Certificates are verified, redirects are not followed, and an
/// answer that is too long or too slow counts as none.
class CurlHttp final : public engine::Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    void post(const std::string& url, std::string form, Completion done) override;
    void poll(std::chrono::milliseconds patience) override;

private:
    struct Session;

    std::unique_ptr<Session> session_;
};

}  // namespace platform
