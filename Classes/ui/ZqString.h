#pragma once
// The program's string: one byte string, no other state. Bytes are not interpreted, so UTF-8
// passes through unchanged. Format and AppendFormat write through a 512-byte buffer, so one call
// never yields more than 511 characters.
#include <string>

class ZqString {
public:
    enum { kFormatBufferSize = 512, kFormatMaxChars = kFormatBufferSize - 1 };

    ZqString() = default;
    ZqString(const char* s);  // null gives the empty string
    ZqString(const std::string& s) : m_value(s) {}
    ZqString(const ZqString& o) = default;
    ZqString(ZqString&& o) noexcept = default;
    ~ZqString();

    ZqString& operator=(const char* s);
    ZqString& operator=(const ZqString& o) = default;
    ZqString& operator=(ZqString&& o) noexcept = default;

    // formatting (printf-style, cut at 511 characters)
    void Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormat(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    // building
    void Append(const char* s);
    ZqString& operator+=(const char* s);
    ZqString operator+(const char* s) const;
    ZqString operator+(const ZqString& t) const;

    // comparing and searching
    int Compare(const char* s) const;
    int CompareNoCase(const char* s) const;
    int FindString(const char* s, int start) const;
    ZqString Mid(int start, int count) const;

    // editing in place
    int Replace(const char* find, const char* with);
    void MakeLower();

    // reading
    const char* c_str() const { return m_value.c_str(); }
    operator const char*() const { return m_value.c_str(); }
    int GetLength() const { return static_cast<int>(m_value.size()); }
    bool IsEmpty() const { return m_value.empty(); }
    const std::string& str() const { return m_value; }

    bool operator==(const char* s) const { return Compare(s) == 0; }
    bool operator!=(const char* s) const { return Compare(s) != 0; }
    bool operator==(const ZqString& o) const { return m_value == o.m_value; }
    bool operator!=(const ZqString& o) const { return m_value != o.m_value; }
    bool operator<(const ZqString& o) const { return m_value < o.m_value; }

private:
    std::string m_value;
};
