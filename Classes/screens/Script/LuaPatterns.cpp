#include "screens/Script/LuaPatterns.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "screens/Script/LuaSandbox.h"
#include "engine/Log.h"

// Lua raises its errors with longjmp: every frame below a call that may raise (the matcher,
// the replacement functions a gsub calls, the budget) holds only trivially destructible data.

namespace luapattern {

namespace {

constexpr char kEscape = '%';
constexpr const char* kSpecials = "^$*+?.([%-";
constexpr int kMaxCaptures = LUA_MAXCAPTURES;
constexpr std::ptrdiff_t kCapUnfinished = -1;
constexpr std::ptrdiff_t kCapPosition = -2;
// Steps are charged to the budget in batches of this many.
constexpr long long kChargeBatch = 64;

struct Capture {
    const char* init;
    std::ptrdiff_t len;
};

struct MatchState {
    lua_State* L;
    const char* srcInit;
    const char* srcEnd;
    int level;  // captures open or closed so far
    int depth;  // nested match calls
    long long pending;  // steps not yet charged
    Capture capture[kMaxCaptures];
};

inline int uchar(char c) { return static_cast<unsigned char>(c); }

void flush(MatchState* ms) {
    if (ms->pending == 0) return;
    const long long steps = ms->pending;
    ms->pending = 0;
    luasandbox::chargeInstructions(ms->L, steps);
}

inline void step(MatchState* ms, long long n = 1) {
    ms->pending += n;
    if (ms->pending >= kChargeBatch) flush(ms);
}

void init(MatchState* ms, lua_State* L, const char* s, std::size_t length) {
    ms->L = L;
    ms->srcInit = s;
    ms->srcEnd = s + length;
    ms->level = 0;
    ms->depth = 0;
    ms->pending = 0;
}

// One attempt at a subject position starts with no captures.
void restart(MatchState* ms) {
    ms->level = 0;
    ms->depth = 0;
}

// The end of the single-character class at p (an escape, a set or one character).
const char* classEnd(MatchState* ms, const char* p) {
    switch (*p++) {
        case kEscape:
            if (*p == '\0') luaL_error(ms->L, "malformed pattern (ends with '%%')");
            return p + 1;
        case '[':
            if (*p == '^') ++p;
            // The first character of a set is always a member, even ']'.
            do {
                if (*p == '\0') luaL_error(ms->L, "malformed pattern (missing ']')");
                if (*(p++) == kEscape && *p != '\0') ++p;
            } while (*p != ']');
            return p + 1;
        default:
            return p;
    }
}

bool classMatches(int c, int cl) {
    bool result;
    switch (std::tolower(cl)) {
        case 'a': result = std::isalpha(c) != 0; break;
        case 'c': result = std::iscntrl(c) != 0; break;
        case 'd': result = std::isdigit(c) != 0; break;
        case 'l': result = std::islower(c) != 0; break;
        case 'p': result = std::ispunct(c) != 0; break;
        case 's': result = std::isspace(c) != 0; break;
        case 'u': result = std::isupper(c) != 0; break;
        case 'w': result = std::isalnum(c) != 0; break;
        case 'x': result = std::isxdigit(c) != 0; break;
        case 'z': result = c == 0; break;
        default: return cl == c;  // an escaped non-letter stands for itself
    }
    return std::isupper(cl) ? !result : result;
}

// p is the set's '[', last its closing ']'.
bool setMatches(int c, const char* p, const char* last) {
    bool member = true;
    if (*(p + 1) == '^') {
        member = false;
        ++p;
    }
    while (++p < last) {
        if (*p == kEscape) {
            ++p;
            if (classMatches(c, uchar(*p))) return member;
        } else if (*(p + 1) == '-' && p + 2 < last) {
            p += 2;
            if (uchar(*(p - 2)) <= c && c <= uchar(*p)) return member;
        } else if (uchar(*p) == c) {
            return member;
        }
    }
    return !member;
}

// Whether the subject byte at s (none at the end) is of the class p..ep.
bool singleMatch(MatchState* ms, const char* s, const char* p, const char* ep) {
    step(ms);
    if (s >= ms->srcEnd) return false;
    const int c = uchar(*s);
    switch (*p) {
        case '.': return true;
        case kEscape: return classMatches(c, uchar(*(p + 1)));
        case '[': return setMatches(c, p, ep - 1);
        default: return uchar(*p) == c;
    }
}

const char* match(MatchState* ms, const char* s, const char* p);

const char* matchBalance(MatchState* ms, const char* s, const char* p) {
    if (*p == '\0' || *(p + 1) == '\0') luaL_error(ms->L, "unbalanced pattern");
    if (s >= ms->srcEnd || *s != *p) return nullptr;
    const char open = *p;
    const char close = *(p + 1);
    int depth = 1;
    while (++s < ms->srcEnd) {
        step(ms);
        if (*s == close) {
            if (--depth == 0) return s + 1;
        } else if (*s == open) {
            ++depth;
        }
    }
    return nullptr;
}

const char* maxExpand(MatchState* ms, const char* s, const char* p, const char* ep) {
    std::ptrdiff_t count = 0;
    while (singleMatch(ms, s + count, p, ep)) ++count;
    // The longest run first, then one shorter each time.
    for (; count >= 0; --count) {
        if (const char* res = match(ms, s + count, ep + 1)) return res;
    }
    return nullptr;
}

const char* minExpand(MatchState* ms, const char* s, const char* p, const char* ep) {
    for (;;) {
        if (const char* res = match(ms, s, ep + 1)) return res;
        if (!singleMatch(ms, s, p, ep)) return nullptr;
        ++s;
    }
}

const char* startCapture(MatchState* ms, const char* s, const char* p, std::ptrdiff_t what) {
    const int level = ms->level;
    if (level >= kMaxCaptures) luaL_error(ms->L, "too many captures");
    ms->capture[level].init = s;
    ms->capture[level].len = what;
    ms->level = level + 1;
    const char* res = match(ms, s, p);
    if (!res) --ms->level;
    return res;
}

int captureToClose(MatchState* ms) {
    for (int level = ms->level - 1; level >= 0; --level)
        if (ms->capture[level].len == kCapUnfinished) return level;
    return luaL_error(ms->L, "invalid pattern capture");
}

const char* endCapture(MatchState* ms, const char* s, const char* p) {
    const int open = captureToClose(ms);
    ms->capture[open].len = s - ms->capture[open].init;
    const char* res = match(ms, s, p);
    if (!res) ms->capture[open].len = kCapUnfinished;
    return res;
}

int checkCapture(MatchState* ms, int digit) {
    const int index = digit - '1';
    if (index < 0 || index >= ms->level || ms->capture[index].len == kCapUnfinished)
        return luaL_error(ms->L, "invalid capture index");
    return index;
}

// A back-reference: the text of a closed capture again (a position capture never matches).
const char* matchCapture(MatchState* ms, const char* s, int digit) {
    const int index = checkCapture(ms, digit);
    const std::size_t len = static_cast<std::size_t>(ms->capture[index].len);
    if (static_cast<std::size_t>(ms->srcEnd - s) < len) return nullptr;
    const char* text = ms->capture[index].init;
    for (std::size_t i = 0; i < len; ++i) {
        step(ms);
        if (text[i] != s[i]) return nullptr;
    }
    return s + len;
}

// Matches the pattern from p (ending at its first zero byte) at s; the end of the match or null.
const char* matchItems(MatchState* ms, const char* s, const char* p) {
    for (;;) {
        step(ms);
        switch (*p) {
            case '(':
                if (*(p + 1) == ')') return startCapture(ms, s, p + 2, kCapPosition);
                return startCapture(ms, s, p + 1, kCapUnfinished);
            case ')':
                return endCapture(ms, s, p + 1);
            case '\0':
                return s;
            case '$':
                if (*(p + 1) == '\0') return s == ms->srcEnd ? s : nullptr;
                break;  // a '$' inside the pattern is an ordinary character
            case kEscape:
                if (*(p + 1) == 'b') {
                    s = matchBalance(ms, s, p + 2);
                    if (!s) return nullptr;
                    p += 4;
                    continue;
                }
                if (*(p + 1) == 'f') {
                    p += 2;
                    if (*p != '[') luaL_error(ms->L, "missing '[' after '%%f' in pattern");
                    const char* ep = classEnd(ms, p);
                    const int previous = s == ms->srcInit ? 0 : uchar(*(s - 1));
                    const int current = s < ms->srcEnd ? uchar(*s) : 0;
                    if (setMatches(previous, p, ep - 1) || !setMatches(current, p, ep - 1)) return nullptr;
                    p = ep;
                    continue;
                }
                if (std::isdigit(uchar(*(p + 1)))) {
                    s = matchCapture(ms, s, uchar(*(p + 1)));
                    if (!s) return nullptr;
                    p += 2;
                    continue;
                }
                break;  // a class escape
            default:
                break;
        }
        // One single-character class, maybe with a quantifier.
        const char* ep = classEnd(ms, p);
        const bool matched = singleMatch(ms, s, p, ep);
        switch (*ep) {
            case '?':
                if (matched) {
                    if (const char* res = match(ms, s + 1, ep + 1)) return res;
                }
                p = ep + 1;
                continue;
            case '*':
                return maxExpand(ms, s, p, ep);
            case '+':
                return matched ? maxExpand(ms, s + 1, p, ep) : nullptr;
            case '-':
                return minExpand(ms, s, p, ep);
            default:
                if (!matched) return nullptr;
                ++s;
                p = ep;
                continue;
        }
    }
}

const char* match(MatchState* ms, const char* s, const char* p) {
    if (++ms->depth > kMaxMatchDepth) luaL_error(ms->L, "pattern too complex");
    const char* res = matchItems(ms, s, p);
    --ms->depth;
    return res;
}

// Capture i of the match s..e: its text, its position, or the whole match when the pattern
// has no captures and i is 0.
void pushOneCapture(MatchState* ms, int i, const char* s, const char* e) {
    if (i >= ms->level) {
        if (i != 0) luaL_error(ms->L, "invalid capture index");
        lua_pushlstring(ms->L, s, static_cast<std::size_t>(e - s));
        return;
    }
    const std::ptrdiff_t len = ms->capture[i].len;
    if (len == kCapUnfinished) luaL_error(ms->L, "unfinished capture");
    if (len == kCapPosition)
        lua_pushinteger(ms->L, ms->capture[i].init - ms->srcInit + 1);
    else
        lua_pushlstring(ms->L, ms->capture[i].init, static_cast<std::size_t>(len));
}

// Every capture, or the whole match (when s is given) for a pattern without captures.
int pushCaptures(MatchState* ms, const char* s, const char* e) {
    const int count = (ms->level == 0 && s) ? 1 : ms->level;
    luaL_checkstack(ms->L, count, "too many captures");
    for (int i = 0; i < count; ++i) pushOneCapture(ms, i, s, e);
    return count;
}

// A plain search with the C library's memchr and memcmp, charged in proportion to the bytes
// searched: the start positions memchr passed over, and the needle's length for each candidate
// memcmp compares. memchr scans at most one window before its bytes are charged, so a search
// past the budget stops within one window of it.
constexpr std::size_t kPlainWindow = 16 * 1024;

const char* plainFind(MatchState* ms, const char* s, std::size_t ls, const char* p, std::size_t lp) {
    if (lp == 0) return s;
    if (lp > ls) return nullptr;
    const char* at = s;
    const char* const last = s + (ls - lp);  // the last start position
    const unsigned char first = static_cast<unsigned char>(*p);
    while (at <= last) {
        const std::size_t window = std::min(kPlainWindow, static_cast<std::size_t>(last - at) + 1);
        const void* found = std::memchr(at, first, window);
        if (!found) {
            step(ms, static_cast<long long>(window));
            at += window;
            continue;
        }
        const char* candidate = static_cast<const char*>(found);
        step(ms, static_cast<long long>(candidate - at) + static_cast<long long>(lp));
        if (std::memcmp(candidate + 1, p + 1, lp - 1) == 0) return candidate;
        at = candidate + 1;
    }
    return nullptr;
}

// A relative string position: negative counts back from the end; before the start is 0.
std::ptrdiff_t relativePosition(lua_Integer pos, std::size_t len) {
    if (pos < 0) pos += static_cast<lua_Integer>(len) + 1;
    return pos >= 0 ? static_cast<std::ptrdiff_t>(pos) : 0;
}

int findOrMatch(lua_State* L, bool find) {
    std::size_t ls = 0;
    std::size_t lp = 0;
    const char* s = luaL_checklstring(L, 1, &ls);
    const char* p = luaL_checklstring(L, 2, &lp);
    std::ptrdiff_t start = relativePosition(luaL_optinteger(L, 3, 1), ls) - 1;
    if (start < 0)
        start = 0;
    else if (static_cast<std::size_t>(start) > ls)
        start = static_cast<std::ptrdiff_t>(ls);
    MatchState ms;
    init(&ms, L, s, ls);
    if (find && (lua_toboolean(L, 4) || std::strpbrk(p, kSpecials) == nullptr)) {
        const char* at = plainFind(&ms, s + start, ls - static_cast<std::size_t>(start), p, lp);
        flush(&ms);
        if (at) {
            lua_pushinteger(L, at - s + 1);
            lua_pushinteger(L, at - s + static_cast<std::ptrdiff_t>(lp));
            return 2;
        }
    } else {
        const bool anchor = *p == '^';
        if (anchor) ++p;
        const char* from = s + start;
        do {
            restart(&ms);
            if (const char* end = match(&ms, from, p)) {
                flush(&ms);
                if (find) {
                    lua_pushinteger(L, from - s + 1);
                    lua_pushinteger(L, end - s);
                    return pushCaptures(&ms, nullptr, nullptr) + 2;
                }
                return pushCaptures(&ms, from, end);
            }
        } while (from++ < ms.srcEnd && !anchor);
        flush(&ms);
    }
    lua_pushnil(L);
    return 1;
}

int strFind(lua_State* L) { return findOrMatch(L, true); }

int strMatch(lua_State* L) { return findOrMatch(L, false); }

// The iterator of gmatch: upvalues subject, pattern and the offset to go on from.
int gmatchNext(lua_State* L) {
    std::size_t ls = 0;
    const char* s = lua_tolstring(L, lua_upvalueindex(1), &ls);
    const char* p = lua_tostring(L, lua_upvalueindex(2));
    MatchState ms;
    init(&ms, L, s, ls);
    for (const char* from = s + static_cast<std::size_t>(lua_tointeger(L, lua_upvalueindex(3))); from <= ms.srcEnd;
         ++from) {
        restart(&ms);
        if (const char* end = match(&ms, from, p)) {
            flush(&ms);
            lua_Integer next = end - s;
            if (end == from) ++next;  // an empty match moves on by one
            lua_pushinteger(L, next);
            lua_replace(L, lua_upvalueindex(3));
            return pushCaptures(&ms, from, end);
        }
    }
    flush(&ms);
    return 0;
}

int strGmatch(lua_State* L) {
    luaL_checkstring(L, 1);
    luaL_checkstring(L, 2);
    lua_settop(L, 2);
    lua_pushinteger(L, 0);
    lua_pushcclosure(L, gmatchNext, 3);
    return 1;
}

// A replacement string: %0 the whole match, %1-%9 a capture, % before anything else that
// character (a trailing % adds a zero byte, the byte that ends every Lua string).
void addReplacementString(MatchState* ms, luaL_Buffer* b, const char* s, const char* e) {
    std::size_t length = 0;
    const char* text = lua_tolstring(ms->L, 3, &length);
    for (std::size_t i = 0; i < length; ++i) {
        step(ms);
        if (text[i] != kEscape) {
            luaL_addchar(b, text[i]);
            continue;
        }
        ++i;
        const char next = i < length ? text[i] : '\0';
        if (!std::isdigit(uchar(next))) {
            luaL_addchar(b, next);
        } else if (next == '0') {
            luaL_addlstring(b, s, static_cast<std::size_t>(e - s));
        } else {
            pushOneCapture(ms, next - '1', s, e);
            luaL_addvalue(b);
        }
    }
}

void addReplacement(MatchState* ms, luaL_Buffer* b, const char* s, const char* e) {
    lua_State* L = ms->L;
    switch (lua_type(L, 3)) {
        case LUA_TNUMBER:
        case LUA_TSTRING:
            addReplacementString(ms, b, s, e);
            return;
        case LUA_TFUNCTION: {
            flush(ms);
            lua_pushvalue(L, 3);
            const int count = pushCaptures(ms, s, e);
            lua_call(L, count, 1);
            break;
        }
        case LUA_TTABLE:
            pushOneCapture(ms, 0, s, e);
            lua_gettable(L, 3);
            break;
        default:
            break;
    }
    if (!lua_toboolean(L, -1)) {  // nil or false keeps the matched text
        lua_pop(L, 1);
        lua_pushlstring(L, s, static_cast<std::size_t>(e - s));
    } else if (!lua_isstring(L, -1)) {
        luaL_error(L, "invalid replacement value (a %s)", luaL_typename(L, -1));
    }
    luaL_addvalue(b);
}

int strGsub(lua_State* L) {
    std::size_t length = 0;
    const char* src = luaL_checklstring(L, 1, &length);
    const char* p = luaL_checkstring(L, 2);
    const int replacementType = lua_type(L, 3);
    const int most = luaL_optint(L, 4, static_cast<int>(length + 1));
    const bool anchor = *p == '^';
    if (anchor) ++p;
    luaL_argcheck(L,
                  replacementType == LUA_TNUMBER || replacementType == LUA_TSTRING ||
                      replacementType == LUA_TFUNCTION || replacementType == LUA_TTABLE,
                  3, "string/function/table expected");
    luaL_Buffer b;
    luaL_buffinit(L, &b);
    MatchState ms;
    init(&ms, L, src, length);
    int count = 0;
    while (count < most) {
        restart(&ms);
        const char* end = match(&ms, src, p);
        if (end) {
            ++count;
            addReplacement(&ms, &b, src, end);
        }
        if (end && end > src) {
            src = end;
        } else if (src < ms.srcEnd) {
            step(&ms);
            luaL_addchar(&b, *src++);
        } else {
            break;
        }
        if (anchor) break;
    }
    flush(&ms);
    luaL_addlstring(&b, src, static_cast<std::size_t>(ms.srcEnd - src));
    luaL_pushresult(&b);
    lua_pushinteger(L, count);
    return 2;
}

}  // namespace

bool install(lua_State* L, int stringTable) {
    if (!luasandbox::isSandboxState(L)) {
        engine::logError("script patterns: not installed in a state the sandbox did not make");
        return false;
    }
    lua_pushcfunction(L, strFind);
    lua_setfield(L, stringTable, "find");
    lua_pushcfunction(L, strMatch);
    lua_setfield(L, stringTable, "match");
    lua_pushcfunction(L, strGmatch);
    lua_setfield(L, stringTable, "gmatch");
    lua_getfield(L, stringTable, "gfind");
    const bool hasOldName = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (hasOldName) {
        lua_pushcfunction(L, strGmatch);
        lua_setfield(L, stringTable, "gfind");
    }
    lua_pushcfunction(L, strGsub);
    lua_setfield(L, stringTable, "gsub");
    return true;
}

}  // namespace luapattern
