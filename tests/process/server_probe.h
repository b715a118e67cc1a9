#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "wire/form.h"
#include "wire/protocol.h"

namespace process {

/// A whole request for both account endpoints: 3 lives, and 70 coins (10 for a new account).
wire::Form account_form(std::string_view zem_id, int level = 1);

/// A blocking client on one kept-alive connection, for looking into a server behind the game's
/// back.
class ServerProbe {
public:
    struct Reply {
        long status = 0;
        std::string body;
    };

    explicit ServerProbe(std::string url, const std::string& trusted_certificate = "");

    /// A POST, or without a body a GET. Nothing when no answer came.
    std::optional<Reply> send(std::string_view path, const std::optional<std::string>& body);
    /// An empty form when no answer came.
    wire::Form post(wire::Endpoint endpoint, const wire::Form& request);
    /// Whether the server answered "Success".
    bool store(const wire::Form& account);
    /// What a launch would hear about an account. Like a launch, it creates one that is missing.
    wire::Form account(std::string_view zem_id);

private:
    std::string url_;
    std::unique_ptr<void, void (*)(void*)> curl_;
};

}  // namespace process
