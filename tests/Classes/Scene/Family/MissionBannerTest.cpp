// The mission slide banner over the lobby: the layout it is built from for the missions and
// buffs it lists, its slide-in and slide-out on the virtual clock (actions 1000 and 1001), the
// automatic slide-out after client option 83, the completion stars of request 5 and its
// buttons. Mission progress arrives through the lobby's receive road (8184).
#include "MissionScreensFixture.h"

#include <cstring>

#include "screens/Event/cBuffListPopup.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "model/Data/ItemRecords.h"
#include "support/DrawingSurface.h"
#include "support/HeldRef.h"
#include "support/TempDir.h"

namespace {

using namespace missionscreens;
using MissionManagerDefine::STATE_REWARD_READY;
using MissionBannerTest = MissionScreensTest;

TEST_F(MissionBannerTest, TheLayoutFollowsTheMissionAndBuffCounts) {
    struct Case {
        int missions, buffs;
        const char* layout;
        const char* missionPart;
        const char* buffPart;
    };
    for (const Case& c : std::vector<Case>{{4, 0, "mission_bar_scroll", "", ""},
                                           {3, 0, "mission_bar_3", "", ""},
                                           {2, 5, "buff_mission_bar_layer", "mission_bar_mix_2", "buff_bar_mix_scroll"}}) {
        SCOPED_TRACE(c.layout);
        missions->Init(0);
        missions->setUserAttendKind(0);
        cBuffSystemManager::sharedClass()->ClearBuffSystemInfo();
        missions->setSlideAction(cMissionManager::ACTION_IDLE);
        addDailyMissions(c.missions);
        addBuffs(c.buffs);
        missions->updateMissionSystem(true);  // a delayed refresh: request 3
        cMissionSlideUI* b = banner();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(layoutOf(b), c.layout);
        if (*c.missionPart) {
            EXPECT_EQ(layoutOf(b->GetMissionUI()), c.missionPart);
            EXPECT_EQ(layoutOf(b->GetBuffUI()), c.buffPart);
        }
        settle();
    }
    // Idle with nothing queued: the collapsed button.
    missions->Init(0);
    missions->setUserAttendKind(0);
    missions->setSlideAction(cMissionManager::ACTION_IDLE);
    addDailyMissions(1);
    missions->updateMissionSystem(false);
    EXPECT_EQ(layoutOf(banner()), "buff_mission_bar_btn");
}

TEST_F(MissionBannerTest, ADelayedRefreshSlidesInThenOutAfterOption83) {
    addDailyMissions(3);
    cDataFileManager::sharedClass()->setClientOption(1500, 83);
    missions->updateMissionSystem(true);
    cMissionSlideUI* b = banner();
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->getPositionX(), kMoveWidth);  // built hidden
    EXPECT_NE(b->getActionByTag(cMissionSlideUI::kSlideInActionTag), nullptr);
    EXPECT_EQ(missions->getSlideAction(), cMissionManager::ACTION_SLIDING_IN);
    frames(1, 0.0f);  // the frame that starts the motion
    frames(1, 0.1f);
    EXPECT_NEAR(b->getPositionX(), kMoveWidth / 2.0f, 1.0f);  // half way at 0.1 s of 0.2 s
    frames(2, 0.06f);
    EXPECT_EQ(missions->getSlideAction(), cMissionManager::ACTION_IN);
    EXPECT_FLOAT_EQ(banner()->getPositionX(), 0.0f);
    EXPECT_TRUE(visible(banner(), "<btn>arrow_on"));
    frames(14, 0.1f);  // 1.4 s of the 1.5 s
    EXPECT_EQ(missions->getSlideAction(), cMissionManager::ACTION_IN);
    frames(2, 0.1f);
    ASSERT_NE(banner(), nullptr);
    EXPECT_EQ(missions->getSlideAction(), cMissionManager::ACTION_SLIDING_OUT);
    EXPECT_NE(banner()->getActionByTag(cMissionSlideUI::kSlideOutActionTag), nullptr);
    frames(3, 0.1f);
    EXPECT_EQ(missions->getSlideAction(), cMissionManager::ACTION_OUT);
    EXPECT_EQ(layoutOf(banner()), "buff_mission_bar_btn");
    EXPECT_FALSE(visible(banner(), "<btn>arrow_on"));
    EXPECT_TRUE(visible(banner(), "<scene>arrow_off"));
}

