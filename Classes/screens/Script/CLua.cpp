/*
 * Runs the game's Lua scripts in one shared state: it loads files and strings, calls script
 * functions by global name or by reference id, and drives their timers. Both kinds of call meet in
 * callWithOneResult, which runs the function under a ScriptEntry, converts one result and empties
 * the stack. Functions handed over by scripts are kept in a registry table under integer ids, and
 * the same ids key m_schedules, which records each timer's target and scheduler entry.
 * setScriptPath has to be called before the first sharedClass, because the module search path is
 * built there.
 */
#include "CLua.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}
#include <tolua++.h>

#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "screens/Scene/cSceneManager.h"
#include "CLuaAction.h"
#include "LuaScriptEngineAdapter.h"
#include "model/BallonNoticeManager.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "ui/Text/cStringTable.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PathJoin.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "zqrender/ZqFileUtils.h"

// The generated bindings of the script classes (Classes/screens/Script/bind/*.pkg).
int tolua_CLua_open(lua_State* L);
int tolua_CScriptMgr_open(lua_State* L);
int tolua_DataTables_open(lua_State* L);
int tolua_GameRules_open(lua_State* L);
int tolua_ScriptUtil_open(lua_State* L);

CLua* CLua::s_pSharedClass = nullptr;
std::string CLua::s_scriptPath;

namespace {

// Registry key of the table that maps reference ids to script functions. The constructor creates
// it; refFunction, pushRefFunction and removeLuaHandler look it up by this name.
constexpr const char* kRefTable = "tolua_refid_func_mapping";

// Stack room for count more values: a fresh stack always has LUA_MINSTACK free slots.
bool roomFor(lua_State* L, std::size_t count) {
    // The function to call takes one slot as well, so 19 values still fit in the 20 of
    // LUA_MINSTACK, while 25 values ask lua_checkstack for 26. The upper bound keeps the cast to
    // int and the + 1 in range.
    return count < LUA_MINSTACK || (count < 100000 && lua_checkstack(L, static_cast<int>(count) + 1));
}

// Converting a double outside the int range is undefined in C++, so the limits are tested first.
// 3.9 gives 3, -3.9 gives -3, 1e10 gives 2147483647 and NaN gives 0.
int clampToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(value);
}

// The content loader installed as package.loaders[2]: "<name>.lua" of the script folder.
int loader_Android(lua_State* L) { return luasandbox::loadContentModule(L, CLua::getScriptPath()); }

// The binding's metamethods ("__index", "__gc", "__add" …) are fields of the class tables that
// scripts can read, and they trust their operands: called by a script with a plain table, a
// number or nothing they read objects that are not there. Each is wrapped in a guard that calls
// it only when an operand's metatable is one of the binding's (a registry table of the set
// below); otherwise the call has no effect and answers nothing.
constexpr const char* kBindingMetatables = "game_binding_metatables";

// Looks the value's metatable up as a key in the set built by guardBinding. The stack is left as
// it was: lua_getmetatable pushes nothing when there is no metatable, and otherwise the metatable,
// the set and the looked-up flag are popped together.
bool hasBindingMetatable(lua_State* L, int index) {
    if (!lua_getmetatable(L, index)) return false;
    lua_getfield(L, LUA_REGISTRYINDEX, kBindingMetatables);
    lua_pushvalue(L, -2);
    lua_rawget(L, -2);
    const bool known = lua_toboolean(L, -1);
    lua_pop(L, 3);
    return known;
}

