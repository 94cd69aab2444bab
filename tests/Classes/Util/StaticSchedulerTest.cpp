#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BodyBytes.h"
#include "ClientRoad.h"
#include "client/cNet.h"
#include "screens/Platform/KaroQuillstarSManager.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/NoticeRecords.h"
#include "model/CLocalizeManager.h"
#include "model/Data/cDataFileManager.h"
#include "screens/Common/cNoticeBox.h"
#include "screens/Common/cStaticScheduler.h"
#include "model/GlobalTags.h"
#include "model/cPopUpManager.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "wire/NetProtocol.h"
#include "engine/Log.h"
#include "support/ScopedRestore.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"
#include "UtilTestSupport.h"
#include "engine/Director.h"
#include "support/LayerLinks.h"
#include "zqrender/ZqSystem.h"
#include "support/SceneTransition.h"
#include "support/DisconnectReports.h"

namespace {

using testsupport::disconnectReports;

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

// The notice boxes' layouts and a system font for the test's life (the locale manager's start
// sets the locale's font; the test draws with a system one).
struct NoticeArt {
    NoticeArt() {
        CLocalizeManager::sharedClass();
        CCZqUILayer::s_defaultFontName = utiltest::kSans;
        ZqFileUtils::AddSearchPath(testsupport::fixturePath("/utilnotice"));
        ZqFileUtils::ClearSearchPath();
    }
    ~NoticeArt() {
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    }
    testsupport::ScopedRestore<std::string> font{CCZqUILayer::s_defaultFontName};
};

// The text the body label of the instant notice under tag shows; "-" without that notice.
std::string noticeText(int tag) {
    auto* box = dynamic_cast<CCZqResizablePopupEx*>(cPopUpManager::sharedClass()->getInstantPopupByTag(tag));
    return box && box->getBodyTextControl() ? box->getBodyTextControl()->getText().c_str() : "-";
}

TEST_F(StaticSchedulerTest, QueuedServerNoticesShowOnlyUnderOption101) {
    NoticeArt art;
    showLobby();
    cSceneManager* scenes = cSceneManager::sharedClass();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    constexpr int kSystem = tagSCENE_Server_Rolling_System_Notice;
    constexpr int kEvent = tagSCENE_Server_Rolling_Event_Notice;
    sched->Play();
    scenes->addServerMsg("one", 0);
    scenes->addServerMsg("two", 1);
    frame(0.02f);
    EXPECT_EQ(noticeText(kSystem), "-");  // option 101 off: the notices wait
    data->setClientOption(1, 101);
    frame(0.02f);
    EXPECT_EQ(noticeText(kSystem), "one");
    popups->removeInstantPopupByTag(kSystem);
    scenes->setVisibleServerNotice(false);
    frame(0.02f);
    EXPECT_EQ(noticeText(kEvent), "-");
    scenes->setVisibleServerNotice(true);
    frame(0.02f);
    EXPECT_EQ(noticeText(kEvent), "two");
    popups->removeInstantPopupByTag(kEvent);
    // A full queue (option 102) starts again.
    for (int i = 0; i < 7; ++i) scenes->addServerMsg(("n" + std::to_string(i)).c_str(), 0);
    for (const char* next : {"n5", "n6", "-"}) {
        frame(0.02f);
        EXPECT_EQ(noticeText(kSystem), next);
        popups->removeInstantPopupByTag(kSystem);
    }
    scenes->addServerMsg("after the stop", 0);
    sched->Stop();
    frame(0.02f);
    EXPECT_EQ(noticeText(kSystem), "-");
}

// A server notice (102) as the server sends it: kind, the text length it claims, the text, a
// byte and a uint32.
std::vector<char> serverNotice(uint32_t kind, const std::string& text, uint16_t claimed) {
    std::vector<char> body;
    gamepeer::appendBytes(body, kind);
    gamepeer::appendBytes(body, claimed);
    body.insert(body.end(), text.begin(), text.end());
    gamepeer::appendBytes(body, uint8_t(1));
    gamepeer::appendBytes(body, uint32_t(7));
    return body;
}

TEST_F(StaticSchedulerTest, ServerNoticesFromTheMessageRoadRollOneAtATimeWithTheirText) {
    NoticeArt art;
    showLobby();
    data->setClientOption(1, 101);
    sched->Play();

    ASSERT_TRUE(gamepeer::DeliverToScenes(netid::CSV_SERVERMSG, serverNotice(0, "Maintenance at noon", 19)));
    ASSERT_TRUE(gamepeer::DeliverToScenes(netid::CSV_SERVERMSG, serverNotice(1, "Double gold today", 17)));
    frame(0.02f);
    EXPECT_EQ(noticeText(tagSCENE_Server_Rolling_System_Notice), "Maintenance at noon");
    for (int i = 0; i < 190; ++i) frame(0.02f);  // 3.8 s: the short announcement stands, the event waits
    EXPECT_EQ(noticeText(tagSCENE_Server_Rolling_Event_Notice), "-");
    for (int i = 0; i < 20; ++i) frame(0.02f);  // past its 4 s
    EXPECT_EQ(noticeText(tagSCENE_Server_Rolling_System_Notice), "-");
    EXPECT_EQ(noticeText(tagSCENE_Server_Rolling_Event_Notice), "Double gold today");
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagSCENE_Server_Rolling_Event_Notice);
    frame(0.02f);  // nothing more was queued
    EXPECT_EQ(noticeText(tagSCENE_Server_Rolling_System_Notice), "-");
    EXPECT_EQ(noticeText(tagSCENE_Server_Rolling_Event_Notice), "-");
}

