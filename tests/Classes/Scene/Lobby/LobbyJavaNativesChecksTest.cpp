// The Java side's calls into the running lobby: a deep link reaches the lobby's link check, and
// every scene change takes the edit line over the soft keyboard away.
#include <string>

#include "LobbyHudFixture.h"
#include "engine/Log.h"
#include "host/JavaSide.h"
#include "host/JavaStaticCalls.h"

namespace {

class LobbyJavaNativesChecks : public lobbyhud::LobbyHudTest {};

TEST_F(LobbyJavaNativesChecks, ADeepLinkFromTheJavaSideReachesTheRegisteredLobby) {
    enterLobby();
    engine::ScopedLogCapture log;
    host::JavaSide::activityDeepLinkParam(1, 3, 0, 0);
    frames(6, 0.1f);
    EXPECT_TRUE(log.contains("[HC] iCommandType:1, iParam1:3, iParam2:0, iParam3:0")) << log.text();
    EXPECT_TRUE(log.contains("[cLobbyScene::CheckDeepLinkProc] iRet:5, iCommandType:1, iParam1:3")) << log.text();
}

TEST_F(LobbyJavaNativesChecks, EverySceneChangeRemovesTheKeyboardEditLine) {
    enterLobby();
    host::JavaSide* side = host::JavaSide::instance();
    side->addKeyboardExtraEditUI({"hello", 3, true, "a", "b"});
    ASSERT_TRUE(side->isKeyboardExtraEditUIShown());
    const int before = side->getKeyboardExtraEditUIRemovals();
    scenes->ChangeScene(SCENE_CLASS_SELECT);
    testsupport::finishSceneTransition();
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_CLASS_SELECT);
    EXPECT_FALSE(side->isKeyboardExtraEditUIShown());
    EXPECT_GT(side->getKeyboardExtraEditUIRemovals(), before);
    const int afterFirst = side->getKeyboardExtraEditUIRemovals();
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    EXPECT_GT(side->getKeyboardExtraEditUIRemovals(), afterFirst);
}

}  // namespace