// Upvalue 1 is the binding's own function. It runs with the operands unchanged once one of them
// has passed the test.
int guardedMetamethod(lua_State* L) {
    const int operands = lua_gettop(L);
    // Upvalue 2: 1 when either of two operands may carry the metatable (arithmetic, comparison,
    // concatenation), 0 when it is the first (index, assignment, call, collection …).
    const bool either = lua_tointeger(L, lua_upvalueindex(2)) != 0;
    const bool known = (operands >= 1 && hasBindingMetatable(L, 1)) ||
                       (either && operands >= 2 && hasBindingMetatable(L, 2));
    if (!known) return 0;
    lua_pushvalue(L, lua_upvalueindex(1));
    // lua_call expects the function below its arguments, so it is moved under the operands.
    lua_insert(L, 1);
    lua_call(L, operands, LUA_MULTRET);
    // The call consumed the function and its operands, so what is left on the stack is exactly its
    // results.
    return lua_gettop(L);
}

// Lua calls the handler of either operand for these events: in 2 * v the first operand is the
// plain number 2 and only v has the metatable. Testing the first alone would turn such valid
// expressions into no-ops.
bool takesEitherOperand(const char* name) {
    static const char* const kBinary[] = {"__add", "__sub", "__mul", "__div", "__mod", "__pow",
                                          "__concat", "__eq", "__lt", "__le"};
    for (const char* binary : kBinary)
        if (std::strcmp(name, binary) == 0) return true;
    return false;
}

// tolua.type of exactly one value (nil when none is given); upvalue 1 is the binding's own.
int guardedTypeName(lua_State* L) {
    // Pads a missing argument with nil and cuts extra ones, so the binding's function sees one
    // value whatever the script passed.
    lua_settop(L, 1);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, 1, 1);
    return 1;
}

// Collects the binding's metatables (the registry tables whose "__index" is a C function) into
// the set and wraps their C-function metamethods in guardedMetamethod. The binding's "tolua"
// table keeps only its type function: the others change ownership, peers and metatables
// without checking their arguments, and no script of the game calls them.
void guardBinding(lua_State* L) {
    // The set goes into the registry before the walk below, because adding a new key to a table
    // during lua_next is not allowed.
    lua_newtable(L);
    lua_setfield(L, LUA_REGISTRYINDEX, kBindingMetatables);
    lua_getfield(L, LUA_REGISTRYINDEX, kBindingMetatables);
    const int set = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, LUA_REGISTRYINDEX) != 0) {
        if (lua_istable(L, -1)) {
            lua_getfield(L, -1, "__index");
            const bool binding = lua_iscfunction(L, -1);
            lua_pop(L, 1);
            if (binding) {
                // The metatable itself is the key (set[metatable] = true), which is what
                // hasBindingMetatable looks up.
                lua_pushvalue(L, -1);
                lua_pushboolean(L, 1);
                lua_rawset(L, set);
            }
        }
        // Drops the value and keeps the key, which lua_next needs to find the following entry.
        lua_pop(L, 1);
    }
    lua_pushnil(L);
    while (lua_next(L, set) != 0) {
        lua_pop(L, 1);  // the key is the metatable
        // The names are collected first and the fields replaced afterwards, so the table is not
        // changed while it is being walked.
        std::vector<std::string> names;
        lua_pushnil(L);
        while (lua_next(L, -2) != 0) {
            // The key's type is tested before lua_tostring, which would turn a number key into a
            // string in place and confuse lua_next. Functions that are already guarded are passed
            // over, so none is wrapped twice.
            if (lua_type(L, -2) == LUA_TSTRING && lua_iscfunction(L, -1) &&
                lua_tocfunction(L, -1) != guardedMetamethod) {
                const char* name = lua_tostring(L, -2);
                if (name[0] == '_' && name[1] == '_') names.emplace_back(name);
            }
            lua_pop(L, 1);
        }
        for (const std::string& name : names) {
            // The inner walk has popped its last key, so the metatable is on top again. The
            // original function and the operand flag become upvalues 1 and 2 of the closure that
            // takes the field's place.
            lua_getfield(L, -1, name.c_str());
            lua_pushinteger(L, takesEitherOperand(name.c_str()) ? 1 : 0);
            lua_pushcclosure(L, guardedMetamethod, 2);
            lua_setfield(L, -2, name.c_str());
        }
    }
    lua_pop(L, 1);
    // Scripts get a new table in place of the binding's. If there was no such global they get an
    // empty one.
    lua_getglobal(L, "tolua");
    lua_newtable(L);
    if (lua_istable(L, -2)) {
        lua_getfield(L, -2, "type");
        lua_pushcclosure(L, guardedTypeName, 1);
        lua_setfield(L, -2, "type");
    }
    lua_setglobal(L, "tolua");
    lua_pop(L, 1);
}

}  // namespace

