#pragma once

#include <memory>
#include <string>

#include "engine/ports/http.h"

namespace platform {

/// HTTP and HTTPS through libcurl. Certificates are verified, plain HTTP is for loopback only,
/// redirects are not followed, and an answer that is too long or too slow counts as none.
class CurlHttp final : public engine::Http {
public:
    /// A PEM file given here is trusted in place of the system's certificates.
    explicit CurlHttp(std::string trusted_certificates = {});
    ~CurlHttp() override;

    void post(const std::string& url, std::string form, Completion done) override;
    void poll(std::chrono::milliseconds patience) override;

private:
    struct Session;

    std::string trusted_certificates_;
    std::unique_ptr<Session> session_;
};

}  // namespace platform