TEST_F(StaticSchedulerTest, MalformedServerNoticeIsOneLogLineAndNothingShown) {
    NoticeArt art;  // a notice queued by mistake would roll in its box
    showLobby();
    data->setClientOption(1, 101);
    sched->Play();
    const struct {
        const char* why;
        std::vector<char> body;
    } cases[] = {
        {"the text runs past the body", serverNotice(0, "cut", 9)},
        {"the length claims 65535 bytes", serverNotice(1, "cut", 0xFFFF)},
        {"shorter than the fixed fields", std::vector<char>(10, 0)},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        engine::LogSink previous = engine::setLogSink([&errors](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
        ASSERT_TRUE(gamepeer::DeliverToScenes(netid::CSV_SERVERMSG, c.body)) << c.why;
        frame(0.02f);
        engine::setLogSink(std::move(previous));
        EXPECT_EQ(errors.size(), 1u) << c.why;
        EXPECT_FALSE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(tagSCENE_Server_Rolling_System_Notice));
        EXPECT_FALSE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(tagSCENE_Server_Rolling_Event_Notice));
    }
}

// The text of the ending-event box over the lobby; "-" while no box is shown.
std::string eventBoxText() {
    auto* box = dynamic_cast<CCZqUILayer*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cLobbyEventTimeoutBox));
    CCZqFont* body = box ? box->getControlAsCCZqFont("<_text>body_tied_up") : nullptr;
    return body ? body->getText().c_str() : "-";
}