// The target is stored without being retained here. onNodeExit and removeCCObjectByID clear it in
// the records when the object goes, so a timer does not hand a dead pointer to its script.
CScheduleData CScheduleData::create(int idFun, unsigned idEntry, engine::Ref* target, bool once) {
    CScheduleData data;
    data.m_idFun = idFun;
    data.m_idEntry = idEntry;
    data.m_target = target;
    data.m_isOnce = once;
    return data;
}

// ---------------------------------------------------------------------------------------------
// Life

CLua* CLua::sharedClass() {
    // The first call builds the state, registers the adapter as the engine's script engine and
    // adds the script folder to the search path. A later setScriptPath still changes where
    // executeScriptFile and the loader look, but not this search path.
    if (!s_pSharedClass) {
        s_pSharedClass = new CLua();
        s_pSharedClass->m_adapter = new LuaScriptEngineAdapter();
        engine::ScriptEngineManager::getInstance()->setScriptEngine(s_pSharedClass->m_adapter);
        const std::string data = ZqFileUtils::GetCDNDataPath();
        s_pSharedClass->addSearchPath((data + s_scriptPath + "/").c_str());
    }
    return s_pSharedClass;
}

void CLua::release() {
    if (!s_pSharedClass) return;
    // Timers are stopped first, since each tick would call into the state about to be closed. The
    // adapter is then detached, if it is still the registered engine, before it is deleted.
    s_pSharedClass->unscheduleAll();
    engine::ScriptEngineManager* engines = engine::ScriptEngineManager::getInstance();
    if (engines->getScriptEngine() == s_pSharedClass->m_adapter) engines->removeScriptEngine();
    delete s_pSharedClass->m_adapter;
    delete s_pSharedClass;
    s_pSharedClass = nullptr;
}

void CLua::setScriptPath(const char* folder) {
    s_scriptPath = folder ? folder : "";
}

void CLua::setScriptDecoder(luasandbox::ScriptDecoder decoder) {
    luasandbox::setScriptDecoder(std::move(decoder));
}

CLua::CLua() {
    // If no state can be made the object still exists with m_state null, and calls into scripts
    // answer their failure value.
    m_state = luasandbox::newState(nullptr);
    if (!m_state) return;
    addLuaLoader(loader_Android);
    lua_newtable(m_state);
    lua_setfield(m_state, LUA_REGISTRYINDEX, kRefTable);
    tolua_open(m_state);
    tolua_CLua_open(m_state);
    tolua_CScriptMgr_open(m_state);
    tolua_DataTables_open(m_state);
    tolua_GameRules_open(m_state);
    tolua_ScriptUtil_open(m_state);
    tolua_SceneFrame_open(m_state);
    tolua_GlobalTags_open(m_state);
    tolua_BallonNotice_open(m_state);
    // Has to follow all the tolua_*_open calls: it wraps the metatables it finds in the registry
    // at this moment, so a binding opened later would stay unguarded.
    guardBinding(m_state);
    lua_settop(m_state, 0);
}

CLua::~CLua() {
    luasandbox::closeState(m_state);
}

// ---------------------------------------------------------------------------------------------
// Files and chunks

