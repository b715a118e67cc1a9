#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "process/child.h"

namespace process {

/// The path of the `zibbo-server` of this build.
std::string server_program();

/// The real `zibbo-server` on a free loopback port, listening by the time it is constructed.
class ServerProcess : public Child {
public:
    explicit ServerProcess(const std::string& database, const std::vector<std::string>& flags = {});

    /// Such as "http://127.0.0.1:40123".
    const std::string& url() const { return url_; }
    std::uint16_t port() const;

private:
    std::string url_;
};

}  // namespace process
