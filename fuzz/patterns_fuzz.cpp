// Runs one call of string.find, match, gmatch or gsub in a sandbox state (luasandbox::newState,
// whose pattern functions are the sandbox's own matcher) and in a state of the stock Lua library
// with its own string library, and stops on any difference of their results or error texts.
// Not compared: a call the sandbox stops for its instruction budget, and one its depth guard
// refuses as "pattern too complex" (the stock matcher has neither).
//
// Input:
//   byte 0: bits 0-1 the function (0 find, 1 match, 2 gmatch, 3 gsub); bit 2: init is passed;
//           bit 3: find's plain flag is passed (bit 6 its value), gsub's most count is passed;
//           bits 4-5: gsub's replacement (0 the replacement bytes, 1 the table R, 2 the
//           function F, 3 the number byte 2 / 4)
//   byte 1: init (signed); byte 2: the most count (signed)
//   byte 3: the pattern's length; byte 4: the replacement's length
//   then the pattern, the replacement and, to the end, the subject (missing bytes: none).
// Each result is shown with its type, a string with its length and bytes; a gmatch shows every
// round of its iterator.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "engine/Log.h"
#include "screens/Script/LuaSandbox.h"

namespace {

// Low enough that a backtracking pattern ends quickly in the sandbox; the stock state then runs
// only calls that the sandbox finished, whose work is about what the sandbox charged.
constexpr long long kBudget = 200000;
// gmatch rounds shown at most (a subject gives at most its length + 1 rounds).
constexpr int kMaxRounds = 5000;

// The table and function replacements of gsub, the same in both states.
constexpr const char* kPrelude = R"lua(
R = {a = 'A', b = false, c = {}, ab = 'AB', ['%'] = '%%', [1] = 'one', [2] = 2.5, [3] = true}
function F(...)
  local n = select('#', ...)
  local a = ...
  if a == 'b' then return false end
  if a == 'c' then return {} end
  if a == 'd' then return 4.5 end
  if n > 1 then return n .. tostring(a) .. tostring(select(n, ...)) end
  return a
end
)lua";

struct Call {
    int function = 0;
    bool passInit = false;
    bool passPlain = false;
    bool plain = false;
    bool passMost = false;
    int replacement = 0;
    int init = 0;
    int most = 0;
    std::string pattern;
    std::string repl;
    std::string subject;
};

Call readCall(const uint8_t* data, size_t size) {
    Call call;
    auto byteAt = [&](size_t at) -> uint8_t { return at < size ? data[at] : 0; };
    const uint8_t flags = byteAt(0);
    call.function = flags & 3;
    call.passInit = (flags & 4) != 0;
    call.passPlain = call.function == 0 && (flags & 8) != 0;
    call.passMost = call.function == 3 && (flags & 8) != 0;
    call.plain = (flags & 64) != 0;
    call.replacement = (flags >> 4) & 3;
    call.init = static_cast<int8_t>(byteAt(1));
    call.most = static_cast<int8_t>(byteAt(2));
    size_t at = size < 5 ? size : 5;
    auto take = [&](size_t wanted) {
        const size_t n = wanted < size - at ? wanted : size - at;
        std::string out(reinterpret_cast<const char*>(data) + at, n);
        at += n;
        return out;
    };
    call.pattern = take(byteAt(3));
    call.repl = take(byteAt(4));
    call.subject = take(size - at);
    return call;
}

const char* const kNames[] = {"find", "match", "gmatch", "gsub"};

// Appends the values at stack indices from..top of L.
void show(lua_State* L, int from, std::string& out) {
    for (int i = from; i <= lua_gettop(L); ++i) {
        switch (lua_type(L, i)) {
            case LUA_TNUMBER: {
                char number[40];
                std::snprintf(number, sizeof number, "%.17g", lua_tonumber(L, i));
                out += "n:";
                out += number;
                break;
            }
            case LUA_TSTRING: {
                size_t length = 0;
                const char* text = lua_tolstring(L, i, &length);
                out += "s" + std::to_string(length) + ":";
                out.append(text, length);
                break;
            }
            case LUA_TBOOLEAN: out += lua_toboolean(L, i) ? "true" : "false"; break;
            case LUA_TNIL: out += "nil"; break;
            default: out += luaL_typename(L, i); break;
        }
        out += '|';
    }
}

