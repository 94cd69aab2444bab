// A value's bytes appended to a message body the scripted server builds.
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

}  // namespace gamepeer
