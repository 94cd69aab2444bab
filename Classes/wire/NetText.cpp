/*
 * Moves text between NUL-terminated strings and fixed-width fields, bounding each scan by the
 * width so that an unterminated field is not read past its end.
 */
#include "NetText.h"

#include <cstring>

#include "engine/Utf8Cut.h"

namespace nettext {

std::string FieldString(const char* field, size_t width) {
    if (!field) return std::string();
    return std::string(field, strnlen(field, width));
}

size_t CopyField(char* dst, size_t dstSize, const char* field, size_t width) {
    if (!dst || dstSize == 0) return 0;
    size_t n = field ? strnlen(field, width) : 0;
    if (n > dstSize - 1) n = dstSize - 1;
    if (n > 0) std::memcpy(dst, field, n);
    dst[n] = '\0';
    return n;
}

size_t CutLength(const char* text, size_t maxBytes) {
    if (!text) return 0;
    const size_t n = strnlen(text, maxBytes);
    // A scan that stopped at maxBytes still fits if the next byte is the NUL: with a limit of 4,
    // "abcd" is kept whole.
    if (n < maxBytes || text[n] == '\0') return n;
    // Longer than the limit: the byte after it is all the cut needs to see.
    return engine::utf8CutLength(text, n + 1, maxBytes);
}

void WriteFieldCut(char* field, size_t width, const char* text) {
    if (!field || width == 0) return;
    std::memset(field, 0, width);
    if (!text) return;
    size_t n = CutLength(text, width - 1);
    std::memcpy(field, text, n);
}

void WriteFieldEmptyWhenLonger(char* field, size_t width, const char* text) {
    if (!field || width == 0) return;
    std::memset(field, 0, width);
    if (!text) return;
    // A result equal to width means no room for the NUL: width 4 takes "abc" but leaves the field
    // zeroed for "abcd".
    size_t n = strnlen(text, width);
    if (n < width) std::memcpy(field, text, n);
}

}  // namespace nettext
