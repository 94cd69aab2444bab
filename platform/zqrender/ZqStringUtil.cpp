/*
 * Formats, compares and converts text into buffers of fixed size supplied by the caller. Code-page
 * conversion runs the whole text through iconv into a growing string and only then cuts it to fit,
 * while the UTF-8 and UTF-16 routines decode by hand and stop before the first character that
 * would not fit. The converters reserve room for the terminator and cut between characters; the
 * formatter does neither. Apart from the scratch buffer, which each thread has for itself, no
 * state is kept between calls.
 */
#include "zqrender/ZqStringUtil.h"

#include "engine/Log.h"
#include "engine/Utf8Cut.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace ZqStringUtil {

int zqvsnprintf(char* buf, size_t count, const char* format, va_list args) {
    if (!format) return -1;
    va_list measure;
    // The measuring pass uses up the argument list it is given, so it works on a copy and leaves
    // args for the real pass.
    va_copy(measure, args);
    int len = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (len < 0 || !buf || count == 0) return len;
    // Formatting straight into buf would make vsnprintf spend the last byte on a NUL. Going
    // through a full-size copy lets "hello" with count 5 fill all five bytes, unterminated, while
    // "abc" gets its NUL at index 3.
    std::vector<char> full(static_cast<size_t>(len) + 1);
    std::vsnprintf(full.data(), full.size(), format, args);
    size_t n = static_cast<size_t>(len) < count ? static_cast<size_t>(len) : count;
    std::memcpy(buf, full.data(), n);
    if (n < count) buf[n] = '\0';
    return len;
}

int zqsnprintf(char* buf, size_t count, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int len = zqvsnprintf(buf, count, format, args);
    va_end(args);
    return len;
}

}  // namespace ZqStringUtil

namespace {
// Leaves bytes from 0x80 up alone and ignores the locale, so multi-byte text is compared byte by
// byte.
int lowerAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }
}  // namespace

int zqstrnicmp(const char* a, const char* b, size_t n) {
    if (a == b) return 0;
    if (!a) return -1;
    if (!b) return 1;
    for (size_t i = 0; i < n; ++i) {
        int ca = lowerAscii(static_cast<unsigned char>(a[i]));
        int cb = lowerAscii(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca - cb;
        // Both texts end here, since the bytes were found equal; going on would read past the
        // terminators.
        if (ca == 0) return 0;
    }
    return 0;
}

// The largest size_t serves as no limit; the terminator ends the loop.
int zqstricmp(const char* a, const char* b) { return zqstrnicmp(a, b, static_cast<size_t>(-1)); }

int zqUTF8CharNum(const char* text) {
    if (!text) return 0;
    int n = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if ((*p & 0xC0) != 0x80) ++n;
    return n;
}

namespace ZqStringConvert {
namespace {

// Converts src whole through iconv; stops at the first invalid or incomplete sequence.
bool iconvAll(const char* to, const char* from, const char* src, std::string& out, bool& complete) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        engine::logError("ZqStringConvert: no conversion from %s to %s", from, to);
        return false;
    }
    size_t inLeft = std::strlen(src);
    char* in = const_cast<char*>(src);
    std::vector<char> chunk(4096);
    complete = true;
    while (inLeft > 0) {
        char* outp = chunk.data();
        size_t outLeft = chunk.size();
        size_t r = iconv(cd, &in, &inLeft, &outp, &outLeft);
        out.append(chunk.data(), chunk.size() - outLeft);
        // E2BIG only means the chunk is full: its content is already appended, and the next round
        // goes on with an empty chunk from where in now points. Other errors stop at the bad
        // sequence, keeping what came before it.
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            complete = false;
            break;
        }
    }
    iconv_close(cd);
    return true;
}

int convert(char* dst, int dstSize, const char* src, const char* to, const char* from, bool toUtf8) {
    if (!dst || dstSize < 1 || !src || !from || !to) return -1;
    // Leaves an empty text in dst if the conversion fails further down.
    dst[0] = '\0';
    std::string out;
    bool complete = true;
    if (!iconvAll(to, from, src, out, complete)) return -1;
    if (!complete) engine::logError("ZqStringConvert: invalid %s text, converted a prefix", from);
    size_t limit = static_cast<size_t>(dstSize - 1);
    size_t n = toUtf8 ? engine::utf8CutLength(out.data(), out.size(), limit) : (out.size() < limit ? out.size() : limit);
    if (!toUtf8 && n < out.size() && n > 0) {
        // Double-byte code pages: do not keep the lead byte of a cut pair.
        size_t lead = 0;
        // A lead byte cannot be told from a trail byte by itself, so characters are walked from
        // the start. For two pairs cut at n = 3, i goes 0, 2, 4; 4 passes the cut, so n falls back
        // to 2.
        for (size_t i = 0; i < n;) {
            lead = i;
            i += (static_cast<unsigned char>(out[i]) & 0x80) ? 2 : 1;
            if (i > n) { n = lead; break; }
        }
    }
    std::memcpy(dst, out.data(), n);
    dst[n] = '\0';
    return static_cast<int>(n);
}

