#include "process/certificate.h"

#include <stdexcept>

#include "process/child.h"

namespace process {

Certificate::Certificate(const std::string& address) {
    Child openssl({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                   "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2", "-subj",
                   "/CN=Zibbo test", "-addext", "subjectAltName=IP:" + address, "-out", file(),
                   "-keyout", key_file()});
    if (openssl.wait() != 0) throw std::runtime_error("openssl failed:\n" + openssl.output());
}

}  // namespace process
