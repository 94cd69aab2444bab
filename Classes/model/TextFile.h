#pragma once
// Small local text files (lists and marks the client keeps between runs): read whole under a size
// cap, and replaced whole through a temporary file beside it, so a failed write keeps the old one.
#include <cstddef>
#include <string>

namespace textfile {
// False when the file is missing, unreadable or larger than cap bytes.
bool read(const std::string& path, std::string& text, size_t cap = 64 * 1024);
// False (with one log line naming who) when the file could not be written or put in place.
bool replace(const std::string& path, const std::string& text, const char* who);
}  // namespace textfile
