/*
 * Runs Lua scripts for the engine through one shared interpreter. Scripts are loaded from the
 * script folder and run, then global functions are called with string or object values, and
 * callOnStack turns the result into an int. Script timers are functions kept in the Lua registry
 * under a handler number, which the scheduler passes back to executeSchedule. The calls that run
 * code clear the whole Lua stack when they finish, so nothing may be left on it across them. If
 * the interpreter could not be made, the state is null and these calls return early.
 */
#include "Script/CLua.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}
#include <tolua++.h>

#include "Util/BallonNoticeManager.h"
#include "Util/GlobalTags.h"
#include "engine/Log.h"
#include "engine/PathJoin.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "engine/Director.h"
#include "zqrender/ZqFileUtils.h"

CLua* CLua::s_instance = nullptr;
std::string CLua::s_scriptPath;

namespace {

// The script header of an enciphered script: int32 128, int32 1, int32 0, "LUAC\0".
bool hasScriptHeader(const unsigned char* data, unsigned long size) {
    // This size check comes first, since the reads below go up to byte 16 of the data.
    if (size < 128) return false;
    auto word = [data](int at) {
        return int32_t(uint32_t(data[at]) | uint32_t(data[at + 1]) << 8 | uint32_t(data[at + 2]) << 16 |
                       uint32_t(data[at + 3]) << 24);
    };
    // Five bytes are compared so that the zero after LUAC has to match too.
    return word(0) == 128 && word(4) == 1 && word(8) == 0 && std::memcmp(data + 12, "LUAC", 5) == 0;
}

int registerTypes(lua_State* L) {
    tolua_open(L);
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    // The type names are registered before the classes that use them; Node names Ref as its base,
    // so a Node is accepted where a script function expects a Ref.
    tolua_usertype(L, "Ref");
    tolua_usertype(L, "Node");
    tolua_cclass(L, "Ref", "Ref", "", nullptr);
    tolua_cclass(L, "Node", "Node", "Ref", nullptr);
    tolua_endmodule(L);
    return 0;
}

}  // namespace

CLuaValue stringValue(const char* text) {
    CLuaValue v;
    v.kind = CLuaValue::kString;
    v.text = text ? text : "";
    return v;
}

CLuaValue objectValue(engine::Ref* object, const char* className) {
    CLuaValue v;
    v.kind = CLuaValue::kObject;
    v.object = object;
    v.className = className ? className : "Ref";
    return v;
}

CLua* CLua::sharedClass() {
    if (!s_instance) {
        s_instance = new CLua();
        engine::ScriptEngineManager::getInstance()->setScriptEngine(s_instance);
    }
    return s_instance;
}

void CLua::release() {
    if (!s_instance) return;
    if (!s_instance->m_scheduleEntries.empty()) {
        engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
        // Timers still in the scheduler would call into the interpreter after it is deleted, so
        // they are taken out first.
        for (unsigned id : s_instance->m_scheduleEntries) scheduler->unscheduleScriptEntry(id);
    }
    // Only this engine is taken out; one that was installed in its place stays.
    if (engine::ScriptEngineManager::getInstance()->getScriptEngine() == s_instance)
        engine::ScriptEngineManager::getInstance()->removeScriptEngine();
    delete s_instance;
    s_instance = nullptr;
}

void CLua::setScriptPath(const char* folder) { s_scriptPath = folder ? folder : ""; }

CLua::CLua() {
    m_state = luaL_newstate();
    if (!m_state) {
        engine::logError("CLua: the interpreter could not be made");
        return;
    }
    luaL_openlibs(m_state);
    registerTypes(m_state);
    tolua_GlobalTags_open(m_state);
    tolua_BallonNotice_open(m_state);
}

CLua::~CLua() {
    if (m_state) lua_close(m_state);
}

// Answers 0 when the script ran, -1 when the file was not found, and 1 for a missing name or
// interpreter, an enciphered script, or an error while loading or running.
int CLua::executeScriptFile(const char* fileName) {
    if (!m_state || !fileName || !*fileName) return 1;
    const std::string path = engine::joinPath(s_scriptPath, fileName);
    unsigned long size = 0;
    unsigned char* data = ZqFileUtils::GetFileDataQuiet(path.c_str(), "rb", &size);
    if (!data) {
        engine::logError("file not found <%s>", path.c_str());
        return -1;
    }
    if (hasScriptHeader(data, size)) {
        // The decoder that pairs with enciphered scripts is not part of this build.
        engine::logError("CLua: %s is enciphered and no script decoder is available", path.c_str());
        delete[] data;
        return 1;
    }
    const char* text = reinterpret_cast<const char*>(data);
    std::size_t length = size;
    // luaL_loadbuffer does not skip a UTF-8 byte order mark and would report a syntax error, so it
    // is cut off here: 10 bytes with the mark become 7.
    if (length > 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) {
        text += 3;
        length -= 3;
    }
    int result = 0;
    // The path serves as the chunk name, so Lua's error messages point to the script.
    if (luaL_loadbuffer(m_state, text, length, path.c_str()) != 0) {
        engine::logError("CLua: cannot load %s: %s", path.c_str(), lua_tostring(m_state, -1));
        lua_settop(m_state, 0);
        result = 1;
    } else if (lua_pcall(m_state, 0, 0, 0) != 0) {
        engine::logError("CLua: %s failed: %s", path.c_str(), lua_tostring(m_state, -1));
        result = 1;
    }
    lua_settop(m_state, 0);
    delete[] data;
    return result;
}

