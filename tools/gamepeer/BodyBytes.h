// A value's bytes appended to a message body the scripted server builds, or read from a request
// it received (bounds-checked).
#pragma once

#include <cstring>
#include <vector>

namespace gamepeer {

template <class T>
void appendBytes(std::vector<char>& body, const T& value) {
    const size_t at = body.size();
    body.resize(at + sizeof value);
    std::memcpy(body.data() + at, &value, sizeof value);
}

// False, leaving out alone, when the body ends before the value does.
template <class T>
bool readBytesAt(const std::vector<char>& body, size_t offset, T& out) {
    if (offset > body.size() || body.size() - offset < sizeof out) return false;
    std::memcpy(&out, body.data() + offset, sizeof out);
    return true;
}

}  // namespace gamepeer