int CLua::executeScriptFile(const char* fileName) {
    // Answers 0 on success, -1 for a refused name or a file with no text, and 1 when there is no
    // state, the text cannot be read, or loading or running fails.
    if (!m_state) return 1;
    if (!luasandbox::isBareName(fileName)) {
        engine::logError("CLua: refused script name <%s>", fileName ? fileName : "");
        return -1;
    }
    const std::string path = engine::joinPath(s_scriptPath, fileName);
    unsigned long size = 0;
    unsigned char* data = ZqFileUtils::GetFileDataQuiet(path.c_str(), "rb", &size);
    std::string text;
    // A file that was not found gives no data and counts as readable here, so it falls through to
    // the empty text test and answers -1 instead of 1.
    const bool readable = !data || luasandbox::scriptTextOf(data, size, text);
    delete[] data;
    if (!readable) return 1;  // enciphered, and no decoder read it
    if (text.empty()) {
        log(("file not found <" + std::string(fileName) + ">").c_str());
        return -1;
    }
    int result = 0;
    {
        luasandbox::ScriptEntry entry(m_state);
        // The path is passed as the chunk name, so Lua's error messages can tell which file they
        // come from.
        if (luasandbox::loadBuffer(m_state, text.data(), text.size(), path.c_str()) != 0 ||
            lua_pcall(m_state, 0, LUA_MULTRET, 0) != 0) {
            engine::logError("CLua: %s failed: %s", fileName, lua_tostring(m_state, -1));
            result = 1;
        }
    }
    // Drops whatever the chunk returned, or the error message, which had to stay on the stack
    // until it was logged.
    lua_settop(m_state, 0);
    // A full collection follows each file, so running a file costs more than calling a function it
    // has already defined.
    lua_gc(m_state, LUA_GCCOLLECT, 0);
    return result;
}

// Answers 0 on success and 1 on failure. The chunk's own return values are discarded.
int CLua::executeString(const char* code) {
    if (!m_state || !code) return 1;
    int result = 0;
    {
        luasandbox::ScriptEntry entry(m_state);
        if (luasandbox::loadBuffer(m_state, code, std::strlen(code), "string") != 0 ||
            lua_pcall(m_state, 0, 0, 0) != 0) {
            engine::logError("CLua: chunk failed: %s", lua_tostring(m_state, -1));
            result = 1;
        }
    }
    lua_settop(m_state, 0);
    return result;
}

int CLua::executeGlobalFunction(const char* name) {
    return executeFunction(name, {});
}

int CLua::callLuaFuncByFile(const char* fileName, const char* functionName, const CCLuaValue* value, ...) {
    // The two conventions are opposite: the file answers 0 for success, while this method answers
    // 1 when the call succeeded and 0 otherwise. The function's result is dropped.
    if (executeScriptFile(fileName) != 0) return 0;
    std::vector<CCLuaValue> values;
    va_list args;
    va_start(args, value);
    // The list ends at the first null pointer, so callers must close it with one of pointer type;
    // without it va_arg would read past the arguments. A null first value means no arguments.
    for (const CCLuaValue* v = value; v; v = va_arg(args, const CCLuaValue*)) values.push_back(*v);
    va_end(args);
    CCLuaValue result;
    return executeFunction(functionName, values, result);
}

// ---------------------------------------------------------------------------------------------
// Calls

void CLua::pushValue(const CCLuaValue& value) {
    // Pushes exactly one slot for each kind, so the argument count given to lua_pcall stays right
    // even for kinds that become nil. The callers have already made room with roomFor.
    switch (value.getType()) {
        case CCLuaValue::TypeInt:
            lua_pushinteger(m_state, value.asInt());
            break;
        case CCLuaValue::TypeInt64:
            // With lua_Number as a double, integers are exact up to 2^53 only: 9007199254740993
            // arrives as 9007199254740992.
            lua_pushnumber(m_state, static_cast<lua_Number>(value.asInt64()));
            break;
        case CCLuaValue::TypeFloat:
            lua_pushnumber(m_state, value.asFloat());
            break;
        case CCLuaValue::TypeDouble:
            lua_pushnumber(m_state, value.asDouble());
            break;
        case CCLuaValue::TypeBoolean:
            lua_pushboolean(m_state, value.asBoolean());
            break;
        case CCLuaValue::TypeString:
            // Pushed with its length, so zero bytes inside the string are kept.
            lua_pushlstring(m_state, value.asString().data(), value.asString().size());
            break;
        case CCLuaValue::TypeObject:
            if (value.asObject())
                tolua_pushusertype(m_state, value.asObject(), value.getObjectTypename().c_str());
            else
                lua_pushnil(m_state);
            break;
        default:
            lua_pushnil(m_state);
            break;  // dictionaries and arrays are not script arguments
    }
}

