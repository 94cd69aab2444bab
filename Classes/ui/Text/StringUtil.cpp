/*
 * Works on strings as plain bytes and keeps no state between calls. The replace overloads for
 * numbers write the value as text and end in the text overload, and the printf-style calls meet in
 * stringToPrintV. Time spans take their unit texts from the string table, pass them through
 * SafeFormat and join the pieces. Script lines go from scriptLineTokens to scriptParser, which
 * switches its delimiters while it reads. The base64 pair turns the variant's digits into standard
 * ones and back around ZqBase64.
 */
#include "StringUtil.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "SafeFormat.h"
#include "cStringTable.h"
#include "engine/Log.h"
#include "zqrender/ZqBase64.h"
#include "zqrender/ZqFileUtils.h"

// --- placeholders ---

bool STRINGUTIL::isBareFileName(const std::string& name) {
    // Two dots are refused anywhere in the name, so "a..png" fails as well as "../a".
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

void STRINGUTIL::replace(std::string& s, const char* key, const char* text) {
    // An empty text is allowed and deletes the key: "x##N##y" becomes "xy". Neither pointer may
    // point into s, which changes between the searches.
    if (!key || !*key || !text) return;
    const size_t keyLen = std::strlen(key);
    const size_t textLen = std::strlen(text);
    for (size_t pos = s.find(key); pos != std::string::npos; pos = s.find(key, pos + textLen))
        s.replace(pos, keyLen, text);
}

void STRINGUTIL::replace(std::string& s, const char* key, int v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d", v);
    replace(s, key, buf);
}

void STRINGUTIL::replace(std::string& s, const char* key, long long v) {
    // The longest long long, with its minus sign, has 20 characters, so 32 bytes always hold it.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", v);
    replace(s, key, buf);
}

void STRINGUTIL::replace(std::string& s, const char* key, float v, int digits) {
    // The digit count is built into the format: 2 gives "%.2f", so 1.5 is inserted as "1.50".
    std::string fmt = "%." + std::to_string(digits) + "f";
    std::string text;
    stringToPrintf(text, fmt.c_str(), static_cast<double>(v));
    replace(s, key, text.c_str());
}

void STRINGUTIL::replacef(std::string& s, const char* key, const char* fmt, ...) {
    std::string text;
    va_list args;
    va_start(args, fmt);
    stringToPrintV(text, fmt, args);
    va_end(args);
    replace(s, key, text.c_str());
}

// --- formatting ---

void STRINGUTIL::stringToPrintf(std::string& s, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    stringToPrintV(s, fmt, args);
    va_end(args);
}

void STRINGUTIL::stringToPrintV(std::string& s, const char* fmt, va_list args) {
    // Because s is emptied before the arguments are read, no argument may point into s.
    s.clear();
    if (!fmt) return;
    // Measuring consumes a va_list, so the writing pass gets its own copy.
    va_list measure;
    va_copy(measure, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, measure);
    va_end(measure);
    // A failed conversion and an empty result both end here, with s empty.
    if (n <= 0) return;
    s.resize(static_cast<size_t>(n) + 1);
    va_list write;
    va_copy(write, args);
    std::vsnprintf(&s[0], s.size(), fmt, write);
    va_end(write);
    s.resize(static_cast<size_t>(n));
}

// --- trimming and case ---

void STRINGUTIL::rtrim(std::string& s, const char* chars) {
    if (!chars) return;
    const size_t last = s.find_last_not_of(chars);
    // Finding no other character means that s consists of trim characters only, or is empty, so
    // nothing remains.
    if (last == std::string::npos)
        s.clear();
    else
        s.erase(last + 1);
}

void STRINGUTIL::ltrim(std::string& s, const char* chars) {
    if (!chars) return;
    const size_t first = s.find_first_not_of(chars);
    if (first == std::string::npos)
        s.clear();
    else
        s.erase(0, first);
}

void STRINGUTIL::trim(std::string& s, const char* chars) {
    rtrim(s, chars);
    ltrim(s, chars);
}

void STRINGUTIL::removeAllChar(std::string& s, char c) {
    std::string out;
    out.reserve(s.size());
    for (char x : s)
        if (x != c) out += x;
    s.swap(out);
}

bool STRINGUTIL::IsNumber(const std::string& s) {
    // An empty string passes, since no character fails the test; a sign, a point or a space makes
    // the result false.
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

void STRINGUTIL::make_upper(std::string& s) {
    // Only ASCII letters change; bytes above 0x7F stay as they are, whatever the locale.
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

void STRINGUTIL::make_lower(std::string& s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

std::string STRINGUTIL::ConvertString(const char* p) { return p ? std::string(p) : std::string(); }

// --- splitting ---

std::vector<std::string> STRINGUTIL::Split(const std::string& s, const std::string& delim) {
    std::vector<std::string> pieces;
    // An empty delimiter would be found at the same position again and again, so the loop below
    // would never end.
    if (delim.empty()) {
        pieces.push_back(s);
        return pieces;
    }
    size_t start = 0;
    for (size_t pos = s.find(delim); pos != std::string::npos; pos = s.find(delim, start)) {
        pieces.push_back(s.substr(start, pos - start));
        start = pos + delim.size();
    }
    // The rest after the last delimiter is added even when empty: "a,,b," gives "a", "", "b" and
    // "".
    pieces.push_back(s.substr(start));
    return pieces;
}

std::vector<std::string> STRINGUTIL::Split(std::string s, std::vector<std::string>& delims, bool keep) {
    std::vector<std::string> list{std::move(s)};
    // Each delimiter splits the pieces left by the one before. With keep, "a+b-c" and the
    // delimiters "+" and "-" give "a", "+", "b-c" and then "a", "+", "b", "-", "c".
    for (const std::string& delim : delims) {
        std::vector<std::string> next;
        for (const std::string& piece : list) {
            std::vector<std::string> parts = Split(piece, delim);
            for (size_t i = 0; i < parts.size(); ++i) {
                next.push_back(parts[i]);
                if (keep && i + 1 < parts.size()) next.push_back(delim);
            }
        }
        list.swap(next);
    }
    return list;
}

// --- time spans ---

std::string STRINGUTIL::GetTimeSpanStr(long long seconds, eTIMESHOW_SKIP_OVER top) {
    // Seconds are dropped first, so anything under a minute, including a negative span, gets the
    // single text "s1714".
    long long v = seconds / 60;
    cStringTable* table = cStringTable::sharedClass();
    if (v < 1) return table->getText("s1714").str();
    static const char* const kKeys[3] = {"s1713", "s1712", "s1711"};
    static const int kWrap[3] = {60, 24, 31};
    std::string result;
    for (int unit = 0; unit < 3; ++unit) {
        long long part;
        // Units below the top one wrap and carry. 93784 seconds are 1563 minutes: 3 minutes remain
        // and carry 26 hours, then 2 hours remain and carry 1 day. With the hour as top unit the
        // result stops at 26 hours and 3 minutes.
        if (unit < static_cast<int>(top)) {
            part = v % kWrap[unit];
            v = unit < 2 ? v / kWrap[unit] : 0;
        } else if (unit == static_cast<int>(top)) {
            part = static_cast<int32_t>(v);
            v = 0;
        } else {
            part = 0;
            v = 0;
        }
        if (part > 0) {
            std::string piece;
            // A table text that does not take exactly one int leaves the piece empty, and that
            // unit is then missing from the result.
            SafeFormat::format(piece, table->getText(kKeys[unit]).c_str(), "i", static_cast<int>(part));
            // The loop runs from minutes upwards, so inserting at the front puts the largest unit
            // first.
            if (!piece.empty()) result.insert(0, piece);
        }
        if (v <= 0) break;
    }
    return result;
}

std::string STRINGUTIL::GetLeftTimeStr(long long seconds) {
    std::string text = cStringTable::sharedClass()->getText("gs1610").str();
    replace(text, "##TIME##", GetTimeSpanStr(seconds, TIMESHOW_DAY).c_str());
    return text;
}

// --- FILEREADFUNC ---

int FILEREADFUNC::ParseTok(char** fields, char* s, int len, int capacity) {
    if (!fields || !s || capacity < 1) return 0;
    // The limit counts the NUL, hence the loop's limit - 1. With len at zero or below no comma is
    // split, and the whole string is the one field.
    const int limit = static_cast<int>(std::min<size_t>(std::strlen(s) + 1, len > 0 ? static_cast<size_t>(len) : 0));
    int count = 0;
    fields[count++] = s;
    // Capacity ends the splitting early: "a,b,c" with room for two gives "a" and "b,c". The fields
    // point into s, so they last only as long as that buffer.
    for (int i = 0; i < limit - 1 && count < capacity; ++i) {
        if (s[i] != ',') continue;
        s[i] = '\0';
        fields[count++] = s + i + 1;
    }
    return count;
}

// --- SCRIPTPARSINGUTIL ---

void SCRIPTPARSINGUTIL::getTextParsingData(std::string s, std::map<std::string, std::string>& out) {
    out.clear();
    STRINGUTIL::removeAllChar(s, '\n');
    for (const std::string& piece : STRINGUTIL::Split(s, ",")) {
        std::vector<std::string> kv = STRINGUTIL::Split(piece, ":");
        // A piece must hold exactly one colon; "a:b:c" and an empty piece are skipped.
        if (kv.size() != 2) continue;
        STRINGUTIL::trim(kv[0], " ");
        STRINGUTIL::trim(kv[1], " ");
        out.emplace(kv[0], kv[1]);  // a key already present keeps its first value
    }
}

namespace {
bool equalsNoCase(const std::string& a, const char* b) {
    // Only a is folded to lower case, so b has to be given in lower case.
    const size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    return true;
}
}  // namespace

std::deque<std::string> SCRIPTPARSINGUTIL::scriptParser(std::string s, bool pad, const char* delims,
                                                        const char* trimChars) {
    std::deque<std::string> tokens;
    if (!delims || !trimChars || s.empty()) return tokens;
    const char* set = delims;
    bool afterText = false;
    size_t i = 0;
    // strchr also matches the closing NUL of the set, so the skip below excludes a NUL byte in s,
    // which would otherwise count as a delimiter.
    while (i < s.size()) {
        while (i < s.size() && std::strchr(set, s[i]) && s[i] != '\0') ++i;
        if (i >= s.size()) break;
        size_t end = s.find_first_of(set, i);
        if (end == std::string::npos) end = s.size();
        std::string token = s.substr(i, end - i);
        // A value after "text" keeps its spaces. Other tokens are trimmed after the cut, so one
        // made of trim characters alone stays in the list as an empty token.
        if (!afterText) STRINGUTIL::trim(token, trimChars);
        afterText = equalsNoCase(token, "text");
        // From "text=Hi, you" come "text" and "Hi, you": after the key only a line feed ends the
        // token, so commas and brackets stay in the value.
        set = afterText ? "\n" : delims;
        if (pad && token == "0") {
            // At least one empty token is added: with 5 tokens held, 3 bring the list to 8, and
            // with 4 held a whole row of 4 is added. The "0" itself is not stored.
            const size_t add = 4 - tokens.size() % 4;
            for (size_t k = 0; k < add; ++k) tokens.emplace_back();
        } else {
            tokens.push_back(token);
        }
        // This steps over the delimiter that ended the token and may pass the end of s by one,
        // which the loop condition allows for.
        i = end + 1;
    }
    return tokens;
}

// --- free functions ---

std::string trim(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return s;
    const size_t last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

std::wstring wtrim(const std::wstring& s) {
    const size_t first = s.find_first_not_of(L' ');
    if (first == std::wstring::npos) return s;
    const size_t last = s.find_last_not_of(L' ');
    return s.substr(first, last - first + 1);
}

void StringSplit(const std::string& s, const std::string& delims, std::vector<std::string>& out) {
    // Runs of delimiters count as one, so ",a,,b" adds just "a" and "b", unlike STRINGUTIL::Split,
    // which keeps the empty pieces.
    size_t start = s.find_first_not_of(delims);
    while (start != std::string::npos) {
        size_t end = s.find_first_of(delims, start);
        out.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = s.find_first_not_of(delims, end);
    }
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
}

int substr(const char* s, int start, int n, char* out, int capacity) {
    if (!s || !out || capacity < 1) return 0;
    const size_t len = std::strlen(s);
    // Clamping the start first keeps len - from from wrapping below zero. For "abcdef", start 1
    // and n 5 with capacity 4 copy "bcd": the last byte is kept for the NUL.
    const size_t from = start < 0 ? 0 : std::min(static_cast<size_t>(start), len);
    size_t count = n < 0 ? 0 : std::min(static_cast<size_t>(n), len - from);
    count = std::min(count, static_cast<size_t>(capacity - 1));
    std::memcpy(out, s + from, count);
    out[count] = '\0';
    return static_cast<int>(count);
}

bool CheckNickNameFillter(const std::string& name) {
    return name.find_first_of("%&|`'\"\\/,~") == std::string::npos;
}

bool IsHangul(short) { return false; }

bool IsUHCCode(char leadByte, char trailByte) {
    // char may be signed, so both bytes become unsigned before the range tests; 0xB0 would
    // otherwise compare as negative.
    const unsigned lead = static_cast<unsigned char>(leadByte);
    const unsigned trail = static_cast<unsigned char>(trailByte);
    const bool letter = (trail >= 'A' && trail <= 'Z') || (trail >= 'a' && trail <= 'z');
    if (lead <= 0x80) return false;
    // Lead 0xA4 is accepted with trails that its neighbours are refused: 0xA4 0xA1 passes, while
    // 0xA5 0xA1 matches no rule.
    if (lead == 0xA4 && trail >= 0xA1 && trail <= 0xFE) return true;
    if (lead >= 0x81 && lead <= 0xA0 && (letter || (trail >= 0x81 && trail <= 0xFE))) return true;
    if (lead >= 0xA1 && lead <= 0xC5 && (letter || (trail >= 0x81 && trail <= 0xA0))) return true;
    if (lead == 0xC6 && trail >= 0x41 && trail <= 0x52) return true;
    if (lead >= 0xB0 && lead <= 0xC8 && trail >= 0xA1 && trail <= 0xFE) return true;
    return false;
}

namespace {
const char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int base64Digit(char c) {
    // strchr would find the NUL at the end of the alphabet and give digit 64, so a NUL byte is
    // ruled out first.
    const char* p = c ? std::strchr(kBase64Alphabet, c) : nullptr;
    return p ? static_cast<int>(p - kBase64Alphabet) : -1;
}

unsigned char reverseBits(unsigned char value, int bits) {
    unsigned char out = 0;
    for (int b = 0; b < bits; ++b)
        if (value & (1u << b)) out |= static_cast<unsigned char>(1u << (bits - 1 - b));
    return out;
}

// The variant reads the bits the other way round from the standard coding (mbed TLS's, through
// the render library): with each byte's bits reversed, the standard coding gives the variant's
// digits with their six bits reversed, and its padding is dropped. False for a character
// outside the alphabet.
bool flipDigits(std::string& text) {
    for (char& c : text) {
        const int digit = base64Digit(c);
        if (digit < 0) return false;
        // Reversing twice restores a digit, so encoding and decoding share this step. A failure
        // leaves the text partly changed, which is why both callers pass a local copy.
        c = kBase64Alphabet[reverseBits(static_cast<unsigned char>(digit), 6)];
    }
    return true;
}
}  // namespace

bool base64encoding(const char* data, int n, std::string& out) {
    if (!data || n < 1) return false;
    std::string bytes(data, static_cast<size_t>(n));
    // For the single byte 0x01 the reversed byte is 0x80, whose standard coding is "gA=="; without
    // padding and with its digits flipped it becomes "BA".
    for (char& c : bytes) c = static_cast<char>(reverseBits(static_cast<unsigned char>(c), 8));
    std::string text;
    if (!ZqBase64::Encode(bytes.data(), bytes.size(), text)) return false;
    while (!text.empty() && text.back() == '=') text.pop_back();
    // The padding has to be gone by now, since "=" is not in the alphabet and would make the flip
    // fail.
    if (!flipDigits(text)) return false;
    out.swap(text);
    return true;
}

bool base64decoding(const char* s, int n, std::vector<char>& out) {
    // One character left over after groups of four carries only six bits, too few for a byte.
    if (!s || n < 1 || n % 4 == 1) return false;
    std::string text(s, static_cast<size_t>(n));
    if (!flipDigits(text)) return false;
    // Restores the padding the standard decoder is given: two characters get "==", three get "=",
    // and a full group gets none.
    text.append((4 - text.size() % 4) % 4, '=');
    std::vector<unsigned char> bytes;
    if (!ZqBase64::Decode(text.data(), text.size(), bytes)) return false;
    std::vector<char> decoded(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) decoded[i] = static_cast<char>(reverseBits(bytes[i], 8));
    out.swap(decoded);
    return true;
}

long long getFileSize(const char* path) {
    if (!path) return -1;
    FILE* f = std::fopen(path, "rb");
    if (!f) return -1;
    // The size stays -1 when the seek fails, so a caller has one value to test for every failure.
    long long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = static_cast<long long>(std::ftell(f));
    std::fclose(f);
    return size;
}

void FilePrintf(const char*, const char* text) {
    if (!text) return;
    const std::string path = ZqFileUtils::GetWritablePath() + "Output.txt";
    FILE* f = std::fopen(path.c_str(), "a+");
    if (!f) {
        engine::logError("FilePrintf: cannot open %s", path.c_str());
        return;
    }
    // The text is written as it is, so percent signs have no meaning here, and no line feed is
    // added.
    std::fputs(text, f);
    std::fclose(f);
}

std::deque<std::string> SCRIPTPARSINGUTIL::scriptLineTokens(const std::string& text, bool pad) {
    // The added line feed ends the last line, so a "text" value there stops in the same way as on
    // earlier lines.
    return scriptParser(text + "\n", pad, "()=,\n<>", " \t\n\v");
}
