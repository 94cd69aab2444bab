#pragma once
// The hook-script engine: one sandboxed Lua 5.1 state (screens/Script/LuaSandbox.h) with the tolua++
// binding of the script classes, running the hook scripts of the script folder and calling
// their functions with typed values. The engine knows it through LuaScriptEngineAdapter.
//
// Contract: file names are bare names under the script folder ([A-Za-z0-9_.], no ".."); every
// entry from C runs under the sandbox's instruction budget; a failing call leaves the stack
// empty and answers a neutral result (0, or -1 / 1 for files). Function references are ids
// in the registry table "tolua_refid_func_mapping".
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CCLuaValue.h"
#include "LuaSandbox.h"

namespace engine {
class Node;
class Ref;
class Touch;
}  // namespace engine
class CLuaAction;
class LuaScriptEngineAdapter;

// One script timer: the function's reference id, the scheduler entry, whether it fires once,
// its interval and its target (not retained; cleared when the target node leaves the scene).
class CScheduleData {
public:
    static CScheduleData create(int idFun, unsigned idEntry, engine::Ref* target, bool once);

    int getIdFun() const { return m_idFun; }
    void setIdFun(int id) { m_idFun = id; }
    unsigned getIdEntry() const { return m_idEntry; }
    void setIdEntry(unsigned id) { m_idEntry = id; }
    bool getIsOnce() const { return m_isOnce; }
    void setIsOnce(bool once) { m_isOnce = once; }
    float getInterval() const { return m_interval; }
    void setInterval(float interval) { m_interval = interval; }
    engine::Ref* getTargetObject() const { return m_target; }
    void setTargetObject(engine::Ref* target) { m_target = target; }

private:
    int m_idFun = 0;
    unsigned m_idEntry = 0;
    bool m_isOnce = true;
    float m_interval = 0;
    engine::Ref* m_target = nullptr;
};

class CLua {
public:
    static CLua* sharedClass();
    // Stops every hook-script schedule, unregisters from the engine and deletes the engine.
    static void release();
    static bool hasSharedClass() { return s_pSharedClass != nullptr; }

    static void setScriptPath(const char* folder);
    static const std::string& getScriptPath() { return s_scriptPath; }
    // The decoder of enciphered scripts, shared with the script runtime.
    static void setScriptDecoder(luasandbox::ScriptDecoder decoder);

    // ---- running files and chunks ----
    // Runs a file of the script folder: 0 ran, 1 failed to compile or run, -1 missing or empty
    // (also for a name that is not bare).
    int executeScriptFile(const char* fileName);
    int executeString(const char* code);
    int executeGlobalFunction(const char* name);
    // Runs the file, then calls its function with the values up to the first null through the
    // three-argument executeFunction; that call's flag, 0 when the file failed.
    int callLuaFuncByFile(const char* fileName, const char* functionName, const CCLuaValue* value, ...);

    // ---- calling functions ----
    // The numeric result (a boolean as 0 or 1); 0 when missing, failing or anything else.
    int executeFunction(const char* functionName, std::initializer_list<CCLuaValue> values);
    // 1 when the call succeeded, with a number (as double), boolean or string result in out.
    int executeFunction(const char* functionName, const std::vector<CCLuaValue>& values, CCLuaValue& out);
    int executeFunction(int refId, std::initializer_list<CCLuaValue> values);
    // Calls the referenced function with the argCount values on top of the stack.
    int executeFunctionByRefID(int refId, int argCount);
    int executeFunctionWithIntegerData(int refId, int data);
    int executeFunctionWithFloatData(int refId, float data);
    int executeFunctionWithBooleanData(int refId, bool data);
    // A touch for the referenced function: (event type, x, y), the touch's point in GL
    // coordinates; 0 without a touch.
    int executeTouchEvent(int refId, int eventType, const engine::Touch* touch);

    // ---- function references ----
    // A reference id for the function on top of the stack (popped); 0 when it is no function.
    int refFunction();
    // The same for the function at index of L's stack (not popped), for the binding.
    int refFunction(lua_State* L, int index);
    void removeLuaHandler(int refId);
    // Forgets an engine object, keyed by its address: the binding's value for it is emptied
    // (a script still holding it gets an error, not a dead object) and dropped, and schedule
    // targets pointing at it are cleared.
    void removeCCObjectByID(engine::Ref* object);
    lua_State* getLuaState() const { return m_state; }

    // ---- modules ----
    // Appends ";folder/?.lua" to package.path.
    void addSearchPath(const char* folder);
    // Installs the loader as package.loaders[2].
    void addLuaLoader(int (*loader)(lua_State*));
    // Runs name + ".lua" once: true when it ran now or before; a failed run is not marked.
    bool require(const char* name);

    // ---- schedules ----
    // The scheduler entry id; 0 when the reference id has a record (scheduled, or stopped by
    // unscheduleSelector or unscheduleAll).
    unsigned schedule(int refId, engine::Ref* target, float interval);
    unsigned scheduleOnce(int refId, engine::Ref* target, float interval);
    // Stops the entry and forgets its record.
    void unSchedule(unsigned entryId);
    // Stop the timers (of the target's records, or all) and keep the records.
    void unscheduleSelector(engine::Ref* target);
    void unscheduleAll();
    // A timer tick: a once-record is removed first; then the function gets (target "Ref",
    // elapsed, entry id).
    int executeSchedule(int refId, float elapsed);
    const CScheduleData* getScheduleData(int refId) const;

    // ---- the rest of the script side ----
    void onReceive() {}
    bool isDebug() const { return false; }
    bool isPlatform(int id) const { return id == 2; }
    void log(const char*) {}
    void setText(engine::Ref* layer, const char* controlName, const char* textKey);
    void addChild(engine::Node* parent, engine::Node* child, int zOrder, int tag);
    void addChildByPopupManager(engine::Node* node, int order, int scene, bool flag);
    void runAction(engine::Node* node, CLuaAction* action, bool release);

    // A node left the scene: schedule targets that point at it are cleared.
    void onNodeExit(engine::Node* node);

private:
    CLua();
    ~CLua();
    CLua(const CLua&) = delete;
    CLua& operator=(const CLua&) = delete;

    void pushValue(const CCLuaValue& value);
    int callGlobal(const char* functionName, const CCLuaValue* values, std::size_t count, CCLuaValue* out,
                   int* number);
    int callRef(int refId, const CCLuaValue* values, std::size_t count);
    int callWithOneResult(int argCount, CCLuaValue* out, int* number);
    unsigned addSchedule(int refId, engine::Ref* target, float interval, bool once);
    bool pushRefFunction(int refId);

    static CLua* s_pSharedClass;
    static std::string s_scriptPath;
    lua_State* m_state = nullptr;
    LuaScriptEngineAdapter* m_adapter = nullptr;
    std::set<std::string> m_loaded;  // module files run by require
    std::map<int, CScheduleData> m_schedules;
    int m_nextRefId = 0;
};