TEST_F(MissionBannerTest, ANegativeOption83SlidesOutAsSoonAsTheBannerIsIn) {
    addDailyMissions(2);
    cDataFileManager::sharedClass()->setClientOption(-5, 83);
    missions->updateMissionSystem(true);
    frames(3, 0.1f);
    EXPECT_EQ(missions->getSlideAction(), cMissionManager::ACTION_SLIDING_OUT);
    ASSERT_NE(banner(), nullptr);
    EXPECT_NE(banner()->getActionByTag(cMissionSlideUI::kSlideOutActionTag), nullptr);
}

TEST_F(MissionBannerTest, ACompletedMissionSlidesInWithItsStarOnce) {
    addDailyMissions(2);
    sendProgress(1, 3);
    ASSERT_NE(missions->find(100000001), nullptr);
    EXPECT_EQ(missions->find(100000001)->getState(), STATE_REWARD_READY);
    cMissionSlideUI* b = banner();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(layoutOf(b), "mission_bar_2");
    EXPECT_EQ(textIn(b, "<_text>mission_clear_1_off"), "win 3 (3)");
    EXPECT_EQ(textIn(b, "<_text>mission_clear_2_on"), "win 3 (0)");
    frames(3, 0.1f);
    b = banner();
    ASSERT_NE(b, nullptr);
    engine::Node* line = b->getControl("<_scene>star_line_1");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getChildrenCount(), 1u);  // "mission_success"
    EXPECT_EQ(b->getLocalZOrder(), ZORDER_SLIDE_POPUP);
    frames(6, 0.1f);  // the star's 0.5 s
    EXPECT_TRUE(missions->find(100000001)->getIsCompletedAni());
    // Rebuilt completed: no second star; the banner slides out at once (option 83 is 0).
    b = banner();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(visible(b, "<_text>mission_clear_1_off"));
    EXPECT_TRUE(visible(b, "<_scene>missionbg_star_1"));
    EXPECT_EQ(missions->getSlideAction(), cMissionManager::ACTION_SLIDING_OUT);
    frames(5, 0.1f);
    missions->updateMissionSystem(true);
    frames(5, 0.1f);
    b = banner();
    ASSERT_NE(b, nullptr);
    engine::Node* again = b->getControl("<_scene>star_line_1");
    EXPECT_TRUE(!again || again->getChildrenCount() == 0u);
}

TEST_F(MissionBannerTest, AFamilyStarKeptInAHeldSceneSlidesInWithTheNextRefresh) {
    MISSION_PLAY_INFO record{};
    record.MissionCD = 10;
    record.DayNo = 1;
    record.SeqNo = 1;
    record.PlayStatus = 2;  // completed, its reward waits
    record.ExpireTime = kNow + 86400;
    missions->checkMissionData(record);
    missions->InsertShowSlideEffect(10);  // as a held scene leaves it
    missions->updateMissionSystem(false);
    ASSERT_NE(banner(), nullptr);
    EXPECT_EQ(missions->getSlideAction(), cMissionManager::ACTION_SLIDING_IN);
    frames(10, 0.1f);
    EXPECT_EQ(missions->getSlideEffectMap().count(10), 0u);  // its star played
}

TEST_F(MissionBannerTest, RequestsAreQueuedOnceAndASlideOutWhileOutOnlyFinishes) {
    missions->addSlideState(3);
    missions->addSlideState(3);
    missions->addSlideState(1);
    EXPECT_EQ(missions->getSlideState(), 3);
    missions->removeFrontSlideState();
    EXPECT_EQ(missions->getSlideState(), 1);
    missions->removeFrontSlideState();
    EXPECT_EQ(missions->getSlideState(), 0);

    addDailyMissions(1);
    missions->setSlideAction(cMissionManager::ACTION_OUT);
    missions->updateSlideMission();
    missions->outactionMissioninfo();
    cMissionSlideUI* b = banner();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getActionByTag(cMissionSlideUI::kSlideOutActionTag), nullptr);
    EXPECT_EQ(missions->getSlideAction(), cMissionManager::ACTION_OUT);
    EXPECT_EQ(missions->getSlideState(), 0);
}

