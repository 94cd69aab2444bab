// The mission slide banner over the lobby: the layout it is built from for the missions and
// buffs it lists, its slide-in and slide-out on the virtual clock (actions 1000 and 1001), the
// automatic slide-out after client option 83, the completion stars of request 5 and its
// buttons. Mission progress arrives through the lobby's receive road (8184).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FamilyMissionFixture.h"
#include "Scene/Mission/cMissionSlideUI.h"
#include "Util/Data/cDataFileManager.h"
#include "Util/Mission/cBuffSystemManager.h"
#include "Util/cMessageBox.h"

namespace {

using namespace familytest;
using MissionManagerDefine::STATE_PROGRESS;
using MissionManagerDefine::STATE_REWARD_READY;

constexpr int kMoveWidth = 300;

std::string sceneWithMoveWidth(const std::string& name, const std::vector<std::string>& tracks) {
    std::string all;
    for (const std::string& t : tracks) all += (all.empty() ? "" : ",") + t;
    return R"({"name": ")" + name + R"(", "playTime": 500, "tracks": [)" + all +
           R"(], "scripts": [{"time": 0, "track": -1, "name": "move_width", "text": "", "rect": [)" +
           std::to_string(kMoveWidth) + ", 20, 400, 0]}]}";
}

class MissionBannerTest : public MissionPanelTest {
protected:
    void SetUp() override {
        MissionPanelTest::SetUp();
        if (HasFatalFailure()) return;
        writeBannerLayouts();
        cStringTable::sharedClass()->setText("mtext", "win ##Max## (##Current##)");
        missions->setUserAttendKind(0);
        cDataFileManager::sharedClass()->setClientOption(0, 83);
    }
    void TearDown() override {
        cMission::descriptions().clear();
        MissionPanelTest::TearDown();
    }

    void writeBannerLayouts() {
        std::vector<std::string> fixed = {button("<btn>arrow_on", 10), scene("<scene>arrow_off"),
                                          button("<_btn>missionbg", 40), button("<_btn>buffbg", 70),
                                          layer("<_layer>star_twinkle"), scene("<_scene>star_off_1")};
        for (int p = 1; p <= 3; ++p) {
            const std::string n = std::to_string(p);
            for (const char* c : {"<_scene>missionbg_star_", "<_scene>missionbg_bar_", "<_scene>alarm_gift_",
                                  "<_scene>star_line_"})
                fixed.push_back(scene(c + n + (std::string(c) == "<_scene>missionbg_bar_" ? "_off" : "")));
            fixed.push_back(scene("<_scene>missionbg_bar_" + n + "_on"));
            fixed.push_back(text("<_text>mission_clear_" + n + "_off", 20 * p));
            fixed.push_back(text("<_text>mission_clear_" + n + "_on", 20 * p));
        }
        std::vector<std::string> scrolled = {button("<btn>arrow_on", 10), scene("<scene>arrow_off"),
                                             scroll("<_scroll>scrollLayer")};
        std::vector<std::string> all;
        for (const char* n : {"mission_bar_1", "mission_bar_2", "mission_bar_3", "mission_bar_mix_2"})
            all.push_back(sceneWithMoveWidth(n, fixed));
        for (const char* n : {"mission_bar_scroll", "buff_bar_mix_scroll"}) all.push_back(sceneWithMoveWidth(n, scrolled));
        all.push_back(sceneWithMoveWidth("buff_mission_bar_layer", {button("<btn>arrow_on", 10), scene("<scene>arrow_off"),
                                                                     layer("<layer>mission_bar")}));
        all.push_back(sceneWithMoveWidth("buff_mission_bar_btn", {button("<btn>arrow_on", 10), scene("<scene>arrow_off"),
                                                                   button("<btn>arrow_off", 40)}));
        all.push_back(multi("mission_bar_list", {scene("<_scene>missionbg_bar_1_off"), scene("<_scene>missionbg_bar_1_on"),
                                                 text("<_text>mission_clear_1_off"), text("<_text>mission_clear_1_on"),
                                                 scene("<_scene>alarm_gift_1"), scene("<_scene>missionbg_star")}));
        all.push_back(multi("mission_success", {scene("<scene>star")}));
        all.push_back(multi("mission_bar_stareft", {scene("<scene>twinkle")}));
        dir.write("spr/mission_bar.zqspr", file(all));
        ZqFileUtils::ClearSearchPath();
    }

    // Daily missions 1..n in progress (target 3), each with a description.
    void addDailyMissions(int n) {
        for (int i = 1; i <= n; ++i) {
            _EVENT_INFO_CL e{};
            e.EVENT_SEQ = 100000000 + i;
            e.Mission = 10 + i;
            e.START_DATETIME = kNow - 100;
            e.END_DATETIME = kNow + 100 + i;
            e.CONDITION[0] = 1;
            e.CONDITION_OPTION[0] = 3;
            ASSERT_TRUE(missions->checkInsert(&e));
            _EVENT_USER_INFO_CL u{};
            u.EVENT_SEQ = e.EVENT_SEQ;
            u.Mission = e.Mission;
            u.MAX_REWARD_COUNT = 1;
            ASSERT_TRUE(missions->checkUesrInfo(&u));
            cMission::stMissionDescription d{};
            d.missionCode = 10 + i;
            std::snprintf(d.missionTextKey, sizeof d.missionTextKey, "mtext");
            cMission::descriptions()[10 + i] = d;
        }
        missions->update();
    }
    void addBuffs(int n) {
        for (int i = 1; i <= n; ++i) {
            BUFF_SYSTEM_INFO b{};
            b.BuffCD = 500 + i;
            b.StartDate = kNow - i;
            b.ExpireDate = kNow + 1000;
            cBuffSystemManager::sharedClass()->AddBuffSystemInfo(&b);
        }
    }
    // Progress of daily mission i through the lobby's progress list (8184).
    void sendProgress(int i, int done) {
        _EVENT_USER_INFO_CL u{};
        u.EVENT_SEQ = 100000000 + i;
        u.Mission = 10 + i;
        u.ACCOMPLISH[0] = done;
        u.MAX_REWARD_COUNT = 1;
        std::vector<char> body(2 + sizeof u);
        const uint16_t n = 1;
        std::memcpy(body.data(), &n, 2);
        std::memcpy(body.data() + 2, &u, sizeof u);
        receive(netid::CSC_EVENT_UPDATE_LIST, body);
    }

    cMissionSlideUI* banner() const {
        return dynamic_cast<cMissionSlideUI*>(lobby->getChildByTag(tagSCENE_MissionInfo_CUILayer));
    }
    std::string layoutOf(CCZqUILayer* ui) const { return ui ? std::string(ui->getMultiSceneName().c_str()) : "<none>"; }
    static bool visible(CCZqUILayer* ui, const char* name) {
        engine::Node* n = ui ? ui->getControl(name) : nullptr;
        return n && n->isVisible();
    }
    void settle() { frames(30, 1.0f / 30); }
};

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

TEST_F(MissionBannerTest, RequestsAreQueuedOnceAndASlideOutWhileOutOnlyFinishes) {
    missions->addSlideState(3);
    missions->addSlideState(3);
    missions->addSlideState(1);
    EXPECT_EQ(missions->getSlideStates(), (std::vector<int>{3, 1}));
    missions->removeFrontSlideState();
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
    EXPECT_TRUE(missions->getSlideStates().empty());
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
    EXPECT_EQ(missions->getSlideAction(), cMissionManager::ACTION_SLIDING_OUT);
}

}  // namespace
