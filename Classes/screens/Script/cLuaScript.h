#pragma once
// One script of the runtime: a Lua thread of cLuaManager's state with its own error text.
// RunFile loads a content file as the thread's main function and may start it; Resume
// continues it with one number; the game calls the script's global functions between its
// suspensions. Every entry (resume, call) runs under the sandbox's instruction budget; a
// failure is kept in the error text (prefix and message, at most 255 characters), logged in one
// line (a call of a function the script does not define is not logged), and the call answers -1,
// an empty string or false. An error inside the running body is logged and leaves the thread
// dead: later resumes do nothing and later calls fail.
#include <string>

struct lua_State;
class cLuaManager;

class cLuaScript {
public:
    enum { kStateRunning = 2, kStateCreated = 3 };

    explicit cLuaScript(cLuaManager* manager);
    ~cLuaScript();
    cLuaScript(const cLuaScript&) = delete;
    cLuaScript& operator=(const cLuaScript&) = delete;

    // Loads the content file at path (relative, no "..") and, with start, resumes it once.
    bool RunFile(const char* path, bool start);
    bool RunFile2(const char* path, bool start) { return RunFile(path, start); }
    // Runs a chunk named "Console": -1 when it does not compile, else 0.
    int RunString(const char* text);
    void Resume(float value);
    // Yields the running thread with its topmost value; only from a C function it runs.
    int Wait();
    // Advances the clock; answers the next script of the manager's list.
    cLuaScript* Update(int ms);

    int CallFn(const char* name, int value);
    int CallFn(const char* name, float value);
    int CallFn(const char* name, const int* values, int count);
    int CallFn(const char* name, const char* text, int length);
    std::string CallFnReturnStr(const char* name, int value);

    void FormatError(const char* prefix);
    void OutputError() {}

    const char* getErrorText() const { return m_errorText; }
    int getState() const { return m_state; }
    int getClock() const { return m_clock; }
    int getWakeTime() const { return m_wakeTime; }
    int getWaitFrames() const { return m_waitFrames; }
    bool isDead() const { return m_dead; }
    lua_State* getThread() const { return m_thread; }
    cLuaScript* getNext() const { return m_next; }
    void setNext(cLuaScript* next) { m_next = next; }

private:
    int callFunction(const char* name, const char* prefix, int argCount);
    void setError(const char* prefix, const char* message, bool quiet = false);

    cLuaManager* m_manager;
    cLuaScript* m_next = nullptr;
    int m_state = kStateCreated;
    int m_wakeTime = 0;
    int m_waitFrames = 0;
    int m_clock = 0;
    lua_State* m_thread = nullptr;
    char m_errorText[256];
    bool m_dead = false;
    bool m_finished = false;
};