// Calls the function below argCount values with one result, under the budget. Answers 1 on
// success with the result in out (a number, boolean or string) or in number (a number, a
// boolean as 0 or 1, anything else 0), whichever is given.
int CLua::callWithOneResult(int argCount, CCLuaValue* out, int* number) {
    int status = 0;
    {
        luasandbox::ScriptEntry entry(m_state);
        status = lua_pcall(m_state, argCount, 1, 0);
    }
    // On failure neither out nor number is written, which is why the callers set them to an empty
    // value or 0 beforehand.
    if (status != 0) {
        engine::logError("CLua: script call failed: %s", lua_tostring(m_state, -1));
        lua_settop(m_state, 0);
        return 0;
    }
    if (number) {
        // lua_type is used because lua_isnumber also accepts numeric strings. A returned "12"
        // therefore gives 0 in number and stays a string in out.
        if (lua_type(m_state, -1) == LUA_TNUMBER)
            *number = clampToInt(lua_tonumber(m_state, -1));
        else
            *number = lua_isboolean(m_state, -1) && lua_toboolean(m_state, -1) ? 1 : 0;
    }
    if (out) {
        if (lua_type(m_state, -1) == LUA_TNUMBER)
            *out = CCLuaValue::doubleValue(lua_tonumber(m_state, -1));
        else if (lua_isboolean(m_state, -1))
            *out = CCLuaValue::booleanValue(lua_toboolean(m_state, -1) != 0);
        else if (lua_type(m_state, -1) == LUA_TSTRING)
            *out = CCLuaValue::stringValue(lua_tostring(m_state, -1));
        else
            out->clearValue();
    }
    // Comes after the conversion, since the pointer from lua_tostring is only good while the
    // string is on the stack. Nothing a caller left there survives a call.
    lua_settop(m_state, 0);
    return 1;
}

int CLua::executeFunction(const char* functionName, std::initializer_list<CCLuaValue> values) {
    int number = 0;
    // 0 can mean that the call failed or that the script returned 0, false or nil. The overload
    // with out tells these apart: it answers whether the call succeeded.
    return callGlobal(functionName, values.begin(), values.size(), nullptr, &number) ? number : 0;
}

int CLua::executeFunction(const char* functionName, const std::vector<CCLuaValue>& values, CCLuaValue& out) {
    out.clearValue();
    return callGlobal(functionName, values.data(), values.size(), &out, nullptr);
}

int CLua::callGlobal(const char* functionName, const CCLuaValue* values, std::size_t count, CCLuaValue* out,
                     int* number) {
    if (!m_state || !functionName || !*functionName) return 0;
    lua_getglobal(m_state, functionName);
    // A missing function is not logged; it answers 0 just as a failed call does.
    if (!lua_isfunction(m_state, -1) || !roomFor(m_state, count)) {
        lua_settop(m_state, 0);
        return 0;
    }
    for (std::size_t i = 0; i < count; ++i) pushValue(values[i]);
    return callWithOneResult(static_cast<int>(count), out, number);
}

// Leaves the function on top and answers true, or leaves the stack as it was and answers false. A
// removed id reads as nil and so counts as unknown.
bool CLua::pushRefFunction(int refId) {
    if (!m_state || refId == 0) return false;
    lua_getfield(m_state, LUA_REGISTRYINDEX, kRefTable);
    lua_rawgeti(m_state, -1, refId);
    lua_remove(m_state, -2);
    if (lua_isfunction(m_state, -1)) return true;
    lua_pop(m_state, 1);
    return false;
}

