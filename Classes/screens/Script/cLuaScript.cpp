/*
 * Runs one script in two ways that share the same globals. Its body is a coroutine on its own Lua
 * thread: RunFile compiles a chunk onto it, and Resume drives it from yield to yield until it
 * finishes or fails. The CallFn overloads and RunString use the manager's main state instead and
 * restore its stack to the former height. An error in the body sets m_dead, which shuts off both
 * Resume and the CallFn family.
 */
#include "cLuaScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "LuaSandbox.h"
#include "cLuaManager.h"
#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Casting an out-of-range double to int is undefined in C++, so the ends are pinned first: 3e9
// gives 2147483647, NaN gives 0, and 3.9 is cut to 3.
int clampToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(value);
}

}  // namespace

cLuaScript::cLuaScript(cLuaManager* manager) : m_manager(manager) {
    std::snprintf(m_errorText, sizeof m_errorText, "%s", "No error.\n");
    lua_State* L = manager ? manager->getLuaState() : nullptr;
    if (!L) return;
    // The thread stays on the main stack, which keeps it alive.
    m_thread = lua_newthread(L);
    // The globals table maps the thread's address to this object, so code holding only the running
    // lua_State can look up its script. The destructor clears the entry.
    lua_pushlightuserdata(L, m_thread);
    lua_pushlightuserdata(L, this);
    lua_settable(L, LUA_GLOBALSINDEX);
}

cLuaScript::~cLuaScript() {
    if (m_manager) m_manager->UnlinkScript(this);
    lua_State* L = m_manager ? m_manager->getLuaState() : nullptr;
    if (!L || !m_thread) return;
    lua_pushlightuserdata(L, m_thread);
    lua_pushnil(L);
    lua_settable(L, LUA_GLOBALSINDEX);
    // Threads of other scripts share this stack and shift when one is removed, so the slot is
    // searched for, not remembered. Removing it drops the reference that kept the thread from
    // being collected.
    for (int i = 1; i <= lua_gettop(L); ++i) {
        if (lua_type(L, i) == LUA_TTHREAD && lua_tothread(L, i) == m_thread) {
            lua_remove(L, i);
            break;
        }
    }
}

// The prefix and then the message, cut to the text's 255 characters; logged once unless quiet.
void cLuaScript::setError(const char* prefix, const char* message, bool quiet) {
    std::size_t used = 0;
    for (const char* part : {prefix ? prefix : "", message ? message : "(error with no message)"}) {
        // One byte stays reserved for the terminator: after a prefix of 300 characters used is 255
        // and the message gets 0 bytes.
        const std::size_t length = std::min(std::strlen(part), sizeof m_errorText - 1 - used);
        std::memcpy(m_errorText + used, part, length);
        used += length;
    }
    m_errorText[used] = '\0';
    if (!quiet) engine::logError("script: %s", m_errorText);
}

// Pops the error value from the top of the thread, so one must be there. Only a real string is
// read; a table or a number ends as the fallback text.
void cLuaScript::FormatError(const char* prefix) {
    if (!m_thread) return setError(prefix, nullptr);
    setError(prefix, lua_type(m_thread, -1) == LUA_TSTRING ? lua_tostring(m_thread, -1) : nullptr);
    lua_pop(m_thread, 1);
}

bool cLuaScript::RunFile(const char* path, bool start) {
    if (!m_thread) return false;
    if (!luasandbox::isRelativeContentPath(path)) {
        setError("Syntax Error", ("refused script path <" + std::string(path ? path : "") + ">").c_str());
        return false;
    }
    unsigned long size = 0;
    unsigned char* data = ZqFileUtils::GetFileDataQuiet(path, "rb", &size);
    if (!data) {
        lua_pushfstring(m_thread, "file not found <%s>", path);
        FormatError("Syntax Error");
        return false;
    }
    std::string text;
    const bool readable = luasandbox::scriptTextOf(data, size, text);
    delete[] data;
    if (!readable) {
        setError("Syntax Error", ("the script <" + std::string(path) + "> could not be decoded").c_str());
        return false;
    }
    if (luasandbox::loadBuffer(m_thread, text.data(), text.size(), path) != 0) {
        FormatError("Syntax Error");
        return false;
    }
    // The result tells only that the chunk compiled: an error during this first run shows in
    // isDead, and RunFile still answers true.
    if (start) Resume(0);
    return true;
}

int cLuaScript::RunString(const char* text) {
    if (!m_thread || !text) return -1;
    lua_State* L = m_manager->getLuaState();
    const int base = lua_gettop(L);
    if (luasandbox::loadBuffer(L, text, std::strlen(text), "Console") != 0) {
        setError("Syntax Error", lua_tostring(L, -1));
        lua_settop(L, base);
        return -1;
    }
    int status = 0;
    {
        luasandbox::ScriptEntry entry(L);
        status = lua_pcall(L, 0, 0, 0);
    }
    // The message is copied before lua_settop drops it; a runtime error still answers 0.
    if (status != 0) setError("Runtime Error: Console Lua:", lua_tostring(L, -1));
    lua_settop(L, base);
    return 0;
}

