#include "LuaSandbox.h"

#include <cstdlib>
#include <cstring>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "screens/Script/LuaPatterns.h"
#include "engine/Log.h"
#include "engine/PathJoin.h"
#include "zqrender/ZqFileUtils.h"

namespace luasandbox {

namespace {

// The bookkeeping of one state, kept as its allocator's user data.
struct Limits {
    std::size_t used = 0;
    std::size_t cap = kDefaultMemoryCap;
    long long budget = kDefaultInstructionBudget;
    long long spent = 0;
    int depth = 0;             // entries from C now open
    bool outOfSteps = false;   // the open entry ran past its budget
    bool outOfMemory = false;  // the open entry was refused memory
};

long long g_defaultBudget = kDefaultInstructionBudget;
ScriptDecoder g_decoder;

constexpr const char* kBudgetMessage = "script stopped: instruction budget exhausted";
constexpr const char* kBytecodeMessage = "precompiled chunks are refused";

void* cappedAlloc(void* ud, void* ptr, std::size_t osize, std::size_t nsize);

// The bookkeeping of a state made by newState (and of its threads, which share its allocator),
// or null for any other state: its allocator's user data is not a Limits then.
Limits* limitsOf(lua_State* L) {
    void* ud = nullptr;
    return lua_getallocf(L, &ud) == cappedAlloc ? static_cast<Limits*>(ud) : nullptr;
}

// limitsOf for a public entry point: a state the sandbox did not make is logged and refused.
Limits* limitsFor(lua_State* L, const char* what) {
    if (!L) return nullptr;
    Limits* limits = limitsOf(L);
    if (!limits) engine::logError("script sandbox: %s refused a state the sandbox did not make", what);
    return limits;
}

bool stopped(const Limits* limits) {
    return limits && limits->depth > 0 && (limits->outOfSteps || limits->outOfMemory);
}

void* cappedAlloc(void* ud, void* ptr, std::size_t osize, std::size_t nsize) {
    auto* limits = static_cast<Limits*>(ud);
    if (nsize == 0) {
        if (ptr) limits->used -= osize;
        std::free(ptr);
        return nullptr;
    }
    const std::size_t old = ptr ? osize : 0;
    // Shrinking never fails (Lua relies on it); growing past the cap is refused.
    if (nsize > old && limits->used - old + nsize > limits->cap) {
        if (limits->depth > 0) limits->outOfMemory = true;
        return nullptr;
    }
    void* grown = std::realloc(ptr, nsize);
    if (!grown) return nullptr;
    limits->used = limits->used - old + nsize;
    return grown;
}

// Charges count instructions to the open entry; past its budget the entry fails.
void charge(lua_State* L, long long count) {
    Limits* limits = limitsOf(L);
    if (!limits || limits->depth == 0) return;  // only entries from C are charged
    limits->spent += count;
    if (limits->spent > limits->budget || limits->outOfSteps) {
        limits->outOfSteps = true;
        luaL_error(L, kBudgetMessage);
    }
}

void countHook(lua_State* L, lua_Debug*) { charge(L, kHookInterval); }

// pcall that lets an exhausted entry's error pass on.
int safePcall(lua_State* L) {
    luaL_checkany(L, 1);
    const int status = lua_pcall(L, lua_gettop(L) - 1, LUA_MULTRET, 0);
    if (status != 0 && stopped(limitsOf(L))) return lua_error(L);
    lua_pushboolean(L, status == 0);
    lua_insert(L, 1);
    return lua_gettop(L);
}

int safeXpcall(lua_State* L) {
    luaL_checkany(L, 2);
    lua_settop(L, 2);
    lua_insert(L, 1);  // the handler below the function
    const int status = lua_pcall(L, 0, LUA_MULTRET, 1);
    if (status != 0 && stopped(limitsOf(L))) return lua_error(L);
    lua_pushboolean(L, status == 0);
    lua_replace(L, 1);
    return lua_gettop(L);
}

// string.rep charged to the budget: one instruction for every 16 bytes of its result, and a
// result larger than the state's memory cap refused before it is built (its copying otherwise
// runs outside the budget). Upvalue 1 is the library's own rep.
constexpr std::size_t kRepBytesPerInstruction = 16;

int safeRep(lua_State* L) {
    std::size_t length = 0;
    luaL_checklstring(L, 1, &length);
    const lua_Number count = luaL_checknumber(L, 2);
    if (count >= 1 && length > 0) {
        const double total = static_cast<double>(length) * count;
        const Limits* limits = limitsOf(L);
        if (limits && total > static_cast<double>(limits->cap)) return luaL_error(L, "string.rep: result too large");
        charge(L, static_cast<long long>(total) / static_cast<long long>(kRepBytesPerInstruction));
    }
    const int args = lua_gettop(L);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, args, 1);
    return 1;
}

// coroutine.resume whose failure of an exhausted entry passes on to the resumer.
int safeResume(lua_State* L) {
    const int args = lua_gettop(L);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, args, LUA_MULTRET);
    if (lua_gettop(L) >= 2 && lua_isboolean(L, 1) && !lua_toboolean(L, 1) && stopped(limitsOf(L))) {
        lua_pushvalue(L, 2);
        return lua_error(L);
    }
    return lua_gettop(L);
}