int CLua::executeFunction(int refId, std::initializer_list<CCLuaValue> values) {
    return callRef(refId, values.begin(), values.size());
}

int CLua::callRef(int refId, const CCLuaValue* values, std::size_t count) {
    // The state is tested again below because pushRefFunction also answers false when there is
    // none.
    if (!pushRefFunction(refId) || !roomFor(m_state, count)) {
        if (m_state) lua_settop(m_state, 0);
        return 0;
    }
    for (std::size_t i = 0; i < count; ++i) pushValue(values[i]);
    int number = 0;
    return callWithOneResult(static_cast<int>(count), nullptr, &number) ? number : 0;
}

int CLua::executeFunctionByRefID(int refId, int argCount) {
    if (!m_state) return 0;
    // The caller has already pushed the arguments, so argCount may not exceed what is on the
    // stack.
    if (argCount < 0 || argCount > lua_gettop(m_state) || !pushRefFunction(refId)) {
        lua_settop(m_state, 0);
        return 0;
    }
    // Moves the function below its arguments: with two of them the stack a, b, f becomes f, a, b.
    lua_insert(m_state, -(argCount + 1));
    int number = 0;
    return callWithOneResult(argCount, nullptr, &number) ? number : 0;
}

int CLua::executeFunctionWithIntegerData(int refId, int data) {
    return executeFunction(refId, {CCLuaValue::intValue(data)});
}

int CLua::executeFunctionWithFloatData(int refId, float data) {
    return executeFunction(refId, {CCLuaValue::floatValue(data)});
}

int CLua::executeFunctionWithBooleanData(int refId, bool data) {
    return executeFunction(refId, {CCLuaValue::booleanValue(data)});
}

// The script function receives the event type and the touch's x and y, and its answer is returned
// as an int. No touch answers 0 without a call.
int CLua::executeTouchEvent(int refId, int eventType, const engine::Touch* touch) {
    if (!touch) return 0;
    const engine::Vec2 at = touch->getLocation();
    return executeFunction(refId, {CCLuaValue::intValue(eventType), CCLuaValue::floatValue(at.x),
                                   CCLuaValue::floatValue(at.y)});
}

// ---------------------------------------------------------------------------------------------
// Function references

int CLua::refFunction() {
    // Takes the function on top of the stack and pops it, whether or not it was a function. Id 0
    // means no function.
    if (!m_state) return 0;
    const int id = refFunction(m_state, -1);
    lua_pop(m_state, 1);
    return id;
}

int CLua::refFunction(lua_State* L, int index) {
    if (!L || !lua_isfunction(L, index)) return 0;
    // Made absolute before the table is pushed, because a negative index would then point at
    // another value: with three values on the stack, -1 becomes 3.
    index = index < 0 ? lua_gettop(L) + index + 1 : index;
    lua_getfield(L, LUA_REGISTRYINDEX, kRefTable);
    lua_pushvalue(L, index);
    // Ids only count up and removeLuaHandler does not give them back, so an old id cannot come to
    // name a newer function.
    lua_rawseti(L, -2, ++m_nextRefId);
    lua_pop(L, 1);
    return m_nextRefId;
}

void CLua::removeLuaHandler(int refId) {
    if (!m_state || refId == 0) return;
    lua_getfield(m_state, LUA_REGISTRYINDEX, kRefTable);
    // Storing nil lets Lua collect the function. A timer record under this id is not touched; its
    // later ticks find no function and answer 0.
    lua_pushnil(m_state);
    lua_rawseti(m_state, -2, refId);
    lua_pop(m_state, 1);
}

// ---------------------------------------------------------------------------------------------
// Modules

