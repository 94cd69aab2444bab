// The flow functions of the script library as a tutorial script calls them: the hold switch and
// the draws.
#include <gtest/gtest.h>

#include <string>

#include "LuaChunk.h"
#include "screens/Script/cScriptSystem.h"

namespace scripttest {
namespace {

class ScriptFlowChecks : public ::testing::Test {
protected:
    void SetUp() override { g_pScriptSystem = &system; }
    void TearDown() override { g_pScriptSystem = nullptr; }
    // The number a Lua expression gives in the script runtime's state.
    static double num(const std::string& expression) {
        lua_State* L = CScriptMgr::sharedClass()->getLuaManager()->getLuaState();
        const int top = lua_gettop(L);
        double value = -12345;
        if (luaL_dostring(L, ("return " + expression).c_str()) == 0 && lua_isnumber(L, -1)) value = lua_tonumber(L, -1);
        else ADD_FAILURE() << expression << ": " << (lua_isstring(L, -1) ? lua_tostring(L, -1) : "no number");
        lua_settop(L, top);
        return value;
    }
    cScriptSystem system;
};

TEST_F(ScriptFlowChecks, HoldIsOnOnlyForOne) {
    runLua("Vk.HOLD(2)");
    EXPECT_FALSE(system.getHoldTouch());
    runLua("Vk.HOLD(1)");
    EXPECT_TRUE(system.getHoldTouch());
    runLua("Vk.HOLD(0)");
    EXPECT_FALSE(system.getHoldTouch());
}

TEST_F(ScriptFlowChecks, RandStaysInItsRange) {
    for (int i = 0; i < 200; ++i) {
        const double r = num("Vk.RAND(1, 6)");
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 6);
    }
    EXPECT_EQ(num("Vk.RAND(4, 0)"), 4);
}

// END leaves nothing of the scripted match behind for the next script: slots, buttons, counters,
// flags and switches start over.
TEST_F(ScriptFlowChecks, EndClearsWhatTheScriptSet) {
    runLua("Vk.SET_CTRL(7, 9) Vk.SET_ACTION(6) Vk.HOLD(1) Vk.POPUP_HOLD(1) Vk.SET_AUTOUI(1) Vk.END_TURN(0) Vk.END_TURN(1)");
    system.setButtonClick(12, true);
    ASSERT_TRUE(system.getHoldTouch());
    runLua("Vk.END()");
    EXPECT_EQ(system.GetCtrl(7), 0);
    EXPECT_TRUE(system.CheckActionType(1));
    EXPECT_TRUE(system.CheckActionType(2));
    EXPECT_FALSE(system.getHoldTouch());
    EXPECT_FALSE(system.getPopupHold());
    EXPECT_FALSE(system.getSAuto());
    EXPECT_EQ(system.GetGameTurnState(0), 0);
    EXPECT_EQ(system.GetGameTurnState(1), 0);
    EXPECT_EQ(system.getButtonClick(false), -1);
    EXPECT_EQ(system.getButtonClick(true), -1);
    EXPECT_FALSE(CScriptMgr::sharedClass()->GetUseInGameScript());
}

}  // namespace
}  // namespace scripttest
