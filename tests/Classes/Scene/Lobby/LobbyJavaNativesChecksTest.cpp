// The Java side's calls into the running lobby: a deep link reaches the lobby's link check, and
// every scene change takes the edit line over the soft keyboard away.
#include <string>

#include "LobbyHudFixture.h"
#include "engine/Log.h"
#include "host/JavaSide.h"
#include "host/JavaStaticCalls.h"
#include "model/GlobalTags.h"
#include "screens/Platform/ReplayKitWrapper.h"
#include "support/SprOverlay.h"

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

// The recorder's state change reaches the lobby through the callback the scene manager installs
// at start-up: its record button hides while a recording runs and comes back when it ends.
TEST_F(LobbyJavaNativesChecks, TheRecorderStateRefreshesTheLobbysRecordButton) {
    testsupport::TempDir files;
    ASSERT_TRUE(files.write("overlay.zqspr",
                            R"({"format":"zqspr","version":1,"images":[{"fill":[9,9,9,255],"width":10,"height":10}],)"
                            R"("sheets":[{"image":0,"rect":[0,0,10,10],"offset":[0,0]}],)"
                            R"("scenes":[{"name":"recmark","playTime":100,"layers":[{"name":"a","keys":[{"time":0,"sheet":0}]}]}],)"
                            R"("multiScenes":[{"name":"recording","playTime":100,"tracks":[{"name":"<btn>record","scene":{"scene":"recmark"}}]}]})"));
    ASSERT_TRUE(files.write("cache/spr/lobby_main.zqspr", ""));
    ASSERT_TRUE(testsupport::writeSprOverlay(testsupport::fixturePath("/lobbyhud/spr/lobby_main.zqspr"), files.file("overlay.zqspr"),
                                             files.file("cache/spr/lobby_main.zqspr")));
    ZqFileUtils::SetDownloadedCachePath(files.file("cache/").c_str());
    ZqFileUtils::ClearSearchPath();
    host::JavaStaticCalls* java = host::JavaStaticCalls::instance();
    java->setBooleanAnswer("IsSupportRecordFunction", true);
    java->setBooleanAnswer("IsRecording", false);
    scenes->Init();  // as at start-up: the recorder's status callback
    enterLobby();
    auto button = [this]() { return lobby->getChildByTag(tagLOBBY_UI_RECORDING_BTN); };
    ASSERT_NE(button(), nullptr);
    EXPECT_TRUE(button()->isVisible());

    java->setBooleanAnswer("IsRecording", true);
    NativeRecordStatusChanged(1);
    ASSERT_NE(button(), nullptr);
    EXPECT_FALSE(button()->isVisible());

    java->setBooleanAnswer("IsRecording", false);
    NativeRecordStatusChanged(0);
    ASSERT_NE(button(), nullptr);
    EXPECT_TRUE(button()->isVisible());
}

}  // namespace
