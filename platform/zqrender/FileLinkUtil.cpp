/*
 * Takes link texts and file paths apart and joins the pieces into the linked file's path. Each
 * parser clears its old results before it looks at the input, so one object can be reused. combine
 * reads only parts stored by CPathParser, so both paths must go through its Parse first.
 */
#include "zqrender/FileLinkUtil.h"

#include <cctype>
#include <cstring>

namespace {
bool startsWithNoCase(const char* text, const char* prefix) {
    for (; *prefix; ++prefix, ++text)
        if (!*text || std::tolower(uint8_t(*text)) != std::tolower(uint8_t(*prefix))) return false;
    return true;
}

// Compares whole segments between slashes: "a/../b" climbs, "a..b/c" does not.
bool climbs(const std::string& path) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}
}  // namespace

bool FileLinkUtil::CMetaParser::Parse(const char* scriptText) {
    m_value.clear();
    if (!scriptText || !startsWithNoCase(scriptText, "<link>")) return false;
    const char* rest = scriptText + 6;
    size_t n = strnlen(rest, kMaxNameBytes + 1);
    // The length test must come first: once it passes, rest is known to end within 63 bytes, which
    // bounds the strpbrk scan. An empty suffix is accepted.
    if (n > kMaxNameBytes || std::strpbrk(rest, "/\\")) return false;  // a suffix, not a path
    m_value.assign(rest, n);
    return true;
}

bool FileLinkUtil::CUrlParser::Parse(const char* text) {
    m_path.clear();
    m_name.clear();
    m_multiScene = false;
    if (!text || std::strncmp(text, "zqspr:", 6) != 0) return false;
    // The cap is 255 + 63 + 16 = 334 bytes; the longest accepted address after the scheme takes
    // 255 + 8 ("?mscene=") + 63 = 326.
    std::string rest(text + 6, strnlen(text + 6, kMaxPathBytes + kMaxNameBytes + 16));
    while (!rest.empty() && (rest.back() == '\n' || rest.back() == '\r' || rest.back() == ' ')) rest.pop_back();
    size_t q = rest.find('?');
    if (q == std::string::npos || q == 0 || q > kMaxPathBytes) return false;
    std::string query = rest.substr(q + 1);
    if (query.compare(0, 6, "scene=") == 0) {
        m_name = query.substr(6);
    } else if (query.compare(0, 7, "mscene=") == 0) {
        m_name = query.substr(7);
        m_multiScene = true;
    } else {
        return false;
    }
    if (m_name.empty() || m_name.size() > kMaxNameBytes) return false;
    m_path = rest.substr(0, q);
    // Path and name are already stored here, so callers must go by the return value.
    return !climbs(m_path);
}

bool FileLinkUtil::CPathParser::Parse(const char* path) {
    m_first.clear();
    m_second.clear();
    m_rooted = false;
    if (!path || !*path) return false;
    std::string p(path, strnlen(path, kMaxPathBytes + 1));
    if (p.size() > kMaxPathBytes) return false;
    for (char& c : p)
        if (c == '\\') c = '/';
    // Tested after the backslashes are turned, so a leading backslash also counts as rooted.
    m_rooted = p[0] == '/';
    size_t slash = p.find_last_of('/');
    if (slash == std::string::npos) {
        m_second = p;
    } else {
        // "ui/btn.zqspr" splits into "ui/" and "btn.zqspr"; "ui/" leaves the second part empty,
        // which combine refuses.
        m_first = p.substr(0, slash + 1);
        m_second = p.substr(slash + 1);
    }
    return true;
}

void FileLinkUtil::CPathParser::InsertIntoSecond(const std::string& text) {
    // The last dot counts: "a.b.zqspr" with "_en" becomes "a.b_en.zqspr".
    size_t dot = m_second.find_last_of('.');
    if (dot == std::string::npos) m_second += text;
    else m_second.insert(dot, text);
}

bool FileLinkUtil::combine(const CPathParser& base, const CPathParser& url, std::string* out, char separator) {
    if (!out) return false;
    std::string result;
    if (url.IsRooted()) {
        // A rooted first part holds at least "/", so substr(1) is valid.
        result = url.GetFirst().substr(1) + url.GetSecond();
    } else {
        // The base's own file name is left out: "ui/main.zqspr" and "common/btn.zqspr" give
        // "ui/common/btn.zqspr".
        result = base.GetFirst() + url.GetFirst() + url.GetSecond();
    }
    if (separator != '/')
        for (char& c : result)
            if (c == '/') c = separator;
    // On refusal out keeps its old value.
    if (url.GetSecond().empty() || result.empty() || result.size() > kMaxPathBytes || climbs(result)) return false;
    *out = result;
    return true;
}