int safeLoadstring(lua_State* L) {
    std::size_t size = 0;
    const char* text = luaL_checklstring(L, 1, &size);
    const char* name = luaL_optstring(L, 2, text);
    if (loadBuffer(L, text, size, name) == 0) return 1;
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
}

// load(reader [, name]): the pieces are joined first, so a precompiled chunk is seen whole.
int safeLoad(lua_State* L) {
    luaL_checktype(L, 1, LUA_TFUNCTION);
    const char* name = luaL_optstring(L, 2, "=(load)");
    lua_settop(L, 2);
    // The pieces gather in a buffer, which copies each byte a bounded number of times (joining
    // each piece to all before it would copy the text once per piece).
    luaL_Buffer pieces;
    luaL_buffinit(L, &pieces);
    for (;;) {
        lua_pushvalue(L, 1);
        lua_call(L, 0, 1);
        if (lua_isnil(L, -1) || (lua_isstring(L, -1) && lua_objlen(L, -1) == 0)) {
            lua_pop(L, 1);
            break;
        }
        if (!lua_isstring(L, -1)) return luaL_error(L, "reader function must return a string");
        luaL_addvalue(&pieces);
    }
    luaL_pushresult(&pieces);
    std::size_t size = 0;
    const char* text = lua_tolstring(L, 3, &size);
    if (loadBuffer(L, text, size, name) == 0) return 1;
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
}

void openLibrary(lua_State* L, lua_CFunction open, const char* name) {
    lua_pushcfunction(L, open);
    lua_pushstring(L, name);
    lua_call(L, 1, 0);
}

void clearField(lua_State* L, int table, const char* field) {
    lua_pushnil(L);
    lua_setfield(L, table, field);
}

