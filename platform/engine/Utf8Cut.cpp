#include "engine/Utf8Cut.h"

namespace engine {

namespace {
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The length a lead byte announces; 0 for a continuation or an invalid byte.
std::size_t announcedLength(char lead) {
    const auto c = static_cast<unsigned char>(lead);
    return c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
}
}  // namespace

std::size_t utf8SequenceLength(const char* text, std::size_t length, std::size_t at) {
    if (!text || at >= length) return 0;
    const std::size_t len = announcedLength(text[at]);
    if (len == 0 || len > length - at) return 0;
    for (std::size_t k = 1; k < len; ++k)
        if (!isContinuation(text[at + k])) return 0;
    return len;
}

std::size_t utf8CutLength(const char* text, std::size_t length, std::size_t maxBytes) {
    if (!text) return 0;
    if (length <= maxBytes) return length;
    const std::size_t cut = maxBytes;
    if (!isContinuation(text[cut])) return cut;  // the cut falls before a lead byte
    // The lead byte of the character that holds the first dropped byte, at most three back.
    std::size_t start = cut;
    while (start > 0 && cut - start < 3 && isContinuation(text[start])) --start;
    if (isContinuation(text[start])) return cut;  // no lead byte within reach
    const std::size_t len = announcedLength(text[start]);
    if (len == 0 || start + len <= cut) return cut;  // stray continuation bytes after a whole character
    return start;
}

std::string utf8Cut(const std::string& text, std::size_t maxBytes) {
    return text.substr(0, utf8CutLength(text.data(), text.size(), maxBytes));
}

std::size_t utf8PrefixLength(const char* text, std::size_t length, std::size_t count, Utf8Broken broken) {
    if (!text) return 0;
    std::size_t at = 0;
    for (std::size_t chars = 0; at < length && chars < count; ++chars) {
        const std::size_t len = utf8SequenceLength(text, length, at);
        if (len == 0 && broken == Utf8Broken::endsText) break;
        at += len == 0 ? 1 : len;
    }
    return at;
}

}  // namespace engine
