/*
 * Keeps all text in one std::string and treats a null text argument as empty, as nothing to add or
 * as nothing found. Both printf-style methods format into a stack buffer through one shared
 * helper, then replace or extend the value. The + operators append to a copy, so their operands
 * stay unchanged.
 */
#include "ZqString.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "zqrender/ZqStringUtil.h"

namespace {

// Formats into a zeroed 512-byte buffer; at most 511 characters survive and the last byte stays 0.
void formatInto(char (&buffer)[ZqString::kFormatBufferSize], const char* fmt, va_list args) {
    std::memset(buffer, 0, sizeof(buffer));
    // A null format leaves the zeroed buffer, so Format empties the value and AppendFormat adds
    // nothing.
    if (!fmt) return;
    ZqStringUtil::zqvsnprintf(buffer, ZqString::kFormatMaxChars, fmt, args);
    buffer[ZqString::kFormatMaxChars] = '\0';
}

}  // namespace

ZqString::ZqString(const char* s) : m_value(s ? s : "") {}

ZqString::~ZqString() {
    m_value.clear();
    m_value.shrink_to_fit();
}

ZqString& ZqString::operator=(const char* s) {
    m_value.assign(s ? s : "");
    return *this;
}

void ZqString::Format(const char* fmt, ...) {
    char buffer[kFormatBufferSize];
    va_list args;
    va_start(args, fmt);
    formatInto(buffer, fmt, args);
    va_end(args);
    // The value changes only after formatting has ended, so an argument may point into this
    // string's own text, as in s.Format("%s!", s.c_str()).
    m_value.assign(buffer);
}

void ZqString::AppendFormat(const char* fmt, ...) {
    char buffer[kFormatBufferSize];
    va_list args;
    va_start(args, fmt);
    formatInto(buffer, fmt, args);
    va_end(args);
    m_value.append(buffer);
}

void ZqString::Append(const char* s) {
    if (s) m_value.append(s);
}

ZqString& ZqString::operator+=(const char* s) {
    Append(s);
    return *this;
}

ZqString ZqString::operator+(const char* s) const {
    ZqString out(*this);
    out.Append(s);
    return out;
}

ZqString ZqString::operator+(const ZqString& t) const {
    ZqString out(*this);
    out.m_value.append(t.m_value);
    return out;
}

int ZqString::Compare(const char* s) const {
    return std::strcmp(m_value.c_str(), s ? s : "");
}

int ZqString::CompareNoCase(const char* s) const {
    return zqstricmp(m_value.c_str(), s ? s : "");
}

int ZqString::FindString(const char* s, int start) const {
    // A start equal to the length is allowed: in "abc", start 3 can find only the empty text, and
    // start 4 gives -1.
    if (!s || start < 0 || static_cast<size_t>(start) > m_value.size()) return -1;
    size_t at = m_value.find(s, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

ZqString ZqString::Mid(int start, int count) const {
    // A start outside the value is the caller's fault; answer the empty string, never read past it.
    if (start < 0 || static_cast<size_t>(start) > m_value.size()) return ZqString();
    if (count == -1) return ZqString(m_value.substr(static_cast<size_t>(start)));
    if (count <= 0) return ZqString();
    // substr cuts a count that runs past the end, so Mid(1, 9) of "abc" is "bc".
    return ZqString(m_value.substr(static_cast<size_t>(start), static_cast<size_t>(count)));
}

int ZqString::Replace(const char* find, const char* with) {
    // An empty search text would match at scan again and again without moving it, and the loop
    // would not end.
    if (!find || !*find) return 0;
    const size_t findLen = std::strlen(find);
    const char* replacement = with ? with : "";
    std::string rebuilt;
    int count = 0;
    size_t scan = 0;
    for (size_t at = m_value.find(find, scan); at != std::string::npos; at = m_value.find(find, scan)) {
        rebuilt.append(m_value, scan, at - scan);
        rebuilt.append(replacement);
        // The search goes on behind the match in the old value, so inserted text is not searched:
        // "a" to "aa" in "aba" gives "aabaa" and 2.
        scan = at + findLen;
        ++count;
    }
    if (count == 0) return 0;
    rebuilt.append(m_value, scan, std::string::npos);
    m_value.swap(rebuilt);
    return count;
}

void ZqString::MakeLower() {
    for (char& c : m_value) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
}