// Decodes one UTF-8 character at p; advances p. Malformed input gives U+FFFD and one byte.
uint32_t decodeUtf8(const unsigned char*& p) {
    unsigned char c = *p;
    // The first byte tells how many continuation bytes follow; -1 marks one that cannot start a
    // character.
    int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0) { ++p; return 0xFFFD; }
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra
    // bytes. E2 82 AC gives 2, then 0x82, then 0x20AC.
    uint32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    for (int i = 1; i <= extra; ++i) {
        // A terminator is no continuation byte either, so a sequence cut off by the end of the
        // text is never read past it. Only one byte is skipped, so a valid character right after
        // the damage is still found.
        if ((p[i] & 0xC0) != 0x80) { ++p; return 0xFFFD; }
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    p += extra + 1;
    return cp;
}

}  // namespace

int MbsToUtf8(char* dst, int dstSize, const char* src, const char* codePage) {
    return convert(dst, dstSize, src, "UTF-8", codePage, true);
}

int Utf8ToMbs(char* dst, int dstSize, const char* src, const char* codePage) {
    return convert(dst, dstSize, src, codePage, "UTF-8", false);
}

int Utf8ToUtf16(uint16_t* dst, int dstUnits, const char* src) {
    if (!dst || dstUnits < 1) return 0;
    int n = 0;
    if (src) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(src);
        while (*p) {
            uint32_t cp = decodeUtf8(p);
            int need = cp > 0xFFFF ? 2 : 1;
            // One unit stays free for the terminator, and a surrogate pair goes in whole or not at
            // all.
            if (n + need > dstUnits - 1) break;
            if (cp > 0xFFFF) {
                cp -= 0x10000;
                // U+1F600 less 0x10000 is 0xF600, which splits into D83D and DE00.
                dst[n++] = static_cast<uint16_t>(0xD800 + (cp >> 10));
                dst[n++] = static_cast<uint16_t>(0xDC00 + (cp & 0x3FF));
            } else {
                dst[n++] = static_cast<uint16_t>(cp);
            }
        }
    }
    dst[n] = 0;
    return n;
}

int Utf16ToUtf8(char* dst, int dstSize, const uint16_t* src) {
    if (!dst || dstSize < 1) return 0;
    int n = 0;
    for (const uint16_t* p = src; p && *p; ++p) {
        uint32_t cp = *p;
        // Reading p[1] is fine because *p is not the terminator. A surrogate without its partner
        // becomes U+FFFD below.
        if (cp >= 0xD800 && cp < 0xDC00 && p[1] >= 0xDC00 && p[1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (p[1] - 0xDC00);
            ++p;
        } else if (cp >= 0xD800 && cp < 0xE000) {
            cp = 0xFFFD;
        }
        char enc[4];
        int len;
        if (cp < 0x80) { enc[0] = static_cast<char>(cp); len = 1; }
        else if (cp < 0x800) { enc[0] = static_cast<char>(0xC0 | (cp >> 6)); enc[1] = static_cast<char>(0x80 | (cp & 0x3F)); len = 2; }
        else if (cp < 0x10000) { enc[0] = static_cast<char>(0xE0 | (cp >> 12)); enc[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F)); enc[2] = static_cast<char>(0x80 | (cp & 0x3F)); len = 3; }
        else { enc[0] = static_cast<char>(0xF0 | (cp >> 18)); enc[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F)); enc[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F)); enc[3] = static_cast<char>(0x80 | (cp & 0x3F)); len = 4; }
        if (n + len > dstSize - 1) break;
        std::memcpy(dst + n, enc, static_cast<size_t>(len));
        n += len;
    }
    dst[n] = '\0';
    return n;
}

int Utf8CharIndex(const char* text, int charIndex) {
    if (!text || charIndex <= 0) return 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    int chars = 0;
    int i = 0;
    for (; p[i]; ++i) {
        if ((p[i] & 0xC0) != 0x80) {
            // The count is tested at the first byte of a character, so the offset never falls
            // inside one. In C3 A9 31, character 1 starts at offset 2.
            if (chars == charIndex) return i;
            ++chars;
        }
    }
    return i;
}

}  // namespace ZqStringConvert

namespace ZqInstantBuffer {
char* InstantBuffer(size_t size) {
    thread_local std::vector<char> buffer;
    // The buffer only grows, and growing may move it, which is why an earlier pointer ends with
    // the next call. The extra byte stays 0 behind text that fills the requested size, as
    // zqvsnprintf may leave it.
    if (buffer.size() < size + 1) buffer.resize(size + 1);
    std::memset(buffer.data(), 0, buffer.size());
    return buffer.data();
}
}  // namespace ZqInstantBuffer
