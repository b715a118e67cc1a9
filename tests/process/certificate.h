#pragma once

#include <string>
#include <vector>

#include "process/scratch_folder.h"

namespace process {

/// A new self-signed TLS certificate for one IP address, and its key.
class Certificate {
public:
    enum class Key { ec, rsa };

    explicit Certificate(const std::string& address = "127.0.0.1", Key key = Key::ec);

    std::string file() const { return folder_.file("certificate.pem"); }
    std::string key_file() const { return folder_.file("key.pem"); }
    std::vector<std::string> server_flags() const {
        return {"--tls-cert", file(), "--tls-key", key_file()};
    }

private:
    ScratchFolder folder_;
};

}  // namespace process