TEST_F(StaticSchedulerTest, LobbyCountdownEveryFrameAndEventNoticesEveryThreeSeconds) {
    CLocalizeManager::sharedClass();  // its start sets the locale's font; the test draws with a system one
    testsupport::ScopedRestore<std::string> font{CCZqUILayer::s_defaultFontName};
    CCZqUILayer::s_defaultFontName = utiltest::kSans;
    cLobbyScene* lobby = showLobby();
    // The ending-event box's layout, and an event that ends in 2 h 5 min.
    testsupport::TempDir layouts;
    layouts.write("spr/lobby_main.zqspr", R"({"format": "zqspr", "version": 1,
      "images": [{"fill": [200, 200, 200, 255], "width": 40, "height": 20}],
      "sheets": [{"image": 0, "rect": [0, 0, 40, 20], "offset": [-20, -10]}],
      "scenes": [], "multiScenes": [{"name": "event_banner1", "playTime": 500, "tracks": [
        {"name": "<_text>body_tied_up", "kind": "text", "textData": {"rect": [0, 30, 200, 10], "size": 12}}]},
        {"name": "rank_front", "playTime": 500, "tracks": [
        {"name": "<_text>count_ranking", "kind": "text", "textData": {"rect": [0, 30, 200, 10], "size": 12}}]}]})");
    ZqFileUtils::AddSearchPath(layouts.path().c_str());
    ZqFileUtils::ClearSearchPath();
    // The ranking panel in front, whose count-down text the lobby refreshes.
    lobby->removeChildByTag(tagLOBBY_UI_FRONT);
    CCZqUILayer* front = CCZqUILayer::simpleUI("spr/lobby_main.zqspr", "rank_front");
    ASSERT_NE(front, nullptr);
    lobby->addChild(front, 0, tagLOBBY_UI_FRONT);
    CCZqFont* countDown = front->getControlAsCCZqFont("<_text>count_ranking");
    ASSERT_NE(countDown, nullptr);
    testsupport::AtScopeEnd paths([] {
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cLobbyEventTimeoutBox);
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
    });
    cStringTable::sharedClass()->setText("s7555", " ends in ##day##d ##hour##h ##minute##m");
    NOTICE_INFO sale{};
    sale.KIND = 4;
    sale.STATE = 1;
    std::snprintf(sale.TITLE, sizeof sale.TITLE, "%s", "Sale");
    sale.START_DATETIME = global->getServerTime() - 60;
    sale.END_DATETIME = global->getServerTime() + (2 * 60 + 5) * 60 + 30;
    global->getNoticeList(0)->push_back(sale);
    testsupport::AtScopeEnd notices([this] { global->getNoticeList(0)->clear(); });

    WEEK_DATA week{};
    week.m_WeekEndTime = global->getServerTime() + (2 * 1440 + 3 * 60 + 4) * 60 + 30;
    global->setWeekData(&week);
    sched->Play();
    EXPECT_TRUE(sched->getIsPlay());
    frame(0.02f);
    EXPECT_STREQ(countDown->getText().c_str(), "2/3/4");
    for (int i = 0; i < 140; ++i) frame(0.02f);  // 2.82 s
    EXPECT_EQ(eventBoxText(), "-");
    for (int i = 0; i < 10; ++i) frame(0.02f);  // 3.02 s
    EXPECT_EQ(eventBoxText(), "Sale ends in 0d 2h 5m");
    sched->Stop();
    EXPECT_FALSE(sched->getIsPlay());
    // Stopped: a later end time stays unshown.
    global->getNoticeList(0)->front().END_DATETIME += 3600;
    for (int i = 0; i < 200; ++i) frame(0.02f);
    EXPECT_EQ(eventBoxText(), "Sale ends in 0d 2h 5m");
}

TEST_F(StaticSchedulerTest, NetworkStatusChangingOnceAndBackClosesNothing) {
    zqSetNetworkStatus(ZQ_NETWORK_WIFI);
    sched->Play();
    zqSetNetworkStatus(ZQ_NETWORK_MOBILE);
    sched->CheckNetworkState();
    sched->CheckNetworkState();
    EXPECT_TRUE(disconnectReports().empty()) << "two changed readings";
    // Back to the stored status: the changed readings are forgotten, so two more close nothing.
    zqSetNetworkStatus(ZQ_NETWORK_WIFI);
    sched->CheckNetworkState();
    zqSetNetworkStatus(ZQ_NETWORK_MOBILE);
    sched->CheckNetworkState();
    sched->CheckNetworkState();
    zqSetNetworkStatus(ZQ_NETWORK_WIFI);
    sched->CheckNetworkState();
    EXPECT_TRUE(disconnectReports().empty());
    EXPECT_EQ(sched->getNetworkState(), ZQ_NETWORK_WIFI);
}

}  // namespace