void openSafeLibraries(lua_State* L, lua_CFunction contentLoader) {
    openLibrary(L, luaopen_base, "");  // also opens coroutine
    openLibrary(L, luaopen_table, LUA_TABLIBNAME);
    openLibrary(L, luaopen_string, LUA_STRLIBNAME);
    openLibrary(L, luaopen_math, LUA_MATHLIBNAME);
    openLibrary(L, luaopen_package, LUA_LOADLIBNAME);
    openLibrary(L, luaopen_os, LUA_OSLIBNAME);

    clearField(L, LUA_GLOBALSINDEX, "dofile");
    clearField(L, LUA_GLOBALSINDEX, "loadfile");
    lua_register(L, "loadstring", safeLoadstring);
    lua_register(L, "load", safeLoad);
    lua_register(L, "pcall", safePcall);
    lua_register(L, "xpcall", safeXpcall);

    lua_getglobal(L, LUA_COLIBNAME);
    lua_getfield(L, -1, "resume");
    lua_pushcclosure(L, safeResume, 1);
    lua_setfield(L, -2, "resume");
    lua_pop(L, 1);

    // string: no dump, and the pattern functions and rep that charge the budget.
    lua_getglobal(L, LUA_STRLIBNAME);
    clearField(L, lua_gettop(L), "dump");
    luapattern::install(L, lua_gettop(L));
    lua_getfield(L, -1, "rep");
    lua_pushcclosure(L, safeRep, 1);
    lua_setfield(L, -2, "rep");
    lua_pop(L, 1);

    // os keeps only its clock and calendar functions.
    lua_getglobal(L, LUA_OSLIBNAME);
    const int full = lua_gettop(L);
    lua_newtable(L);
    for (const char* keep : {"time", "clock", "date", "difftime"}) {
        lua_getfield(L, full, keep);
        lua_setfield(L, -2, keep);
    }
    lua_setglobal(L, LUA_OSLIBNAME);
    lua_pop(L, 1);

    // package: the preload loader and the content loader only.
    lua_getglobal(L, LUA_LOADLIBNAME);
    const int package = lua_gettop(L);
    lua_getfield(L, package, "loaders");
    lua_newtable(L);
    lua_rawgeti(L, -2, 1);
    lua_rawseti(L, -2, 1);
    if (contentLoader) {
        lua_pushcfunction(L, contentLoader);
        lua_rawseti(L, -2, 2);
    }
    lua_setfield(L, package, "loaders");
    lua_pop(L, 1);
    clearField(L, package, "loadlib");
    lua_pushliteral(L, "");
    lua_setfield(L, package, "cpath");
    lua_pushliteral(L, "");
    lua_setfield(L, package, "path");
    lua_pop(L, 1);
}

}  // namespace

lua_State* newState(lua_CFunction contentLoader, std::size_t memoryCap) {
    auto* limits = new Limits;
    limits->cap = memoryCap;
    limits->budget = g_defaultBudget;
    lua_State* L = lua_newstate(cappedAlloc, limits);
    if (!L) {
        delete limits;
        engine::logError("script sandbox: the interpreter could not be made");
        return nullptr;
    }
    openSafeLibraries(L, contentLoader);
    lua_sethook(L, countHook, LUA_MASKCOUNT, kHookInterval);
    return L;
}

void closeState(lua_State* L) {
    Limits* limits = limitsFor(L, "closeState");
    if (!limits) return;  // its owner closes it
    lua_close(L);
    delete limits;
}

bool isSandboxState(lua_State* L) {
    return L && limitsOf(L) != nullptr;
}

void setDefaultInstructionBudget(long long budget) {
    g_defaultBudget = budget > 0 ? budget : kDefaultInstructionBudget;
}
long long getDefaultInstructionBudget() {
    return g_defaultBudget;
}

void setInstructionBudget(lua_State* L, long long budget) {
    if (Limits* limits = limitsFor(L, "setInstructionBudget"))
        limits->budget = budget > 0 ? budget : kDefaultInstructionBudget;
}

long long instructionsSpent(lua_State* L) {
    const Limits* limits = limitsFor(L, "instructionsSpent");
    return limits ? limits->spent : 0;
}

void chargeInstructions(lua_State* L, long long count) {
    if (L && count > 0 && limitsFor(L, "chargeInstructions")) charge(L, count);
}

std::size_t memoryInUse(lua_State* L) {
    const Limits* limits = limitsFor(L, "memoryInUse");
    return limits ? limits->used : 0;
}

ScriptEntry::ScriptEntry(lua_State* L) {
    Limits* limits = limitsFor(L, "a script entry");
    if (!limits) return;
    m_limits = limits;
    if (limits->depth++ == 0) {
        limits->spent = 0;
        limits->outOfSteps = false;
        limits->outOfMemory = false;
    }
}

ScriptEntry::~ScriptEntry() {
    if (!m_limits) return;
    auto* limits = static_cast<Limits*>(m_limits);
    if (--limits->depth == 0 && (limits->outOfSteps || limits->outOfMemory))
        engine::logError("script sandbox: a script ran out of %s and was stopped",
                         limits->outOfSteps ? "its instruction budget" : "memory");
}