void CLua::addSearchPath(const char* folder) {
    if (!m_state || !folder) return;
    lua_getglobal(m_state, LUA_LOADLIBNAME);
    lua_getfield(m_state, -1, "path");
    const char* current = lua_tostring(m_state, -1);
    // Appends to the existing path: "a/?.lua" with folder "b" becomes "a/?.lua;b/?.lua". The old
    // string stays on the stack meanwhile, which keeps current valid.
    lua_pushfstring(m_state, "%s;%s/?.lua", current ? current : "", folder);
    lua_setfield(m_state, -3, "path");
    lua_settop(m_state, 0);
}

void CLua::addLuaLoader(int (*loader)(lua_State*)) {
    if (!m_state || !loader) return;
    lua_getglobal(m_state, LUA_LOADLIBNAME);
    lua_getfield(m_state, -1, "loaders");
    if (lua_istable(m_state, -1)) {
        lua_pushcfunction(m_state, loader);
        // Slot 2 is where stock Lua 5.1 keeps its package.path searcher. The loader replaces what
        // is there, and a second call replaces the first loader.
        lua_rawseti(m_state, -2, 2);
    }
    lua_settop(m_state, 0);
}

bool CLua::require(const char* name) {
    if (!luasandbox::isBareName(name)) return false;
    const std::string file = std::string(name) + ".lua";
    // The name comes without its extension: "shop" runs and records "shop.lua". Only a successful
    // run is recorded, so a failed one is tried again at the next call.
    if (m_loaded.count(file)) return true;
    if (executeScriptFile(file.c_str()) != 0) return false;
    m_loaded.insert(file);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Schedules

unsigned CLua::addSchedule(int refId, engine::Ref* target, float interval, bool once) {
    if (!s_pSharedClass || refId == 0) return 0;
    // One function id can have one schedule, since the id is the key of its record. A second
    // request answers 0 and leaves the first running.
    if (m_schedules.count(refId)) return 0;
    const unsigned entry =
        engine::Director::getInstance()->getScheduler()->scheduleScriptFunc(refId, interval, false);
    m_schedules[refId] = CScheduleData::create(refId, entry, target, once);
    m_schedules[refId].setInterval(interval);
    return entry;
}

unsigned CLua::schedule(int refId, engine::Ref* target, float interval) {
    return addSchedule(refId, target, interval, false);
}

unsigned CLua::scheduleOnce(int refId, engine::Ref* target, float interval) {
    return addSchedule(refId, target, interval, true);
}

// Stopping a schedule also forgets its record, so its function can be scheduled again.
void CLua::unSchedule(unsigned entryId) {
    engine::Director::getInstance()->getScheduler()->unscheduleScriptEntry(entryId);
    // The records are keyed by function id while scripts hold the entry id, hence the search. It
    // returns right after erase, which makes the iterator invalid.
    for (auto it = m_schedules.begin(); it != m_schedules.end(); ++it) {
        if (it->second.getIdEntry() == entryId) {
            m_schedules.erase(it);
            return;
        }
    }
}

// These two stop the timers and keep the records: a function stopped this way stays known as
// scheduled, so scheduling it again gives 0 until the engine is released.
void CLua::unscheduleSelector(engine::Ref* target) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    for (auto& entry : m_schedules)
        if (entry.second.getTargetObject() == target) scheduler->unscheduleScriptEntry(entry.second.getIdEntry());
}

void CLua::unscheduleAll() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    for (auto& entry : m_schedules) scheduler->unscheduleScriptEntry(entry.second.getIdEntry());
}

