// The storage move popup's progress line, as the player reads it, and what every entry into
// the intro resets, whatever the road that led there left behind.
#include <gtest/gtest.h>

#include <string>

#include "client/cNet.h"
#include "model/Account/cGlobal.h"
#include "screens/Common/cStaticScheduler.h"
#include "screens/Intro/cIntroScene.h"
#include "screens/Scene/cSceneManager.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "support/LayerLinks.h"
#include "support/TempDir.h"
#include "support/TestRoot.h"
#include "ui/Text/cStringTable.h"
#include "zqrender/ZqFileUtils.h"

namespace {

// Drives the popup through its static status and counts: the loop stores them and calls
// updateFileMove by hand, so the shown text depends on nothing but the two counts and the string
// table entry.
TEST(IntroChecksTest, TheMoveLineShowsTheWholePercentAndAFullGaugeWithoutATotal) {
    testsupport::TempDir dir;
    const std::string layer =
        R"({"name": "<layer>gauge", "kind": "script", "script": {"text": "l", "rect": [0, 30, 200, 10]}})";
    const std::string line =
        R"({"name": "<text>contenys", "kind": "text", "textData": {"rect": [0, 60, 200, 40], "size": 12}})";
    const std::string sheet = R"("images": [{"fill": [200, 200, 200, 255], "width": 40, "height": 20}],
      "sheets": [{"image": 0, "rect": [0, 0, 40, 20], "offset": [-20, -10]}])";
    const std::string panel = R"({"name": "panel", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 0}]}]})";
    // Both sprite files are written, and the search path and the table entry set, before create(),
    // so that they are in place whenever the popup reads them.
    ASSERT_TRUE(dir.write("spr/lobby_notice.zqspr",
                          R"({"format": "zqspr", "version": 1, )" + sheet + R"(, "scenes": [)" + panel +
                              R"(], "multiScenes": [{"name": "data_loading", "playTime": 500, "tracks": [)" + layer +
                              "," + line + "]}]}"));
    ASSERT_TRUE(dir.write("spr/gauge.zqspr", R"({"format": "zqspr", "version": 1, )" + sheet +
                                                 R"(, "scenes": [{"name": "gauge_20", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 0}]}]}], "multiScenes": []})"));
    ZqFileUtils::AddSearchPath(dir.path().c_str());
    // ##PERCENT## is the mark that gets replaced; the % after it is plain text and stays.
    cStringTable::sharedClass()->setText("tr_in1002", "moving ##PERCENT##%");
    cResourceCopyPopup* popup = cResourceCopyPopup::create();
    ASSERT_NE(popup, nullptr);
    // The test's own reference keeps the popup alive over all the cases; the release() at the end
    // pairs with it.
    popup->retain();
    struct Case { int64_t total; int64_t done; const char* shown; };
    // 50 of 200 is 25. 2 of 3 is 66.67, cut to 66 and not rounded up. A total of 0 or -1 reads as
    // 100 with no division by it, and 30 of 10, which would be 300, is held at 100.
    for (const Case& c : {Case{200, 50, "moving 25%"}, Case{3, 2, "moving 66%"}, Case{0, 0, "moving 100%"},
                          Case{-1, 5, "moving 100%"}, Case{10, 30, "moving 100%"}}) {
        cResourceCopyPopup::m_iAOSMoveFileStatus = 1;
        cResourceCopyPopup::m_i64AOSMoveFileTotalCount = c.total;
        cResourceCopyPopup::m_i64AOSMoveFileCurrenctCount = c.done;
        popup->updateFileMove(0.0f);
        EXPECT_EQ(popup->getShownText(), c.shown) << c.total << "/" << c.done;
    }
    // The status is static and outlives the popup, so it goes back to 0 for whatever runs next in
    // the same process.
    cResourceCopyPopup::m_iAOSMoveFileStatus = 0;
    popup->release();
    ZqFileUtils::RemoveAllSearchPaths();
    testsupport::restoreFileRoots();
}


// Each setting below is first moved off its resting value, with asserts where that could fail, so
// the expectations after StartScene() show what the start itself reset.
TEST(IntroChecksTest, EveryStartResetsWhatAnEarlierRoadLeft) {
    testsupport::LayerLinks links;
    engine::Director::getInstance();
    cSceneManager* scenes = cSceneManager::sharedClass();  // no scene registered: the intro cannot move on
    cGlobal* g = cGlobal::sharedClass();
    cNet* net = cNet::sharedClass();
    g->setIsLogin(true);
    g->setSelectSeedType(3);
    net->setTimeOutCount(4);
    net->setMasterIP("127.0.0.1");
    // No server has to answer on this port: the assert below asks only that a master socket object
    // exists, which gives the start something to drop.
    net->setMasterPort(1);
    net->connectToMaster();
    ASSERT_NE(net->getMasterSocket(), nullptr);
    cStaticScheduler::sharedClass()->Play();
    ASSERT_TRUE(cStaticScheduler::sharedClass()->isPlaying());
    // Written straight into the member, so a change to the lobby is pending without the manager
    // having been asked for one.
    scenes->m_scheduleChangeSceneInfo.id = SCENE_LOBBY;
    engine::Scheduler* timers = engine::Director::getInstance()->getScheduler();
    // The same object and method pair schedules the timer and later asks for it, which is how
    // isScheduled() finds it again.
    const engine::Callback<float> circulation(scenes, &cSceneManager::CirculationPatchTimer);
    timers->schedule(circulation, 0.1f, false);
    ASSERT_TRUE(timers->isScheduled(circulation));

    cIntroScene* intro = cIntroScene::node();
    ASSERT_NE(intro, nullptr);
    intro->retain();
    intro->StartScene();
    EXPECT_FALSE(g->getIsLogin());
    EXPECT_EQ(g->getSelectSeedType(), 0);
    EXPECT_EQ(net->getTimeOutCount(), 0);
    EXPECT_EQ(net->getMasterSocket(), nullptr);
    EXPECT_EQ(net->getGameSocket(), nullptr);
    EXPECT_FALSE(cStaticScheduler::sharedClass()->isPlaying());
    EXPECT_EQ(scenes->getScheduleChangeSceneInfo().id, SCENE_NONE);
    EXPECT_FALSE(timers->isScheduled(circulation));
    intro->release();
    // The shared network client still carries the master address set above, so it is dropped once
    // the intro has been released.
    cNet::purgeSharedClass();
}

}  // namespace
