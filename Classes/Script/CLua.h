#pragma once
// The hook-script engine: one shared Lua 5.1 interpreter (with tolua++) that runs the hook
// scripts under the script folder and calls their global functions with string and object
// values. It is the engine's registered script engine while it exists, so the UI layer's ".lua"
// commands and script timers reach it through the engine.
//
// It holds what the toolkit and the shell call: the folder, running a file, calling a
// function of a file or a global function, and the engine's script-engine operations.
#include <string>
#include <vector>

#include "engine/ScriptEngine.h"

struct lua_State;

namespace engine {
class Ref;
}

// A value handed to a script function: a string, or an object that the script sees as the
// named class ("Ref", "Node").
struct CLuaValue {
    enum Kind { kString, kObject };
    Kind kind = kString;
    std::string text;
    engine::Ref* object = nullptr;
    std::string className;
};

CLuaValue stringValue(const char* text);
CLuaValue objectValue(engine::Ref* object, const char* className);

class CLua : public engine::ScriptEngine {
public:
    static CLua* sharedClass();
    // Stops the script timers, unregisters from the engine and deletes the engine.
    static void release();
    static bool hasSharedClass() { return s_instance != nullptr; }

    static void setScriptPath(const char* folder);
    static const std::string& getScriptPath() { return s_scriptPath; }

    // Runs fileName under the script folder: 0 when it ran, -1 when the file is missing,
    // 1 when it could not be loaded or failed while running.
    int executeScriptFile(const char* fileName) override;
    // Runs the file, then calls its global function with values up to the first null; the
    // function's numeric result, 0 when the file fails.
    int callLuaFuncByFile(const char* fileName, const char* functionName, const CLuaValue* value, ...);
    // The global function's numeric result (a boolean as 0 or 1); 0 when it is missing or fails.
    // The interpreter's stack is left empty.
    int executeFunction(const char* functionName, const std::vector<CLuaValue>& values);

    int executeString(const char* code) override;
    int executeGlobalFunction(const char* name) override;
    int executeSchedule(int handler, float dt, engine::Node* node) override;
    void removeScriptHandler(int handler) override;

    // A handler number for the function on top of the stack (popped), for script timers.
    int refFunction();
    // A script timer through the engine's scheduler, stopped by release().
    unsigned scheduleScriptFunc(int handler, float interval, bool paused);
    lua_State* getLuaState() const { return m_state; }

private:
    CLua();
    ~CLua() override;
    int callOnStack(int argCount, const char* what);
    void pushValue(const CLuaValue& value);

    static CLua* s_instance;
    static std::string s_scriptPath;
    lua_State* m_state = nullptr;
    std::vector<int> m_handlers;  // registry references handed out for timers
    std::vector<unsigned> m_scheduleEntries;
};
