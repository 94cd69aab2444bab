#pragma once
// Standard base64 (RFC 4648, with padding) of the render library, over mbed TLS.
#include <cstddef>
#include <string>
#include <vector>

namespace ZqBase64 {
// False for null data with a length above 0.
bool Encode(const void* data, size_t length, std::string& out);
std::string Encode(const std::string& data);
// False for text that is not valid base64; out is then empty.
bool Decode(const char* text, size_t length, std::vector<unsigned char>& out);
}  // namespace ZqBase64
