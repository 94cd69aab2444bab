// Runs generated scripts in the game's two sandboxed Lua states with their bindings loaded: the
// hook-script engine (CLua, with the tolua++ binding of the script classes and the data tables)
// and the script runtime (cLuaManager, with the "Vk" library of the tutorial and the guides).
// The input's bytes steer a small generator that writes one script: calls of the bound
// functions with numbers, strings, nil, booleans, tables and functions as arguments, protected
// and unprotected; deep recursion; coroutines that yield and resume; string and pattern work;
// nested tables with metatables; loops that run out of the instruction budget; strings that
// grow towards the memory cap; and raw text of the input compiled with loadstring. Each script
// must end as a script error or a success within its budget, in fresh states.
//
// Input: byte 0 picks the state (even: the runtime, odd: the hook engine); the rest feeds the
// generator until it runs out.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "engine/Log.h"
#include "screens/Script/CLua.h"
#include "screens/Script/LuaSandbox.h"
#include "screens/Script/cLuaManager.h"
#include "screens/Script/cLuaScript.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// A budget well below the game's, so that a runaway script ends quickly; the memory cap stays
// the states' own.
constexpr long long kBudget = 200000;
constexpr int kMaxStatements = 24;
constexpr int kMaxDepth = 3;

std::vector<std::string> g_runtimeNames;  // "Vk.NAME"
std::vector<std::string> g_hookNames;     // "Table.name" and global functions