int CLua::executeSchedule(int refId, float elapsed) {
    engine::Ref* target = nullptr;
    unsigned entryId = 0;
    auto it = m_schedules.find(refId);
    if (it != m_schedules.end()) {
        target = it->second.getTargetObject();
        entryId = it->second.getIdEntry();
        // A one-time schedule is stopped and forgotten before its function runs, so that function
        // can schedule itself again. The target and entry id were copied above because the record
        // is gone afterwards.
        if (it->second.getIsOnce()) {
            engine::Director::getInstance()->getScheduler()->unscheduleScriptEntry(entryId);
            m_schedules.erase(it);
        }
    }
    // The script function gets the target or nil, the elapsed time and the entry id, which it can
    // use to stop its own timer. refValue retains the target for the length of the call. Without a
    // record the target is nil and the entry 0.
    return executeFunction(
        refId, {target ? CCLuaValue::refValue(target, "Ref") : CCLuaValue::refValue(nullptr, "Ref"),
                CCLuaValue::floatValue(elapsed), CCLuaValue::intValue(static_cast<int>(entryId))});
}

// The pointer leads into m_schedules, so it must not be kept once schedules are changed.
const CScheduleData* CLua::getScheduleData(int refId) const {
    auto it = m_schedules.find(refId);
    return it == m_schedules.end() ? nullptr : &it->second;
}

void CLua::onNodeExit(engine::Node* node) {
    // Compared as Ref pointers, the type the records hold. The timer itself keeps running, and its
    // function then gets nil as target.
    engine::Ref* gone = node;
    for (auto& entry : m_schedules)
        if (entry.second.getTargetObject() == gone) entry.second.setTargetObject(nullptr);
}

void CLua::removeCCObjectByID(engine::Ref* object) {
    if (!object) return;
    for (auto& entry : m_schedules)
        if (entry.second.getTargetObject() == object) entry.second.setTargetObject(nullptr);
    if (!m_state) return;
    // Every bound engine class derives from "Ref" and shares its table of pushed objects.
    const int top = lua_gettop(m_state);
    luaL_getmetatable(m_state, "Ref");
    if (lua_istable(m_state, -1)) {
        lua_pushstring(m_state, "tolua_ubox");
        lua_rawget(m_state, -2);
        if (lua_istable(m_state, -1)) {
            lua_pushlightuserdata(m_state, object);
            lua_rawget(m_state, -2);
            // The userdata a script may still hold points to its object through this box. Clearing
            // it makes the script's variable refer to null instead of the freed object.
            if (lua_type(m_state, -1) == LUA_TUSERDATA)
                if (void* box = lua_touserdata(m_state, -1)) *static_cast<void**>(box) = nullptr;
            lua_pop(m_state, 1);
            // The entry is keyed by address. Left in place, it could match a new object that
            // happens to be allocated at the same address.
            lua_pushlightuserdata(m_state, object);
            lua_pushnil(m_state);
            lua_rawset(m_state, -3);
        }
    }
    lua_settop(m_state, top);
}

// ---------------------------------------------------------------------------------------------
// The rest of the script side

void CLua::setText(engine::Ref* layer, const char* controlName, const char* textKey) {
    auto* ui = dynamic_cast<CCZqUILayer*>(layer);
    if (!ui || !controlName || !textKey) return;
    auto* font = dynamic_cast<CCZqFont*>(ui->getControl(controlName));
    if (!font) return;
    // With a string table textKey is looked up in it; without one the key itself is shown. A
    // control that is missing or not a CCZqFont is left alone.
    if (gStrTable)
        font->setText(gStrTable->getText(textKey).c_str());
    else
        font->setText(textKey);
}

void CLua::addChild(engine::Node* parent, engine::Node* child, int zOrder, int tag) {
    if (parent && child && parent != child) parent->addChild(child, zOrder, tag);
}

void CLua::addChildByPopupManager(engine::Node* node, int order, int scene, bool flag) {
    if (node) cPopUpManager::sharedClass()->insertOrderPopup(node, order, scene, flag, true, nullptr);
}

void CLua::runAction(engine::Node* node, CLuaAction* action, bool release) {
    if (node && action)
        if (engine::FiniteTimeAction* folded = action->getActions()) node->runAction(folded);
    // Happens after runAction, since the folded action is obtained from this one, and also when
    // there is no node, so a caller that passes release gives up its reference either way.
    if (release && action) action->release();
}