TEST_F(MissionBannerTest, TheArrowAndTheMissionButtonOfTheBanner) {
    addDailyMissions(3);
    cDataFileManager::sharedClass()->setClientOption(100000, 83);  // stays in while the test looks
    missions->updateMissionSystem(true);
    settle();
    ASSERT_EQ(missions->getSlideAction(), cMissionManager::ACTION_IN);
    EXPECT_TRUE(press(banner(), "<btn>arrow_on"));
    EXPECT_EQ(missions->getSlideAction(), cMissionManager::ACTION_SLIDING_OUT);
    settle();
    EXPECT_EQ(missions->getSlideAction(), cMissionManager::ACTION_OUT);
    // The mission button of the banner that is in opens the mission popup over the lobby.
    EXPECT_TRUE(press(banner(), "<btn>arrow_off"));
    settle();
    ASSERT_EQ(missions->getSlideAction(), cMissionManager::ACTION_IN);
    EXPECT_TRUE(press(banner(), "<_btn>missionbg"));
    EXPECT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cMissionPopup), nullptr);
    // The popup's refresh rebuilds the banner collapsed.
    EXPECT_LT(missions->getSlideAction(), cMissionManager::ACTION_SLIDING_OUT);
    EXPECT_EQ(layoutOf(banner()), "buff_mission_bar_btn");
}

// A scene popup (a screen over the whole scene) re-checks the buffs' states when it opens, and
// its opening and its closing each build the banner anew.
TEST_F(MissionBannerTest, AScenePopupChecksTheBuffsAndRebuildsTheBannerAsItOpensAndCloses) {
    _BUFF_SYSTEM_DATA_INFO row;
    std::memset(&row, 0, sizeof row);
    row.BuffCD = 701;
    row.isBuy = 1;
    writeRecords("Data/BuffTable.dat", std::vector<_BUFF_SYSTEM_DATA_INFO>{row});
    ASSERT_TRUE(items.LoadBuffTable("Data/BuffTable.dat"));
    dir.write("spr/scene_pop.zqspr", file({multi("pop", {})}));
    ZqFileUtils::ClearSearchPath();
    BUFF_SYSTEM_INFO ended{};
    ended.BuffCD = 701;
    ended.BuffState = BUFF_STATE_ACTIVE;
    ended.ExpireDate = kNow - 1;
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    buffs->AddBuffSystemInfo(&ended);
    addDailyMissions(2);
    missions->updateMissionSystem(false);
    cMissionSlideUI* first = banner();
    ASSERT_NE(first, nullptr);
    testsupport::HeldRef heldFirst(first);

    CCZqPopupEx* popup = CCZqPopupEx::simplePopup("spr/scene_pop.zqspr", "pop", false, kPopupOpenActionType_None);
    ASSERT_NE(popup, nullptr);
    popup->setTypePopupEx(type_CCZqPopupEx_Scene_Popup);
    popup->setPopupCloseActionType(kPopupCloseActionType_None);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    ASSERT_EQ(popups->instantPopupCurSceneAddChild(popup, 900, false), 900);
    EXPECT_EQ(buffs->GetBuffSystemInfo(701)->BuffState, BUFF_STATE_EXPIRED_BUYABLE);
    cMissionSlideUI* opened = banner();
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(opened, first);
    testsupport::HeldRef heldOpened(opened);

    popup->destroyUI();
    EXPECT_FALSE(popups->getIsInstantPopupByTag(900));
    ASSERT_NE(banner(), nullptr);
    EXPECT_NE(banner(), opened);
}

// The buff button opens the buff list over the lobby and takes the banner in; during a room
// move it only tells why not.
TEST_F(MissionBannerTest, TheBuffButtonOpensTheBuffListOutsideTheRoom) {
    dir.write("spr/buff_item_UI.zqspr",
              file({multi("pop_bg", {}), multi("pop_list", {scroll("<scroll>item_list"), scene("<btn>closeBtn")})}));
    ZqFileUtils::ClearSearchPath();
    addDailyMissions(3);
    cDataFileManager::sharedClass()->setClientOption(100000, 83);
    missions->updateMissionSystem(true);
    settle();
    ASSERT_EQ(missions->getSlideAction(), cMissionManager::ACTION_IN);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    EXPECT_TRUE(press(banner(), "<_btn>buffbg"));
    EXPECT_NE(dynamic_cast<cBuffListPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cBuffListPopup)), nullptr);
    EXPECT_LT(missions->getSlideAction(), cMissionManager::ACTION_IN);
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cBuffListPopup);
    EXPECT_TRUE(press(banner(), "<btn>arrow_off"));
    settle();
    ASSERT_EQ(missions->getSlideAction(), cMissionManager::ACTION_IN);

    cGlobal::sharedClass()->setIsRoomMove(true);
    EXPECT_TRUE(press(banner(), "<_btn>buffbg"));
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_cBuffListPopup), nullptr);
    EXPECT_NE(popups->getInstantPopupByTag(tagPOPMGR_instant_Room_MissionErrorPopup), nullptr);
    cGlobal::sharedClass()->setIsRoomMove(false);
}

