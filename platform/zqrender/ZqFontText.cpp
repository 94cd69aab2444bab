/*
 * Decodes UTF-8 one character at a time, with validation and stepping both built on the same
 * decoder so that they agree on character boundaries.
 */
#include "zqrender/ZqFontText.h"

#include <cstring>

namespace {

// Length and payload bits of a lead byte; 0 for a byte that cannot start a character.
int leadLength(unsigned char c) {
    // Bytes 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin overlong forms,
    // and 0xF5 upwards would exceed U+10FFFF.
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

}  // namespace

bool zqUTF8Decode(const char* text, int* index, uint32_t* codepoint, bool* valid) {
    if (!text || !index || *index < 0) return false;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text) + *index;
    if (*s == 0) return false;
    int len = leadLength(*s);
    // The lead byte gives the top bits and each continuation byte adds six: E2 82 AC goes 0x2,
    // 0x82, 0x20AC.
    uint32_t cp = len == 1 ? *s : len == 2 ? (*s & 0x1F) : len == 3 ? (*s & 0x0F) : (*s & 0x07);
    bool ok = len > 0;
    for (int i = 1; ok && i < len; ++i) {
        if ((s[i] & 0xC0) != 0x80) ok = false;  // also stops at the NUL
        else cp = (cp << 6) | (s[i] & 0x3F);
    }
    if (ok) {
        // Overlong three- and four-byte forms, surrogates and values past U+10FFFF.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            ok = false;
    }
    if (!ok) {
        // valid is only ever cleared, so the caller must set it to true first.
        if (valid) *valid = false;
        *codepoint = 0xFFFD;
        *index += 1;
        return true;
    }
    *codepoint = cp;
    *index += len;
    return true;
}

int zqUTF8CharNextIndex(const char* text, int index) {
    if (!text || index < 0) return 0;
    int len = static_cast<int>(std::strlen(text));
    // Ensures the decoder below starts on a real byte and advances.
    if (index >= len) return len;
    uint32_t cp;
    zqUTF8Decode(text, &index, &cp);
    return index;
}

bool zqUTF8IsValid(const char* text) {
    if (!text) return false;
    bool valid = true;
    int i = 0;
    uint32_t cp;
    while (valid && zqUTF8Decode(text, &i, &cp, &valid)) {
    }
    return valid;
}
