#pragma once
// File names handed over by tutorial and guide scripts are used only as relative content paths:
// not empty, no "..", no backslash and no leading "/".
#include <cstring>

namespace scriptcontent {

inline bool IsRelativeContentPath(const char* path) {
    if (!path || !*path || *path == '/') return false;
    return std::strchr(path, '\\') == nullptr && std::strstr(path, "..") == nullptr;
}

}  // namespace scriptcontent
