// The hook-script engine: running files under the script folder, calling their functions with
// string and object values, and its place as the engine's script engine.
#include <gtest/gtest.h>

#include <string>

#include "RenderBridge/CCZqNode.h"
#include "Script/CLua.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/ScriptEngine.h"
#include "support/TempDir.h"

extern "C" {
#include <lua.h>
}

namespace {

class Owner : public engine::Ref {};

std::string scripts() { return std::string(GAME_FIXTURE_DIR) + "/ui/Script/toLuaScript"; }

class CLuaTest : public ::testing::Test {
protected:
    void SetUp() override { CLua::setScriptPath(scripts().c_str()); }
    void TearDown() override {
        CLua::release();
        CLua::setScriptPath("");
    }
};

TEST_F(CLuaTest, OneSharedEngineRegisteredWithTheEngineUntilReleased) {
    EXPECT_FALSE(CLua::hasSharedClass());
    CLua* lua = CLua::sharedClass();
    EXPECT_EQ(CLua::sharedClass(), lua);
    EXPECT_EQ(engine::ScriptEngineManager::getInstance()->getScriptEngine(), lua);
    EXPECT_EQ(CLua::getScriptPath(), scripts());
    CLua::release();
    EXPECT_FALSE(CLua::hasSharedClass());
    EXPECT_EQ(engine::ScriptEngineManager::getInstance()->getScriptEngine(), nullptr);
    CLua::release();  // twice is harmless
}

TEST_F(CLuaTest, ExecuteScriptFileAnswersRanMissingOrFailed) {
    CLua* lua = CLua::sharedClass();
    EXPECT_EQ(lua->executeScriptFile("press.lua"), 0);
    EXPECT_EQ(lua->executeFunction("readPress", {}), 1);
    EXPECT_EQ(lua->executeScriptFile("absent.lua"), -1);
    EXPECT_EQ(lua->executeScriptFile("broken.lua"), 1);
    EXPECT_EQ(lua->executeScriptFile(nullptr), 1);
    // A leading byte-order mark is dropped.
    EXPECT_EQ(lua->executeScriptFile("bom.lua"), 0);
    EXPECT_EQ(lua->executeFunction("bomValue", {}), 7);
    EXPECT_EQ(lua_gettop(lua->getLuaState()), 0);
}

TEST_F(CLuaTest, AnEncipheredScriptIsNotRunWithoutItsDecoder) {
    testsupport::TempDir dir;
    std::string header(128, '\0');
    header[0] = char(128);
    header[4] = 1;
    header.replace(12, 4, "LUAC");
    ASSERT_TRUE(dir.write("sealed.lua", header + "sealed = true"));
    CLua::setScriptPath(dir.path().c_str());
    CLua* lua = CLua::sharedClass();
    EXPECT_EQ(lua->executeScriptFile("sealed.lua"), 1);
    EXPECT_EQ(lua->executeString("assert(sealed == nil)"), 0);
}

TEST_F(CLuaTest, FunctionsGetStringsAndTypedObjectsAndLeaveTheStackEmpty) {
    CLua* lua = CLua::sharedClass();
    ASSERT_EQ(lua->executeScriptFile("press.lua"), 0);
    Owner owner;
    CCZqNode* node = CCZqNode::node();
    ASSERT_NE(node, nullptr);
    node->retain();
    EXPECT_EQ(lua->executeFunction("describe", {objectValue(&owner, "Ref"), objectValue(node, "Node"),
                                                stringValue("<btn>ok")}),
              7);
    EXPECT_EQ(lua->executeFunction("noSuchFunction", {}), 0);
    ASSERT_EQ(lua->executeString("function fails() error('no') end function yes() return true end "
                                 "function text() return 'abc' end"),
              0);
    EXPECT_EQ(lua->executeFunction("fails", {}), 0);
    EXPECT_EQ(lua->executeFunction("yes", {}), 1);
    EXPECT_EQ(lua->executeFunction("text", {}), 0);
    EXPECT_EQ(lua_gettop(lua->getLuaState()), 0);

    // callLuaFuncByFile runs the file first; a missing file answers 0 without a call.
    CLuaValue name = stringValue("four");
    EXPECT_EQ(lua->callLuaFuncByFile("press.lua", "readPress", nullptr), 2);
    EXPECT_EQ(lua->callLuaFuncByFile("absent.lua", "readPress", nullptr), 0);
    CLuaValue ref = objectValue(&owner, "Ref"), nodeValue = objectValue(node, "Node");
    EXPECT_EQ(lua->callLuaFuncByFile("press.lua", "describe", &ref, &nodeValue, &name, nullptr), 4);
    EXPECT_EQ(lua->executeFunction("readPress", {}), 3);
    // The script sees each object as the class name it was handed with.
    Owner other;
    CCZqNode* otherNode = CCZqNode::node();
    EXPECT_EQ(lua->executeFunction("describe", {objectValue(&other, "Node"), objectValue(otherNode, "Ref"),
                                                stringValue("x")}),
              -1);
    node->release();
}

TEST_F(CLuaTest, ScriptTimersCallTheirFunctionAndStopOnRelease) {
    CLua* lua = CLua::sharedClass();
    ASSERT_EQ(lua->executeString("ticks = 0 function tick(dt) ticks = ticks + 1 end"), 0);
    lua_State* L = lua->getLuaState();
    lua_getglobal(L, "tick");
    int handler = lua->refFunction();
    ASSERT_NE(handler, 0);
    EXPECT_EQ(lua->executeSchedule(handler, 0.1f, nullptr), 0);
    EXPECT_EQ(lua->executeSchedule(handler + 1000, 0.1f, nullptr), 0);  // unknown: nothing
    lua->executeString("assert(ticks == 1)");
    unsigned entry = lua->scheduleScriptFunc(handler, 0, false);
    ASSERT_NE(entry, 0u);
    engine::Director::getInstance()->mainLoop(0.1f);
    engine::Director::getInstance()->mainLoop(0.1f);
    EXPECT_EQ(lua->executeString("assert(ticks >= 2)"), 0);
    lua->removeScriptHandler(handler);
    EXPECT_EQ(lua->executeSchedule(handler, 0.1f, nullptr), 0);
    CLua::release();
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScriptEntryScheduled(entry));
}

}  // namespace
