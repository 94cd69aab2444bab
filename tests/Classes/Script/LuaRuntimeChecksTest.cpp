// The script runtime as the script manager and its callers meet it: a script that does not load
// or fails while it runs leaves one log line and a neutral answer, and the next call works.
#include <gtest/gtest.h>

#include <string>

#include "model/Account/cGlobal.h"
#include "engine/Log.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cLuaManager.h"
#include "screens/Script/cLuaScript.h"
#include "support/LayerLinks.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

extern "C" {
#include <lua.h>
}

namespace {

class LuaRuntimeChecks : public ::testing::Test {
protected:
    void SetUp() override {
        cGlobal::sharedClass();  // as the start-up makes it, before the script manager
        ZqFileUtils::AddSearchPath(dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
    }
    void TearDown() override {
        CScriptMgr::purgeSharedClass();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    void put(const std::string& name, const std::string& text) {
        ASSERT_TRUE(dir.write(name, text));
        ZqFileUtils::ClearSearchPath();
    }
    cLuaManager* runtime() { return CScriptMgr::sharedClass()->getLuaManager(); }
    int global(const char* name) {
        lua_State* L = runtime()->getLuaState();
        lua_getglobal(L, name);
        const int value = static_cast<int>(lua_tonumber(L, -1));
        lua_pop(L, 1);
        return value;
    }
    testsupport::TempDir dir;
    testsupport::LayerLinks links;
};

// A main script that does not compile, or whose body fails on its first run, leaves one log
// line; the next script loads, runs and is updated by the manager's frames.
TEST_F(LuaRuntimeChecks, AFailingMainScriptLogsOnceAndTheNextOneRuns) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"Script/Broken.lua", "function Update(ms) return 0\n"},
        {"Script/Fails.lua", "local t = nil\nt.x = 1\n"},
    };
    put("Script/Good.lua", "updates = 0\nfunction Update(ms) updates = updates + 1 return 0 end\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put(c.name, c.text);
        CScriptMgr* mgr = CScriptMgr::sharedClass();
        {
            engine::ScopedLogCapture log;
            mgr->LoadScript(c.name);
            EXPECT_EQ(log.lines(), 1) << log.text();
        }
        mgr->CloseScript(true);
        ASSERT_TRUE(mgr->LoadScript("Script/Good.lua"));
        ASSERT_NE(mgr->getRunningScript(), nullptr);
        EXPECT_EQ(mgr->getRunningScript()->CallFn("Update", 20), 0);
        EXPECT_EQ(global("updates"), 1);
        CScriptMgr::purgeSharedClass();
    }
}

// A function that fails answers -1 (or an empty text) with one log line; the script's next call
// still reaches it.
TEST_F(LuaRuntimeChecks, AFailingCallLogsOnceAndTheNextCallWorks) {
    cLuaScript* script = runtime()->CreateScript();
    ASSERT_EQ(script->RunString("seen = 0\n"
                                "function Pick(n) if n == 1 then error('bad pick') end seen = n return n * 2 end\n"),
              0);
    const struct {
        const char* form;
        int (*call)(cLuaScript*);
    } failing[] = {
        {"int", [](cLuaScript* s) { return s->CallFn("Pick", 1); }},
        {"float", [](cLuaScript* s) { return s->CallFn("Pick", 1.0f); }},
        {"ints", [](cLuaScript* s) { const int one[] = {1}; return s->CallFn("Pick", one, 1); }},
        {"text", [](cLuaScript* s) { return s->CallFn("Pick", "\1", 1); }},
    };
    for (const auto& f : failing) {
        SCOPED_TRACE(f.form);
        {
            engine::ScopedLogCapture log;
            EXPECT_EQ(f.call(script), -1);
            EXPECT_EQ(log.lines(), 1) << log.text();
        }
        EXPECT_EQ(script->CallFn("Pick", 3), 6);
        EXPECT_EQ(global("seen"), 3);
    }
    {
        engine::ScopedLogCapture log;
        EXPECT_EQ(script->CallFnReturnStr("Pick", 1), "");
        EXPECT_EQ(log.lines(), 1) << log.text();
    }
    EXPECT_EQ(script->CallFnReturnStr("Pick", 4), "8");
    // A function the script leaves out fails without a log line: the game calls optional ones.
    {
        engine::ScopedLogCapture log;
        EXPECT_EQ(script->CallFn("Absent", 1), -1);
        EXPECT_EQ(script->CallFnReturnStr("Absent", 1), "");
        EXPECT_EQ(log.lines(), 0) << log.text();
    }
    EXPECT_EQ(std::string(script->getErrorText()).rfind("Error: Absent Lua:", 0), 0u);
    delete script;
}

}  // namespace
