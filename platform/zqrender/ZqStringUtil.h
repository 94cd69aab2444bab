#pragma once
// Text helpers of the render library: bounded formatting, case-insensitive comparison,
// UTF-8 counting and code-page conversion.
#include <cstdarg>
#include <cstddef>
#include <cstdint>

namespace ZqStringUtil {
// Formats into buf, writing at most `count` bytes: the text cut to `count` characters, and a
// terminating NUL only when the text is shorter than `count` (so a zeroed buffer of count + 1
// bytes always ends in 0). Returns the full length the text would have, or -1 for a bad
// format. With buf null or count 0 it only measures.
int zqvsnprintf(char* buf, size_t count, const char* format, va_list args);
int zqsnprintf(char* buf, size_t count, const char* format, ...) __attribute__((format(printf, 3, 4)));
}  // namespace ZqStringUtil

// ASCII case-insensitive comparison: 0 when equal, <0 / >0 like strcmp. A null text sorts
// before every other text; two nulls are equal.
int zqstricmp(const char* a, const char* b);
int zqstrnicmp(const char* a, const char* b, size_t n);
// Characters of a UTF-8 text (bytes that do not continue a sequence); 0 for null.
int zqUTF8CharNum(const char* text);

namespace ZqStringConvert {
// Converts a NUL-terminated text from a code page ("euc-kr" by default) to UTF-8 in dst,
// always NUL-terminated, never cutting a character: at most dstSize - 1 bytes. An invalid
// sequence ends the conversion there (the prefix is kept and an error logged). Returns the
// bytes written, or -1 when nothing could be converted (bad arguments, unknown code page).
int MbsToUtf8(char* dst, int dstSize, const char* src, const char* codePage = "euc-kr");
// The reverse direction, with the same rules.
int Utf8ToMbs(char* dst, int dstSize, const char* src, const char* codePage = "euc-kr");
// UTF-8 to UTF-16 units (surrogate pairs above U+FFFF), NUL-terminated within dstUnits;
// malformed bytes become U+FFFD. Returns the units written.
int Utf8ToUtf16(uint16_t* dst, int dstUnits, const char* src);
// UTF-16 to UTF-8, NUL-terminated within dstSize, whole characters only. Returns the bytes.
int Utf16ToUtf8(char* dst, int dstSize, const uint16_t* src);
// Byte offset of character `charIndex` in a UTF-8 text (the text's length when it is shorter).
int Utf8CharIndex(const char* text, int charIndex);
}  // namespace ZqStringConvert

namespace ZqInstantBuffer {
// A scratch buffer of at least `size` bytes, one per thread, zeroed, valid until the next call
// on the same thread.
char* InstantBuffer(size_t size);
}  // namespace ZqInstantBuffer