void CLua::pushValue(const CLuaValue& value) {
    if (value.kind == CLuaValue::kObject) {
        if (value.object)
            tolua_pushusertype(m_state, value.object, value.className.c_str());
        else
            lua_pushnil(m_state);
    } else {
        lua_pushlstring(m_state, value.text.data(), value.text.size());
    }
}

// Calls the function below argCount values; leaves the stack empty and answers the result as a
// number (a boolean as 0 or 1, anything else 0).
int CLua::callOnStack(int argCount, const char* what) {
    int result = 0;
    if (lua_pcall(m_state, argCount, 1, 0) != 0) {
        engine::logError("CLua: %s failed: %s", what, lua_tostring(m_state, -1));
    } else if (lua_isboolean(m_state, -1)) {
        result = lua_toboolean(m_state, -1) ? 1 : 0;
    } else if (lua_type(m_state, -1) == LUA_TNUMBER) {
        result = int(lua_tointeger(m_state, -1));
    }
    lua_settop(m_state, 0);
    return result;
}

int CLua::executeFunction(const char* functionName, const std::vector<CLuaValue>& values) {
    if (!m_state || !functionName || !*functionName) return 0;
    lua_getglobal(m_state, functionName);
    if (!lua_isfunction(m_state, -1)) {
        engine::logError("CLua: no script function %s", functionName);
        lua_settop(m_state, 0);
        return 0;
    }
    // The values go above the function in call order, as lua_pcall expects; it removes the
    // function and all of them.
    for (const CLuaValue& v : values) pushValue(v);
    return callOnStack(int(values.size()), functionName);
}

// Runs the whole file again on each call before calling the function. The values are passed as
// pointers and the list must end with a null pointer, which stops the loop; a null first value
// means no arguments.
int CLua::callLuaFuncByFile(const char* fileName, const char* functionName, const CLuaValue* value, ...) {
    if (executeScriptFile(fileName) != 0) return 0;
    std::vector<CLuaValue> values;
    va_list args;
    va_start(args, value);
    for (const CLuaValue* v = value; v; v = va_arg(args, const CLuaValue*)) values.push_back(*v);
    va_end(args);
    return executeFunction(functionName, values);
}

int CLua::executeString(const char* code) {
    if (!m_state || !code) return 1;
    int result = 0;
    // A syntax error and a runtime error both leave their message on top of the stack, so one
    // branch logs either.
    if (luaL_loadstring(m_state, code) != 0 || lua_pcall(m_state, 0, 0, 0) != 0) {
        engine::logError("CLua: chunk failed: %s", lua_tostring(m_state, -1));
        result = 1;
    }
    lua_settop(m_state, 0);
    return result;
}

int CLua::executeGlobalFunction(const char* name) { return executeFunction(name, {}); }

// Takes the function on top of the stack into the registry, which keeps it from being collected,
// and answers its handler number. Anything else on top clears the stack and gives 0.
int CLua::refFunction() {
    if (!m_state || !lua_isfunction(m_state, -1)) {
        if (m_state) lua_settop(m_state, 0);
        return 0;
    }
    int ref = luaL_ref(m_state, LUA_REGISTRYINDEX);
    m_handlers.push_back(ref);
    return ref;
}

int CLua::executeSchedule(int handler, float dt, engine::Node* node) {
    // A handler that was removed, or never came from refFunction, is ignored, so a late timer does
    // not call whatever the registry holds there.
    if (!m_state || std::find(m_handlers.begin(), m_handlers.end(), handler) == m_handlers.end()) return 0;
    lua_rawgeti(m_state, LUA_REGISTRYINDEX, handler);
    lua_pushnumber(m_state, dt);
    if (node)
        tolua_pushusertype(m_state, node, "Node");
    else
        lua_pushnil(m_state);
    return callOnStack(2, "script timer");
}

unsigned CLua::scheduleScriptFunc(int handler, float interval, bool paused) {
    unsigned id = engine::Director::getInstance()->getScheduler()->scheduleScriptFunc(handler, interval, paused);
    // An id of 0 is not recorded; the others are kept so that release() can stop the timers.
    if (id) m_scheduleEntries.push_back(id);
    return id;
}

void CLua::removeScriptHandler(int handler) {
    auto it = std::find(m_handlers.begin(), m_handlers.end(), handler);
    // A second removal finds nothing and stops here. Freeing the same reference twice could
    // release a slot that by then belongs to another function.
    if (it == m_handlers.end() || !m_state) return;
    m_handlers.erase(it);
    luaL_unref(m_state, LUA_REGISTRYINDEX, handler);
}
