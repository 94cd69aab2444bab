#pragma once
// Stateless operations on byte strings: placeholder replacement ("##NAME##"), printf into a
// string, trimming, splitting, the option-script tokenizer, time-span texts, the nickname
// check, the Korean double-byte test, the little-endian base64 variant and two file helpers.
// Nothing here interprets UTF-8.
#include <cstdarg>
#include <deque>
#include <map>
#include <string>
#include <vector>

class STRINGUTIL {
public:
    // The largest unit of a time-span text, which shows its whole count instead of wrapping.
    enum eTIMESHOW_SKIP_OVER { TIMESHOW_MINUTE = 0, TIMESHOW_HOUR = 1, TIMESHOW_DAY = 2 };

    // --- placeholders ---
    // Every key becomes text; the search goes on after each inserted text, so a text holding
    // the key is not replaced again. Nothing for a null or empty key or a null text.
    static void replace(std::string& s, const char* key, const char* text);
    // A name from a table that becomes part of a path: a plain file name, with no folder part
    // and no parent step.
    static bool isBareFileName(const std::string& name);
    static void replace(std::string& s, const char* key, int v);
    static void replace(std::string& s, const char* key, long long v);
    static void replace(std::string& s, const char* key, float v, int digits);
    static void replacef(std::string& s, const char* key, const char* fmt, ...)
        __attribute__((format(printf, 3, 4)));

    // --- formatting (any length) ---
    static void stringToPrintf(std::string& s, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    static void stringToPrintV(std::string& s, const char* fmt, va_list args);

    // --- trimming and case ---
    static void rtrim(std::string& s, const char* chars);
    static void ltrim(std::string& s, const char* chars);
    static void trim(std::string& s, const char* chars);
    static void removeAllChar(std::string& s, char c);
    static bool IsNumber(const std::string& s);
    static void make_upper(std::string& s);
    static void make_lower(std::string& s);
    static std::string ConvertString(const char* p);

    // --- splitting (empty pieces kept; delim must not be empty) ---
    static std::vector<std::string> Split(const std::string& s, const std::string& delim);
    static std::vector<std::string> Split(std::string s, std::vector<std::string>& delims, bool keep);

    // --- time spans (unit texts "s1711" days … "s1713" minutes are printf formats of one int) ---
    static std::string GetTimeSpanStr(long long seconds, eTIMESHOW_SKIP_OVER top);
    static std::string GetLeftTimeStr(long long seconds);
};

class FILEREADFUNC {
public:
    // Splits s in place at the commas among its first len - 1 bytes (never past its NUL): each
    // comma becomes a NUL and a field starts after it. At most capacity fields are stored (the
    // last keeps any further commas); returns how many were.
    static int ParseTok(char** fields, char* s, int len, int capacity);
};

class SCRIPTPARSINGUTIL {
public:
    // "key:value,key:value" (line feeds ignored) into out; the first value of a key stays.
    static void getTextParsingData(std::string s, std::map<std::string, std::string>& out);
    // Tokens between delimiter bytes (empty ones dropped), trimmed of trimChars. After a token
    // "text" (any case) the next token runs to the end of its line, untrimmed. With pad a token
    // "0" becomes empty tokens up to the next multiple of four.
    static std::deque<std::string> scriptParser(std::string s, bool pad, const char* delims, const char* trimChars);
    // scriptParser of a script text line (a line feed is added at its end) with the script
    // delimiters "()=,", line feed, "<" and ">", trimmed of spaces, tabs, line feeds and vertical tabs.
    static std::deque<std::string> scriptLineTokens(const std::string& text, bool pad);
};

// Without leading and trailing spaces; a string of spaces only comes back unchanged.
std::string trim(const std::string& s);
std::wstring wtrim(const std::wstring& s);
// Appends the non-empty tokens between any of the delimiter characters.
void StringSplit(const std::string& s, const std::string& delims, std::vector<std::string>& out);
// Every from becomes to, searching on after each inserted text; nothing for an empty from.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to);
// Copies up to n bytes of s from start (clamped into s) into out of capacity bytes, NUL
// ended; returns the count copied (0 for a null s or out or no room).
int substr(const char* s, int start, int n, char* out, int capacity);
// No character of %&|`'"\/,~ in the name.
bool CheckNickNameFillter(const std::string& name);
bool IsHangul(short c);
bool IsUHCCode(char lead, char trail);
// The base64 variant: three bytes as a little-endian 24-bit number, six-bit digits least
// significant first, no padding. False for n < 1 (and, decoding, n mod 4 == 1 or a character
// outside the alphabet); out is replaced only on success.
bool base64encoding(const char* data, int n, std::string& out);
bool base64decoding(const char* s, int n, std::vector<char>& out);
// Size in bytes, -1 when the file cannot be opened.
long long getFileSize(const char* path);
// Appends text to "Output.txt" in the writable data folder.
void FilePrintf(const char* ignored, const char* text);