void pushArguments(lua_State* L, const Call& call, int& count) {
    lua_pushlstring(L, call.subject.data(), call.subject.size());
    lua_pushlstring(L, call.pattern.data(), call.pattern.size());
    count = 2;
    if (call.function == 3) {
        switch (call.replacement) {
            case 0: lua_pushlstring(L, call.repl.data(), call.repl.size()); break;
            case 1: lua_getglobal(L, "R"); break;
            case 2: lua_getglobal(L, "F"); break;
            default: lua_pushnumber(L, call.most / 4.0); break;
        }
        ++count;
        if (call.passMost) {
            lua_pushinteger(L, call.most);
            ++count;
        }
        return;
    }
    if (call.passInit || call.passPlain) {
        lua_pushinteger(L, call.init);
        ++count;
    }
    if (call.passPlain) {
        lua_pushboolean(L, call.plain);
        ++count;
    }
}

constexpr const char* kTooComplex = "pattern too complex";

// Whether the error message on top of L is the depth guard's.
bool isTooComplex(lua_State* L) {
    size_t length = 0;
    const char* text = lua_tolstring(L, -1, &length);
    const size_t tail = std::strlen(kTooComplex);
    return text && length >= tail && std::memcmp(text + length - tail, kTooComplex, tail) == 0;
}

// The shown outcome of the call in L: its results, or "error:" and the message; tooComplex
// tells whether the error was the depth guard's.
std::string run(lua_State* L, const Call& call, bool& tooComplex) {
    std::string out;
    tooComplex = false;
    lua_settop(L, 0);
    lua_getglobal(L, "string");
    lua_getfield(L, 1, kNames[call.function]);
    int count = 0;
    pushArguments(L, call, count);
    if (lua_pcall(L, count, LUA_MULTRET, 0) != 0) {
        tooComplex = isTooComplex(L);
        out = "error:";
        show(L, 2, out);
        lua_settop(L, 0);
        return out;
    }
    if (call.function != 2) {
        show(L, 2, out);
        lua_settop(L, 0);
        return out;
    }
    // The iterator is at 2: call it until it gives nothing or fails.
    for (int round = 0; round < kMaxRounds; ++round) {
        lua_settop(L, 2);
        lua_pushvalue(L, 2);
        if (lua_pcall(L, 0, LUA_MULTRET, 0) != 0) {
            tooComplex = isTooComplex(L);
            out += "error:";
            show(L, 3, out);
            break;
        }
        if (lua_gettop(L) < 3 || lua_isnil(L, 3)) break;
        out += "round:";
        show(L, 3, out);
    }
    lua_settop(L, 0);
    return out;
}

// The stock state: the Lua library's base and string libraries only.
lua_State* newStockState() {
    lua_State* L = luaL_newstate();
    if (!L) return nullptr;
    lua_pushcfunction(L, luaopen_base);
    lua_pushstring(L, "");
    lua_call(L, 1, 0);
    lua_pushcfunction(L, luaopen_string);
    lua_pushstring(L, LUA_STRLIBNAME);
    lua_call(L, 1, 0);
    return L;
}

bool runPrelude(lua_State* L) {
    if (luaL_dostring(L, kPrelude) != 0) return false;
    lua_settop(L, 0);
    return true;
}

// Both states, fresh for each input (so that a run frees all it allocates, and the leak check
// finds nothing to scan for).
struct States {
    lua_State* sandbox = luasandbox::newState(nullptr);
    lua_State* stock = newStockState();
    States() = default;
    States(const States&) = delete;
    States& operator=(const States&) = delete;
    ~States() {
        luasandbox::closeState(sandbox);
        if (stock) lua_close(stock);
    }
    bool ready() { return sandbox && stock && runPrelude(sandbox) && runPrelude(stock); }
};

bool setUp() {
    engine::setLogSink([](engine::LogLevel, const std::string&) {});  // budget notes only
    luasandbox::setDefaultInstructionBudget(kBudget);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = setUp();
    (void)once;
    States states;
    if (!states.ready()) {
        std::fprintf(stderr, "patterns_fuzz: the states could not be made\n");
        std::abort();
    }
    const Call call = readCall(data, size);
    std::string ours;
    bool tooComplex = false;
    {
        luasandbox::ScriptEntry entry(states.sandbox);
        ours = run(states.sandbox, call, tooComplex);
        if (entry.exhausted()) return 0;
    }
    if (tooComplex) return 0;
    bool stockTooComplex = false;
    const std::string stock = run(states.stock, call, stockTooComplex);
    if (ours != stock) {
        std::fprintf(stderr, "patterns_fuzz: string.%s differs\n  sandbox: %s\n  stock:   %s\n", kNames[call.function],
                     ours.c_str(), stock.c_str());
        std::abort();
    }
    return 0;
}