bool ScriptEntry::exhausted() const {
    if (!m_limits) return false;
    const auto* limits = static_cast<const Limits*>(m_limits);
    return limits->outOfSteps || limits->outOfMemory;
}

bool isBytecode(const char* data, std::size_t size) {
    return data && size >= 4 && std::memcmp(data, LUA_SIGNATURE, 4) == 0;
}

int loadBuffer(lua_State* L, const char* data, std::size_t size, const char* chunkName) {
    if (isBytecode(data, size)) {
        lua_pushstring(L, kBytecodeMessage);
        return LUA_ERRSYNTAX;
    }
    return luaL_loadbuffer(L, data ? data : "", size, chunkName);
}

bool isBareName(const char* name) {
    if (!name || !*name || std::strstr(name, "..")) return false;
    for (const char* c = name; *c; ++c) {
        const bool ok = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') ||
                        *c == '_' || *c == '.';
        if (!ok) return false;
    }
    return true;
}

bool isRelativeContentPath(const char* path) {
    if (!path || !*path || *path == '/' || std::strstr(path, "..")) return false;
    for (const char* c = path; *c; ++c) {
        const bool ok = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') ||
                        *c == '_' || *c == '.' || *c == '/' || *c == '-';
        if (!ok) return false;
    }
    return true;
}

void setScriptDecoder(ScriptDecoder decoder) {
    g_decoder = std::move(decoder);
}

bool hasScriptHeader(const unsigned char* data, std::size_t size) {
    if (!data || size < 128) return false;
    auto word = [data](int at) {
        return int32_t(uint32_t(data[at]) | uint32_t(data[at + 1]) << 8 | uint32_t(data[at + 2]) << 16 |
                       uint32_t(data[at + 3]) << 24);
    };
    return word(0) == 128 && word(4) == 1 && word(8) == 0 && std::memcmp(data + 12, "LUAC", 5) == 0;
}

bool scriptTextOf(const unsigned char* data, std::size_t size, std::string& text) {
    text.clear();
    if (!data || size == 0) return true;
    if (hasScriptHeader(data, size)) {
        if (!g_decoder) {
            engine::logError("script sandbox: an enciphered script and no decoder to read it");
            return false;
        }
        if (!g_decoder(data, size, text)) {
            engine::logError("script sandbox: the decoder refused an enciphered script");
            text.clear();
            return false;
        }
        return true;
    }
    const char* start = reinterpret_cast<const char*>(data);
    if (size > 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) {
        start += 3;
        size -= 3;
    }
    text.assign(start, size);
    return true;
}

namespace {

// 0: the chunk is on the stack; 1: no such file (nothing pushed); 2: it does not compile (the
// message is on the stack).
int readContentModule(lua_State* L, const std::string& path) {
    unsigned long size = 0;
    unsigned char* data = ZqFileUtils::GetFileDataQuiet(path.c_str(), "r", &size);
    if (!data) return 1;
    std::string text;
    const bool readable = scriptTextOf(data, size, text);
    delete[] data;
    if (!readable || text.empty()) return 1;
    return loadBuffer(L, text.data(), text.size(), path.c_str()) == 0 ? 0 : 2;
}

}  // namespace

int loadContentModule(lua_State* L, const std::string& folder) {
    const char* name = luaL_checkstring(L, 1);
    if (!isBareName(name)) {
        lua_pushfstring(L, "\n\tno module '%s': not a bare name", name);
        return 1;
    }
    int status = 0;
    {
        const std::string file = std::string(name) + ".lua";
        const std::string path = engine::joinPath(folder, file);
        status = readContentModule(L, path);
        if (status == 1) lua_pushfstring(L, "\n\tno file '%s'", path.c_str());
        if (status == 2) lua_pushstring(L, file.c_str());
    }
    if (status != 2) return 1;
    const char* file = lua_tostring(L, -1);
    const char* message = lua_tostring(L, -2);
    return luaL_error(L, "error loading module %s from file %s :\n\t%s", name, file, message ? message : "");
}

}  // namespace luasandbox