// The number is the chunk's argument on the first resume and the result of the script's yield on
// later ones. kStateRunning means that a resume was asked for, not that the body is still going.
void cLuaScript::Resume(float value) {
    m_state = kStateRunning;
    if (!m_thread || m_dead || m_finished) return;
    lua_pushnumber(m_thread, value);
    int status = 0;
    {
        luasandbox::ScriptEntry entry(m_thread);
        status = lua_resume(m_thread, 1);
    }
    if (status == LUA_YIELD) {
        lua_settop(m_thread, 0);  // the yielded values are not read
    } else if (status == 0) {
        // A finished body cannot be resumed again, but the global functions it defined can still
        // be called.
        m_finished = true;
        lua_settop(m_thread, 0);
    } else {
        // The body's error ends the thread; it is logged, not kept in the error text.
        m_dead = true;
        engine::logError("script: the running script stopped: %s",
                         lua_type(m_thread, -1) == LUA_TSTRING ? lua_tostring(m_thread, -1) : "(error with no message)");
    }
}

// Lua 5.1 needs lua_yield as the return expression of the C function it called, so that function
// must return Wait's result at once.
int cLuaScript::Wait() {
    return lua_yield(m_thread, 1);
}

cLuaScript* cLuaScript::Update(int ms) {
    m_clock += ms;
    return m_next;
}

// Calls run on the runtime's main state between the thread's suspensions: the globals are the
// same, and a suspended thread must not run code under a count hook (Lua 5.1 would take the
// hook's return for a yield of its own).
int cLuaScript::callFunction(const char* name, const char* prefix, int argCount) {
    lua_State* L = m_manager->getLuaState();
    // The function and its arguments are already pushed, and base is the height beneath them: with
    // a top of 5 and one argument it is 3, the function in slot 4.
    const int base = lua_gettop(L) - argCount - 1;
    // The game calls optional functions a script may leave out: their absence is no failure to
    // log, though the call fails as any other.
    const bool absent = lua_type(L, base + 1) != LUA_TFUNCTION;
    int status = 0;
    {
        luasandbox::ScriptEntry entry(L);
        status = lua_pcall(L, argCount, 1, 0);
    }
    if (status != 0) {
        char head[256];
        std::snprintf(head, sizeof head, prefix, name);
        setError(head, lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : nullptr, absent);
        lua_settop(L, base);
        return -1;
    }
    // A missing or non-numeric result reads as 0. A function that returns -1 looks to the caller
    // like a failed call.
    const int result = clampToInt(lua_tonumber(L, -1));
    lua_settop(L, base);
    return result;
}

namespace {
// A thread exists only if the manager gave a state, so callers use m_manager unchecked after this.
bool callable(const cLuaScript& script, const char* name) {
    return script.getThread() && !script.isDead() && name;
}
}  // namespace

int cLuaScript::CallFn(const char* name, int value) {
    if (!callable(*this, name)) return -1;
    lua_State* L = m_manager->getLuaState();
    lua_getglobal(L, name);
    lua_pushinteger(L, value);
    return callFunction(name, "Error: %s Lua:", 1);
}

int cLuaScript::CallFn(const char* name, float value) {
    if (!callable(*this, name)) return -1;
    lua_State* L = m_manager->getLuaState();
    lua_getglobal(L, name);
    lua_pushnumber(L, value);
    return callFunction(name, "Runtime Error: %s Lua:", 1);
}

int cLuaScript::CallFn(const char* name, const int* values, int count) {
    if (!callable(*this, name) || count < 0 || (count > 0 && !values)) return -1;
    lua_State* L = m_manager->getLuaState();
    // Lua does not grow the stack for pushes from C, so room for the function and its arguments is
    // secured first.
    if (!lua_checkstack(L, count + 2)) return -1;
    lua_getglobal(L, name);
    for (int i = 0; i < count; ++i) lua_pushinteger(L, values[i]);
    return callFunction(name, "Runtime Error: %s Lua:", count);
}

int cLuaScript::CallFn(const char* name, const char* text, int length) {
    if (!callable(*this, name) || length < 0 || (length > 0 && !text)) return -1;
    lua_State* L = m_manager->getLuaState();
    lua_getglobal(L, name);
    lua_pushlstring(L, text ? text : "", static_cast<std::size_t>(length));
    return callFunction(name, "Error: %s Lua:", 1);
}

std::string cLuaScript::CallFnReturnStr(const char* name, int value) {
    if (!callable(*this, name)) return {};
    lua_State* L = m_manager->getLuaState();
    const int base = lua_gettop(L);
    lua_getglobal(L, name);
    const bool absent = lua_type(L, -1) != LUA_TFUNCTION;
    lua_pushinteger(L, value);
    int status = 0;
    {
        luasandbox::ScriptEntry entry(L);
        status = lua_pcall(L, 1, 1, 0);
    }
    std::string result;
    // lua_isstring also accepts numbers, so 5 comes back as "5"; nil or a table gives an empty
    // string. The bytes are copied before lua_settop because Lua owns them.
    if (status == 0 && lua_isstring(L, -1)) {
        std::size_t size = 0;
        const char* text = lua_tolstring(L, -1, &size);
        result.assign(text, size);
    } else if (status != 0 && !absent) {
        engine::logError("script: %s failed: %s", name,
                         lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "(error with no message)");
    }
    lua_settop(L, base);
    return result;
}