// The lobby drawn on the headless surface (800 x 480 points on 320 x 192 pixels) while the
// banner slides in: its arrow button's art (the layouts' grey panel) is drawn where the slide
// has carried it.
class MissionBannerDrawing : public MissionScreensTest {
protected:
    void SetUp() override {
        MissionScreensTest::SetUp();
        if (HasFatalFailure()) return;
        if (!m_surface.setUp()) return;
        m_surface.view()->setDesignResolutionSize(800, 480, engine::ResolutionPolicy::EXACT_FIT);
        engine::Director::getInstance()->setLogicalWorldSize(engine::Size(800, 480));
    }
    void TearDown() override {
        m_surface.tearDown();
        MissionScreensTest::TearDown();
    }
    // Whether the art is drawn (or not) at a world point in a frame drawn without time passing,
    // the frame as PNG when it is not so.
    ::testing::AssertionResult drawnAt(const engine::Vec2& world, bool drawn, const std::string& name) {
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene() != lobby->getParent())
            return ::testing::AssertionFailure() << "the lobby's scene is not running";
        m_surface.clear();
        director->mainLoop(0);
        engine::Image image;
        if (!m_surface.capture(&image)) return ::testing::AssertionFailure() << "no frame";
        const int x = static_cast<int>(world.x * 320 / 800), y = static_cast<int>(world.y * 192 / 480);
        ::testing::AssertionResult grey = testsupport::frameColorNear(image, x, y, 2, 200, 200, 200, m_dir.file(name));
        if (drawn || !grey) return drawn ? grey : ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the art is drawn at (" << x << ", " << y << "); "
                                             << testsupport::writeFrame(image, m_dir.file(name));
    }
    testsupport::DrawingSurface m_surface{320, 192, testsupport::DrawingSurface::Director::Bound};
    testsupport::TempDir m_dir;
};

TEST_F(MissionBannerDrawing, TheBannerIsDrawnWhereItsSlideInHasCarriedIt) {
    if (!m_surface.view()) GTEST_SKIP();
    addDailyMissions(3);
    cDataFileManager::sharedClass()->setClientOption(1500, 83);
    missions->updateMissionSystem(true);
    cMissionSlideUI* b = banner();
    ASSERT_NE(b, nullptr);
    engine::Node* arrow = b->getControl("<btn>arrow_on");
    ASSERT_NE(arrow, nullptr);
    // The arrow's world point once the banner is in (banner x 0); the slide starts 300 to its right.
    const engine::Vec2 in = arrow->getParent()->convertToWorldSpace(arrow->getPosition()) -
                            engine::Vec2(b->getPositionX() * b->getScaleX(), 0);
    const engine::Vec2 step(kMoveWidth / 2.0f, 0);
    EXPECT_TRUE(drawnAt(in + step * 2, true, "built-hidden.png")) << "built at its move width";
    EXPECT_TRUE(drawnAt(in, false, "built-hidden-not-in.png"));
    frames(1, 0.0f);  // the frame that starts the motion
    frames(1, 0.1f);  // 0.1 s of the 0.2 s
    EXPECT_TRUE(drawnAt(in + step, true, "half-way.png")) << "half way";
    EXPECT_TRUE(drawnAt(in, false, "half-way-not-in.png"));
    frames(2, 0.06f);
    ASSERT_EQ(missions->getSlideAction(), cMissionManager::ACTION_IN);
    EXPECT_TRUE(drawnAt(in, true, "in.png")) << "in";
    EXPECT_TRUE(drawnAt(in + step, false, "in-not-half-way.png"));
}

}  // namespace
