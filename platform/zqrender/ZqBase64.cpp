/*
 * Converts between raw bytes and base64 text through mbed TLS. Both directions call the library
 * twice: once without a buffer to learn the size, then again to convert. Empty input succeeds with
 * empty output before the pointer is checked, so null with length 0 is accepted.
 */
#include "zqrender/ZqBase64.h"

#include <mbedtls/base64.h>

namespace ZqBase64 {

bool Encode(const void* data, size_t length, std::string& out) {
    out.clear();
    if (length == 0) return true;
    if (!data) return false;
    size_t needed = 0;
    mbedtls_base64_encode(nullptr, 0, &needed, static_cast<const unsigned char*>(data), length);
    // The size asked for includes a terminating zero, but written does not: 3 bytes need 5 and
    // give 4 characters.
    std::vector<unsigned char> buf(needed + 1);
    size_t written = 0;
    if (mbedtls_base64_encode(buf.data(), buf.size(), &written, static_cast<const unsigned char*>(data), length) != 0)
        return false;
    out.assign(reinterpret_cast<const char*>(buf.data()), written);
    return true;
}

std::string Encode(const std::string& data) {
    std::string out;
    Encode(data.data(), data.size(), out);
    return out;
}

bool Decode(const char* text, size_t length, std::vector<unsigned char>& out) {
    out.clear();
    if (length == 0) return true;
    if (!text) return false;
    size_t needed = 0;
    const unsigned char* in = reinterpret_cast<const unsigned char*>(text);
    // Without a buffer the call normally reports one that is too small, so only an invalid
    // character ends the decode here.
    int rc = mbedtls_base64_decode(nullptr, 0, &needed, in, length);
    if (rc == MBEDTLS_ERR_BASE64_INVALID_CHARACTER) return false;
    out.resize(needed);
    size_t written = 0;
    if (mbedtls_base64_decode(out.data(), out.size(), &written, in, length) != 0) {
        out.clear();
        return false;
    }
    out.resize(written);
    return true;
}

}  // namespace ZqBase64
