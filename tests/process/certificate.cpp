/*
 * Runs `openssl` once to write a certificate and its key into the object's folder, and throws with
 * the program's output if that fails.
 */
#include "process/certificate.h"

#include <stdexcept>

#include "process/child.h"

namespace process {

Certificate::Certificate(const std::string& address, Key key) {
    const bool ec = key == Key::ec;
    // Clients check an IP address against `subjectAltName`. `-nodes` leaves the key without a
    // passphrase.
    Child openssl({"openssl", "req", "-x509", "-newkey", ec ? "ec" : "rsa", "-pkeyopt",
                   ec ? "ec_paramgen_curve:prime256v1" : "rsa_keygen_bits:2048", "-nodes", "-days",
                   "2", "-subj", "/CN=Zibbo test", "-addext", "subjectAltName=IP:" + address,
                   "-out", file(), "-keyout", key_file()});
    if (openssl.wait() != 0) throw std::runtime_error("openssl failed:\n" + openssl.output());
}

}  // namespace process
