// The script manager when the game's per-sign-in state starts over: a running script does not
// outlive it.
#include <gtest/gtest.h>

#include <string>

#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cLuaManager.h"
#include "model/Account/cGlobal.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "engine/Director.h"
#include "support/LayerLinks.h"
#include "support/SceneTransition.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

extern "C" {
#include <lua.h>
}

namespace {

class LobbyStandIn : public cSceneBase {
public:
    static LobbyStandIn* make() {
        auto* layer = new LobbyStandIn;
        layer->init();
        layer->autorelease();
        return layer;
    }

private:
    LobbyStandIn() : cSceneBase(SCENE_LOBBY) {}
};

class ScriptMgrChecks : public ::testing::Test {
protected:
    void SetUp() override {
        ZqFileUtils::AddSearchPath(dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        cSceneManager::sharedClass()->AddScene(LobbyStandIn::make());
        cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY, nullptr);
        testsupport::finishSceneTransition();
    }
    void TearDown() override {
        CScriptMgr::purgeSharedClass();
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    int updates() {
        lua_State* L = CScriptMgr::sharedClass()->getLuaManager()->getLuaState();
        lua_getglobal(L, "updates");
        const int value = static_cast<int>(lua_tonumber(L, -1));
        lua_pop(L, 1);
        return value;
    }
    testsupport::TempDir dir;
    testsupport::LayerLinks links;  // the app's start-up wiring, which the model reaches up through
};

// A restart (the intro) and both reconnect roads start the per-sign-in state over through
// cGlobal::Init; the guide that ran before is closed with it and is not updated any more.
TEST_F(ScriptMgrChecks, StartingTheGameStateOverClosesTheRunningScript) {
    ASSERT_TRUE(dir.write("Script/Guide/Stale.lua", "updates = 0\nfunction Update(ms) updates = updates + 1 return 0 end\n"));
    ZqFileUtils::ClearSearchPath();
    CScriptMgr* mgr = CScriptMgr::sharedClass();
    mgr->SetUseOutGameScript(true);
    ASSERT_TRUE(mgr->LoadScript("Script/Guide/Stale.lua"));
    engine::Director::getInstance()->mainLoop(0.05f);
    const int before = updates();
    ASSERT_GE(before, 1);
    cGlobal::sharedClass()->Init();
    EXPECT_FALSE(mgr->IsHighScriptRun());
    EXPECT_FALSE(mgr->GetUseOutGameScript());
    EXPECT_FALSE(mgr->GetUseInGameScript());
    for (int i = 0; i < 5; ++i) engine::Director::getInstance()->mainLoop(0.05f);
    EXPECT_EQ(updates(), before);
}

}  // namespace