// The functions of the tables (and the global functions) of a state, sorted, except the
// standard library's.
std::vector<std::string> boundNames(lua_State* L, const char* onlyTable) {
    static const char* const kStandard[] = {"_G", "coroutine", "string", "table", "math", "os", "package"};
    std::vector<std::string> names;
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        if (lua_type(L, -2) == LUA_TSTRING) {
            const std::string key = lua_tostring(L, -2);
            const bool standard = std::find(std::begin(kStandard), std::end(kStandard), key) != std::end(kStandard);
            if (lua_type(L, -1) == LUA_TTABLE && !standard && (!onlyTable || key == onlyTable)) {
                lua_pushnil(L);
                while (lua_next(L, -2) != 0) {
                    if (lua_type(L, -2) == LUA_TSTRING && lua_type(L, -1) == LUA_TFUNCTION) {
                        const std::string field = lua_tostring(L, -2);
                        if (field.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") ==
                            std::string::npos)
                            names.push_back(key + "." + field);
                    }
                    lua_pop(L, 1);
                }
            } else if (lua_iscfunction(L, -1) && !onlyTable && key.rfind("tolua", 0) != 0) {
                names.push_back(key);
            }
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    std::sort(names.begin(), names.end());
    return names;
}

class Generator {
public:
    Generator(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    std::string script() {
        std::string out = "local t = {}\nlocal G = {}\n";
        for (int i = 0; i < kMaxStatements && m_at < m_size; ++i) out += statement(0) + "\n";
        return out;
    }

private:
    bool more() const { return m_at < m_size; }
    unsigned byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    unsigned pick(unsigned count) { return count ? byte() % count : 0; }

    std::string quoted(size_t length) {
        std::string out = "\"";
        for (size_t i = 0; i < length && more(); ++i) {
            const unsigned c = byte();
            if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
                out += char(c);
            } else {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\%u", c);
                out += escape;
            }
        }
        return out + "\"";
    }

    std::string pattern() {
        static const char* const kAtoms[] = {"%a", "%d", "%s", "%w", ".", "a", "(", ")", "[%w_]", "[^a]",
                                             "*", "+", "-", "?", "^", "$", "%b()", "%f[%w]", "%1", "[",
                                             "%", "(.-)", "(a*)*", ".-.-.-.-"};
        std::string out;
        const unsigned count = 1 + pick(12);
        for (unsigned i = 0; i < count; ++i) out += kAtoms[pick(sizeof kAtoms / sizeof kAtoms[0])];
        std::string quotedOut = "\"";
        for (char c : out) {
            if (c == '"' || c == '\\') quotedOut += '\\';
            quotedOut += c;
        }
        return quotedOut + "\"";
    }

    std::string number() {
        static const char* const kSpecial[] = {"0", "-1", "1", "2^31", "-2^31", "2^53", "1/0", "-1/0", "0/0",
                                               "0.5", "-7", "65535", "4294967296", "1e308", "255", "256"};
        if (pick(2)) return kSpecial[pick(sizeof kSpecial / sizeof kSpecial[0])];
        return std::to_string(int(byte()) - 64);
    }

    std::string call(int depth) {
        const std::vector<std::string>& names = *m_names;
        if (names.empty()) return "nil";
        const std::string& name = names[(byte() << 8 | byte()) % names.size()];
        std::string out = name + "(";
        const unsigned count = pick(6);
        for (unsigned i = 0; i < count; ++i) out += (i ? ", " : "") + expression(depth + 1);
        return out + ")";
    }

    std::string table(int depth) {
        std::string out = "{";
        const unsigned count = pick(5);
        for (unsigned i = 0; i < count; ++i) {
            if (pick(2)) out += "[" + expression(depth + 1) + "] = ";
            out += expression(depth + 1) + ", ";
        }
        return out + "}";
    }

    std::string expression(int depth) {
        if (depth > kMaxDepth) return number();
        switch (pick(11)) {
            case 0: case 1: return number();
            case 2: return quoted(pick(24));
            case 3: return "nil";
            case 4: return pick(2) ? "true" : "false";
            case 5: return table(depth);
            case 6: return "function(...) return " + expression(depth + 1) + " end";
            case 7: return "G[" + std::to_string(pick(8)) + "]";
            case 8: return call(depth);
            case 9: return "t";
            default: return "(" + expression(depth + 1) + " .. " + expression(depth + 1) + ")";
        }
    }

    std::string statement(int depth) {
        if (depth > kMaxDepth) return "G[1] = " + number();
        switch (pick(12)) {
            case 0: case 1: return call(depth);
            case 2: return "pcall(function() " + call(depth) + " end)";
            case 3:  // recursion, plain and through pcall, past the C stack's patience
                return pick(2) ? "local function r(n) return 1 + r(n + 1) end pcall(r, 0)"
                               : "local function r(n) if n > " + std::to_string(byte() * 40) +
                                     " then return n end return r(n + 1) end G[2] = r(0)";
            case 4:
                return "local co = coroutine.create(function(a) " + statement(depth + 1) +
                       " local b = coroutine.yield(" + expression(depth + 1) + ") " + statement(depth + 1) +
                       " return b end) G[3] = coroutine.resume(co, " + expression(depth + 1) +
                       ") G[4] = coroutine.resume(co) G[5] = coroutine.resume(co) G[6] = coroutine.status(co)";
            case 5:
                switch (pick(5)) {
                    case 0: return "G[1] = string.find(" + quoted(pick(40)) + ", " + pattern() + ")";
                    case 1: return "G[1] = string.gsub(" + quoted(pick(40)) + ", " + pattern() + ", " + expression(depth + 1) + ")";
                    case 2: return "for a, b in string.gmatch(" + quoted(pick(40)) + ", " + pattern() + ") do G[7] = a end";
                    case 3: return "G[1] = string.format(" + quoted(pick(12)) + ", " + expression(depth + 1) + ")";
                    default: return "G[1] = string.rep(" + quoted(pick(8)) + ", " + std::to_string(byte() * byte()) + ")";
                }
            case 6:
                return "t = setmetatable(" + table(depth) + ", {__index = function(s, k) return " +
                       expression(depth + 1) + " end, __call = function() return " + call(depth + 1) + " end})";
            case 7:
                if (pick(16) == 0) return "while true do end";
                return "for i = 1, " + std::to_string(byte()) + " do " + statement(depth + 1) + " end";
            case 8: {  // raw input text, compiled as a chunk of its own
                std::string text = quoted(pick(64));
                return "local f = loadstring(" + text + ") if f then pcall(f) end";
            }
            case 9: return "G[8] = string.rep(\"x\", 2^" + std::to_string(pick(28)) + ") t[#t + 1] = G[8]";
            case 10: return "G[" + std::to_string(pick(8)) + "] = " + expression(depth);
            default: return "if " + expression(depth + 1) + " then " + statement(depth + 1) + " else " +
                            statement(depth + 1) + " end";
        }
    }

public:
    const std::vector<std::string>* m_names = &g_runtimeNames;

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    ZqFileUtils::Reset();
    ZqFileUtils::SetIsPopupNotify(false);
    luasandbox::setDefaultInstructionBudget(kBudget);
    {
        auto* manager = new cLuaManager;
        g_runtimeNames = boundNames(manager->getLuaState(), "Vk");
        manager->release();
    }
    g_hookNames = boundNames(CLua::sharedClass()->getLuaState(), nullptr);
    CLua::release();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool hook = data[0] & 1;
    Generator generator(data + 1, size - 1);
    generator.m_names = hook ? &g_hookNames : &g_runtimeNames;
    const std::string text = generator.script();
    // FUZZ_PRINT_SCRIPT=1 prints each script before it runs, to read what a finding ran.
    static const bool print = std::getenv("FUZZ_PRINT_SCRIPT") != nullptr;
    if (print) std::fprintf(stderr, "---- %s script\n%s\n", hook ? "hook" : "runtime", text.c_str());
    if (hook) {
        CLua::sharedClass()->executeString(text.c_str());
        CLua::release();
    } else {
        auto* manager = new cLuaManager;
        cLuaScript* script = manager->CreateScript();
        script->RunString(text.c_str());
        for (int i = 0; i < 3; ++i) manager->Update(100);
        manager->release();  // deletes its scripts
    }
    return 0;
}
