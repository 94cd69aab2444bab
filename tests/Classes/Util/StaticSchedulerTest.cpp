#include <gtest/gtest.h>

#include "client/cNet.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/CLocalizeManager.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Common/cStaticScheduler.h"
#include "UtilTestSupport.h"
#include "engine/Director.h"
#include "support/LayerLinks.h"
#include "zqrender/ZqSystem.h"
#include "support/SceneTransition.h"

namespace {

class TestLobby : public cLobbyScene {
public:
    static TestLobby* make() {
        auto* s = new TestLobby;
        s->init();
        s->autorelease();
        return s;
    }
};

// The global scheduler on the director's virtual clock, with a logged-in client state whose
// device clock stands still.
class StaticSchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        global = cGlobal::sharedClass();
        gGlobal = global;
        global->setDeviceClock([] { return int64_t(1700000000); });
        global->setIsLogin(true);
        data = cDataFileManager::sharedClass();
        data->setClientOption(0, 101);
        data->setClientOption(5, 102);
        sched = cStaticScheduler::sharedClass();
    }
    void frame(float dt) { engine::Director::getInstance()->mainLoop(dt); }
    cLobbyScene* showLobby() {
        cSceneManager* scenes = cSceneManager::sharedClass();
        scenes->AddScene(TestLobby::make());
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
        return static_cast<cLobbyScene*>(scenes->getCurScene());
    }

    utiltest::Texts texts{{"s3579", "%d/%d/%d"}};
    cGlobal* global = nullptr;
    cDataFileManager* data = nullptr;
    cStaticScheduler* sched = nullptr;
    // The lower layers reach the screens as in the app.
    testsupport::LayerLinks m_links;
};

TEST_F(StaticSchedulerTest, SubscriptionTimerRunsPerWholeSecondUnderItsSwitch) {
    global->GetMyPlayerInfoInLobby()->setVipPeriodItemExpireTime(global->getServerTime() + 100);
    sched->Play();
    for (int i = 0; i < 5; ++i) frame(0.4f);
    EXPECT_EQ(global->getVipRemainTime(), 0);  // switch 17 off: never updated

    CLocalizeManager::sharedClass()->setServerFuncEnable(LOCALIZE_WEND_FUNC_NONVIP_SUBSCRIPTION, true);
    sched->setIncTime(0);
    frame(0.4f);
    frame(0.4f);
    EXPECT_EQ(global->getVipRemainTime(), 0);
    frame(0.4f);
    EXPECT_EQ(global->getVipRemainTime(), 100);
    EXPECT_NEAR(sched->getIncTime(), 0.2f, 1e-5f);
}

TEST_F(StaticSchedulerTest, QueuedServerNoticesShowOnlyUnderOption101) {
    showLobby();
    cSceneManager* scenes = cSceneManager::sharedClass();
    sched->Play();
    scenes->addServerMsg("one", 0);
    scenes->addServerMsg(nullptr, 1);
    frame(0.02f);
    EXPECT_EQ(scenes->getServerMsgCount(), 2u);
    data->setClientOption(1, 101);
    frame(0.02f);
    EXPECT_EQ(scenes->getServerMsgCount(), 1u);
    scenes->setVisibleServerNotice(false);
    frame(0.02f);
    EXPECT_EQ(scenes->getServerMsgCount(), 1u);
    scenes->setVisibleServerNotice(true);
    frame(0.02f);
    EXPECT_EQ(scenes->getServerMsgCount(), 0u);
    for (int i = 0; i < 7; ++i) scenes->addServerMsg("n", 0);  // a full queue (option 102) starts again
    EXPECT_EQ(scenes->getServerMsgCount(), 2u);
    sched->Stop();
    EXPECT_EQ(scenes->getServerMsgCount(), 0u);
}

TEST_F(StaticSchedulerTest, LobbyCountdownEveryFrameAndEventNoticesEveryThreeSeconds) {
    cLobbyScene* lobby = showLobby();
    WEEK_DATA week{};
    week.m_WeekEndTime = global->getServerTime() + (2 * 1440 + 3 * 60 + 4) * 60 + 30;
    global->setWeekData(&week);
    sched->Play();
    EXPECT_TRUE(sched->getIsPlay());
    frame(0.02f);
    EXPECT_EQ(lobby->getWeekClearTimeText(), "2/3/4");
    for (int i = 0; i < 140; ++i) frame(0.02f);  // 2.82 s
    EXPECT_EQ(lobby->getEventTimeoutBoxRequests(), 0);
    for (int i = 0; i < 10; ++i) frame(0.02f);  // 3.02 s
    EXPECT_EQ(lobby->getEventTimeoutBoxRequests(), 1);
    sched->Stop();
    EXPECT_FALSE(sched->getIsPlay());
    for (int i = 0; i < 200; ++i) frame(0.02f);
    EXPECT_EQ(lobby->getEventTimeoutBoxRequests(), 1);
}

TEST_F(StaticSchedulerTest, NetworkStatusChangingOnceAndBackClosesNothing) {
    zqSetNetworkStatus(ZQ_NETWORK_WIFI);
    sched->Play();
    zqSetNetworkStatus(ZQ_NETWORK_MOBILE);
    sched->CheckNetworkState();
    sched->CheckNetworkState();
    EXPECT_TRUE(KaroQuillstarSManager::sharedClass()->getDisconnectLogs().empty()) << "two changed readings";
    // Back to the stored status: the changed readings are forgotten, so two more close nothing.
    zqSetNetworkStatus(ZQ_NETWORK_WIFI);
    sched->CheckNetworkState();
    zqSetNetworkStatus(ZQ_NETWORK_MOBILE);
    sched->CheckNetworkState();
    sched->CheckNetworkState();
    zqSetNetworkStatus(ZQ_NETWORK_WIFI);
    sched->CheckNetworkState();
    EXPECT_TRUE(KaroQuillstarSManager::sharedClass()->getDisconnectLogs().empty());
    EXPECT_EQ(sched->getNetworkState(), ZQ_NETWORK_WIFI);
}

}  // namespace
