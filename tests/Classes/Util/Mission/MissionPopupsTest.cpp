// The mission screens over the lobby of the popup fixture: the mission popup the manager opens,
// the reward result list, the reward overview and its do-not-show box, the guide bubble, and
// where the buff manager puts a direct-info popup in each scene, its buy popup and its notice.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../Data/DataTestSupport.h"
#include "../PopupFixture.h"
#include "model/Account/cInventory.h"
#include "model/Data/EventTableRecords.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqScrollLayerEx.h"
#include "screens/Event/cBuffDirectInfoPopup.h"
#include "screens/Mission/cMissionGuideInfoPopup.h"
#include "screens/Mission/cMissionInfoSlot.h"
#include "screens/Mission/cMissionPopup.h"
#include "screens/Mission/cMissionRewardPopup.h"
#include "model/GlobalTags.h"
#include "model/Mission/cBuffSystemManager.h"
#include "model/Mission/cMissionManager.h"
#include "screens/Mission/cMissionRewardResultPopup.h"
#include "engine/Director.h"
#include "model/Mission/cMissionScreens.h"
#include "model/PopupOrders.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

namespace {

using namespace MissionManagerDefine;

// The moment the device clock shows at the start of each test here. Mission windows and buff
// expiry dates are set as offsets from it, so no result depends on the real time.
constexpr int64_t kNow = 1700000000;

// Builds a mission whose window is open at kNow, from 100 seconds before to 100 after; fields not
// set stay zero. The sequence's first digit goes with the type these tests expect: 1 daily, 5
// new-user, 6 normal-user, 7 all-user.
_EVENT_INFO_CL event(int64_t sequence, int code, int target = 0) {
    _EVENT_INFO_CL e{};
    e.EVENT_SEQ = sequence;
    e.Mission = code;
    e.ISQUIESCENCE = target;
    e.START_DATETIME = kNow - 100;
    e.END_DATETIME = kNow + 100;
    e.CONDITION[0] = 1;
    e.CONDITION_OPTION[0] = 3;
    return e;
}

// One row of the server's reward answer. With stock 0 and currency 0 a row names nothing to show,
// whatever its value, as the row of 50 in the scroll list test relies on.
stREWARD_RESULT_TYPE reward(int stock, int resultType, int currency = 0, int64_t value = 0) {
    stREWARD_RESULT_TYPE r{};
    r.stockID = stock;
    r.iResultType = resultType;
    r.CurrencyType = currency;
    r.CurrencyValue = value;
    return r;
}

// False also when the node is no UI layer or has no control of that name, so a false result alone
// does not prove that the control exists and is hidden.
bool shown(engine::Node* layer, const char* name) {
    auto* ui = dynamic_cast<CCZqUILayer*>(layer);
    engine::Node* n = ui ? ui->getControl(name) : nullptr;
    return n && n->isVisible();
}

// Adds the mission layouts, a settings store of its own and a movable clock to the popup fixture.
// The mission manager is the shared instance, reached through a pointer the tests use directly.
class MissionPopupsTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so without this check the
        // setup would go on over a half-built fixture.
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/mission"));
        // In these tests this call follows each added path or newly written file, before the next
        // load.
        ZqFileUtils::ClearSearchPath();
        // The old settings object goes before the writable path moves into the test's own
        // directory, so the store opened next is the test's and holds no tick kept by an earlier
        // one.
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(m_dir.path() + "settings");
        // The lambda captures the fixture and not the value, so a test moves the time by assigning
        // to now.
        cGlobal::sharedClass()->setDeviceClock([this] { return now; });
        missions = cMissionManager::sharedClass();
    }
    // A refused mission ends only this helper: the ASSERT records a fatal failure, but the calling
    // test runs on.
    void insert(const _EVENT_INFO_CL& e) { ASSERT_TRUE(missions->checkInsert(&e)); }
    // Makes a list that holds the rows but has no layout yet; createUi is left to the caller,
    // since its result is part of what is tested. Callers pass temporaries that are gone before
    // createUi runs, so the list has to hold the rows itself.
    cMissionRewardResultPopup* resultList(const std::vector<stREWARD_RESULT_TYPE>& rows) {
        cMissionRewardResultPopup* list = cMissionRewardResultPopup::node();
        if (!list) return nullptr;
        list->setRewardList(&rows);
        return list;
    }
    cMissionManager* missions = nullptr;
    int64_t now = kNow;
};

// Four rows pick the set of layers named item_list4_0 to item_list4_3, one slot in each. The
// result types alternate 1, 0, 1, 0, so the tag in a layer also proves that row i went to layer i.
TEST_F(MissionPopupsTest, FewerThanFiveRewardsFillTheFixedLayersOfTheirCount) {
    cMissionRewardResultPopup* list = resultList({reward(0, 1, 5, 100), reward(0, 0, 2, 3), reward(0, 1, 5, 7),
                                                  reward(0, 0, 5, 9)});
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->createUi());
    for (int i = 0; i < 4; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "<layer>item_list4_%d", i);
        SCOPED_TRACE(name);
        engine::Node* place = list->getControl(name);
        ASSERT_NE(place, nullptr);
        ASSERT_EQ(place->getChildrenCount(), 1u);
        engine::Node* slot = place->getChildren()[0];
        // Mailbox rewards (1) show "completed", the others "completed present".
        EXPECT_EQ(shown(slot, "<scene>tag_completed"), i % 2 == 0);
        // The opposite test on the same slot: exactly one of the two tags may be visible, so a
        // slot showing both or neither fails.
        EXPECT_EQ(shown(slot, "<scene>tag_completed_present"), i % 2 == 1);
    }
    // The layers for another count and the scroll list stay empty, so no reward is shown twice.
    EXPECT_EQ(list->getControl("<layer>item_list3_0")->getChildrenCount(), 0u);
    EXPECT_EQ(list->getControlAsCCZqScrollLayerEx("<scroll>item_list")->getItemCount(), 0);
}

// From five rewards on, the scroll list is used in place of the fixed layers. Six rows go in and
// five slots come out, because the last one names neither an item nor a currency.
TEST_F(MissionPopupsTest, FiveRewardsGoIntoTheScrollListInOrderAndARowOfNothingGetsNoSlot) {
    std::vector<stREWARD_RESULT_TYPE> rows;
    rows.reserve(6);
    // Only the row at index 2 has result type 1. Finding the "completed" tag on the slot at index
    // 2 therefore shows that the order was kept.
    for (int i = 0; i < 5; ++i) rows.push_back(reward(0, i == 2 ? 1 : 0, 5, 10 + i));
    rows.push_back(reward(0, 0, 0, 50));  // neither an item nor a currency kind
    cMissionRewardResultPopup* list = resultList(rows);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->createUi());
    CCZqScrollLayerEx* scroll = list->getControlAsCCZqScrollLayerEx("<scroll>item_list");
    ASSERT_NE(scroll, nullptr);
    ASSERT_EQ(scroll->getItemCount(), 5);
    EXPECT_TRUE(shown(scroll->getItemByIndex(2), "<scene>tag_completed"));
    EXPECT_FALSE(shown(scroll->getItemByIndex(2), "<scene>tag_completed_present"));
    // The lock ended with the filling: the list notices a row larger than its view.
    engine::Node* huge = engine::Node::create();
    // Far larger than the view, so that the list has a reason to look at its scroll lock when the
    // row is added.
    huge->setContentSize(engine::Size(10000, 10000));
    ASSERT_GE(scroll->addItem(huge), 0);
    EXPECT_FALSE(scroll->getIsScrollLock());
    // The large row was added sixth, so it sits at index 5, the last one; taking it out leaves the
    // five reward slots for the checks that follow.
    scroll->removeItemByIndex(scroll->getItemCount() - 1);
    EXPECT_EQ(scroll->getItemCount(), 5);
    EXPECT_EQ(list->getControl("<layer>item_list4_0")->getChildrenCount(), 0u);

    // The rows are appended: a second list adds to the first.
    const std::vector<stREWARD_RESULT_TYPE> more = {reward(3, 0)};
    list->setRewardList(&more);
    // Six rows from before plus one make seven. The row of nothing is counted too: it is kept in
    // the list's data and left out only when slots are made.
    EXPECT_EQ(list->getRewardList().size(), 7u);
    cMissionRewardResultPopup* empty = resultList({});
    ASSERT_NE(empty, nullptr);
    // With no rows at all createUi reports failure, so a caller can tell that there is nothing to
    // open.
    EXPECT_FALSE(empty->createUi());
}

TEST_F(MissionPopupsTest, TheOkButtonClosesTheListAndShowsAPendingBuffNotice) {
    cMissionRewardResultPopup* list = resultList({reward(0, 0, 5, 1), reward(0, 0, 5, 2)});
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->createUi());
    // The list is put under the popup manager before the button is pressed, so the press acts on
    // an open popup.
    popups->instantPopupCurSceneAddChild(list, tagPOPMGR_instant_Mission_Result_Reward_Popup, true);
    list->sendCommand("<btn>reward_ok");
    // No tick runs between the command and this check, so the press itself has to set the closing
    // flag.
    EXPECT_TRUE(list->getIsClosingPopup());
    EXPECT_EQ(effects().size(), 1u);
}

// Follows the scene name as missions are added step by step. The order matters, since the missions
// stay in the manager: the all-user mission comes last because from then on it decides the name
// for the three kinds.
TEST_F(MissionPopupsTest, TheOverviewSceneFollowsTheMissionsPresentAndTheKind) {
    EXPECT_EQ(cMissionRewardPopup::rewardSceneName(TARGET_USER_NORMAL), "Rewardpop_normal");
    EXPECT_EQ(cMissionRewardPopup::rewardSceneName(TARGET_USER_NEW), "Rewardpop_new");
    EXPECT_EQ(cMissionRewardPopup::rewardSceneName(TARGET_USER_QUIESCENCE), "Rewardpop_comeback");
    insert(event(600000001, 11));  // a normal-user mission
    // One normal-user mission is enough to change the normal kind's scene from Rewardpop_normal to
    // Rewardpop_normal_normal.
    EXPECT_EQ(cMissionRewardPopup::rewardSceneName(TARGET_USER_NORMAL), "Rewardpop_normal_normal");
    insert(event(700000001, 12));  // an all-user mission wins over every kind
    for (eTargetUser kind : {TARGET_USER_NORMAL, TARGET_USER_NEW, TARGET_USER_QUIESCENCE})
        EXPECT_EQ(cMissionRewardPopup::rewardSceneName(kind), "Rewardpop_all");

    cMissionRewardPopup* overview = cMissionRewardPopup::node();
    // The all-user mission is still present, so the name worked out from the missions would be
    // Rewardpop_all. Getting Rewardpop_new shows that a name passed in wins over it.
    ASSERT_TRUE(overview->initMissionReward(TARGET_USER_NEW, "Rewardpop_new", false));
    EXPECT_EQ(overview->getSceneName(), "Rewardpop_new");
    // Centred on the screen: the layout's middle lands on the window's middle.
    engine::Node* ui = overview->getUINode();
    ASSERT_NE(ui, nullptr);
    // The anchor point is turned from the layout's own coordinates into world coordinates, so
    // offsets of the nodes above it are included in the comparison.
    const engine::Vec2 middle = ui->convertToWorldSpace(ui->getAnchorPointInPoints());
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    EXPECT_FLOAT_EQ(middle.x, win.width * 0.5f);
    EXPECT_FLOAT_EQ(middle.y, win.height * 0.5f);
    // A scene name that no layout has makes the init return false.
    EXPECT_FALSE(cMissionRewardPopup::node()->initMissionReward(TARGET_USER_NEW, "no_such_scene", false));
}

// Ticks the box at kNow, reopens the settings store and then reads the box at later times. The
// init succeeds in each case, so the kept tick is read from the box and not from the return value.
TEST_F(MissionPopupsTest, TickingDoNotShowHidesTheOverviewForADay) {
    cMissionRewardPopup* first = cMissionRewardPopup::node();
    ASSERT_TRUE(first->initMissionReward(TARGET_USER_NEW, nullptr, false));
    // Nothing is stored yet, so the box starts empty; this makes the tick seen after the press the
    // work of the button.
    EXPECT_FALSE(shown(first, "<_scene>not_look_cheak"));
    popups->instantPopupCurSceneAddChild(first, tagPOPMGR_instant_cMissionRewardPopup, true);
    first->sendCommand("<btn>not_look");
    EXPECT_TRUE(shown(first, "<_scene>not_look_cheak"));
    // The one press does two things: it ticks the box and starts closing the popup.
    EXPECT_TRUE(first->getIsClosingPopup());

    engine::UserDefault::destroyInstance();  // as the next run finds the store
    // The day's limit is inclusive. Ticked at 1700000000, the box is still ticked at 1700086400
    // and empty at 1700086401. With oncePerTime set it is already empty at 1700086400.
    const struct {
        int64_t later;
        bool oncePerTime;
        bool ticked;
    } cases[] = {{86400, false, true}, {86400, true, false}, {86401, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.later);
        // The clock moves before the popup is made, because the age of the tick is judged while
        // the popup is set up.
        now = kNow + c.later;
        cMissionRewardPopup* again = cMissionRewardPopup::node();
        ASSERT_TRUE(again->initMissionReward(TARGET_USER_NEW, nullptr, c.oncePerTime));
        EXPECT_EQ(shown(again, "<_scene>not_look_cheak"), c.ticked) << "the box shows the kept tick";
        now = kNow;
    }
}

// At most one guide bubble is open, and the static alreadypoped points to it. The test follows
// that pointer from the first bubble to the second and back to null.
TEST_F(MissionPopupsTest, ASecondGuideBubbleReplacesTheFirstAndAMissingDescriptionMakesNone) {
    insert(event(100000001, 21));
    EXPECT_FALSE(cMissionGuideInfoPopup::node()->createUI(MISSION_TYPE_DAILY, 21, false));  // no description
    cMission::stMissionDescription row{};
    row.missionCode = 21;
    // Only the guide key gets a text below. The control named mission_tip shows that text, so it
    // is filled from guideTextKey and not from tipTextKey.
    std::snprintf(row.guideTextKey, sizeof row.guideTextKey, "tip_a");
    std::snprintf(row.tipTextKey, sizeof row.tipTextKey, "tip_b");
    row.guide = 3;
    row.subGuide = -1;
    // The descriptions are a static table keyed by mission code. With row 21 in place the same
    // createUI call that failed above succeeds.
    cMission::descriptions()[21] = row;
    cStringTable::sharedClass()->setText("tip_a", "Win two games");

    cMissionGuideInfoPopup* first = cMissionGuideInfoPopup::node();
    ASSERT_TRUE(first->createUI(MISSION_TYPE_DAILY, 21, false));
    EXPECT_EQ(first->getMultiSceneName().str(), "mission_info_pop");
    EXPECT_STREQ(first->getControlAsCCZqFont("<_text>mission_tip")->getText().c_str(), "Win two games");
    current()->addChild(first);
    EXPECT_EQ(cMissionGuideInfoPopup::alreadypoped, first);

    cMissionGuideInfoPopup* second = cMissionGuideInfoPopup::node();
    // With the last argument true the family scene is used, and it opens for mission code 0, for
    // which this test adds no description.
    ASSERT_TRUE(second->createUI(MISSION_TYPE_DAILY, 0, true));
    EXPECT_EQ(second->getMultiSceneName().str(), "family_info_pop");
    current()->addChild(second);
    // Adding the second bubble has taken the first out of the scene; the test itself never removes
    // it.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(cMissionGuideInfoPopup::alreadypoped, second);
    second->removeFromParent();
    // Removing the open bubble resets the pointer, so it does not keep the address of a node that
    // has gone.
    EXPECT_EQ(cMissionGuideInfoPopup::alreadypoped, nullptr);
    // The table is static and would carry row 21 into later tests, where a missing description is
    // expected to fail.
    cMission::descriptions().clear();
}

TEST_F(MissionPopupsTest, ThePopupOpensOnTheRequestedTabOnlyWhenThatTypeHasMissions) {
    // The player's attend kind and the target of the mission inserted next are both 2.
    missions->setUserAttendKind(2);
    insert(event(500000001, 31, 2));  // a new-user mission
    // Six requests of different ranges, among them 0 and a negative one. Only the new-user type
    // has a mission, so a request for another type must end on that tab instead of an empty one.
    const struct {
        int request;
        int tab;  // the popup's own choice is the only type with missions
    } cases[] = {{305, MISSION_TYPE_NEW}, {0, MISSION_TYPE_NEW}, {-1, MISSION_TYPE_NEW},
                 {302, MISSION_TYPE_NEW}, {405, MISSION_TYPE_NEW}, {110, MISSION_TYPE_NEW}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        missions->showPopup(c.request);
        auto* popup = dynamic_cast<cMissionPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cMissionPopup));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getSelectTab(), c.tab);
    }
    EXPECT_EQ(popups->getInstantPopupCount(), 1);  // each opening replaced the one before

    // A map whose missions are all finished is emptied when the popup opens.
    _EVENT_USER_INFO_CL done{};
    done.EVENT_SEQ = 500000001;
    done.Mission = 31;
    // One reward taken out of a maximum of one: this makes the mission finished.
    done.CURRENT_REWARD_COUNT = 1;
    done.MAX_REWARD_COUNT = 1;
    ASSERT_TRUE(missions->checkUesrInfo(&done));
    // The order is user record, update, then opening. The popup clears out a type only once its
    // missions are known to be finished.
    missions->update(MISSION_TYPE_NEW);
    missions->showPopup(305);
    EXPECT_EQ(missions->find(500000001), nullptr);
    // The same request 305 chose the new-user tab above. With the last mission gone no type is
    // left to choose, and the tab reads 0.
    EXPECT_EQ(dynamic_cast<cMissionPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cMissionPopup))->getSelectTab(), 0);
}

// A scroll list places its rows by their content size. A slot that kept a default size as large as
// the window would push the next row far out of view.
TEST_F(MissionPopupsTest, AMissionRowIsAsLargeAsItsLayoutSoTheListStacksTheRows) {
    insert(event(100000001, 41));
    cMissionInfoSlot* slot = cMissionInfoSlot::node();
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->initMission(missions->find(100000001), 1, false, -1));
    // The row's layout is one 300 x 200 panel; the window is far larger.
    EXPECT_FLOAT_EQ(slot->getContentSize().width, 300.0f);
    EXPECT_FLOAT_EQ(slot->getContentSize().height, 200.0f);
}

// Opens the popup with two daily missions, marks the second one's reward as taken and checks that
// the flash lands on that mission's row alone.
TEST_F(MissionPopupsTest, ARewardTakenWithThePopupOpenFlashesItsOwnRow) {
    // The app's own mission layouts: the popup's list and its rows with their completion flash.
    for (const char* name : {"spr/lobby_bg.zqspr", "spr/mission.zqspr"}) {
        // Opened as binary, so that the layout's bytes are copied unchanged on any platform.
        std::ifstream in(::testsupport::sourcePath((std::string("/app/content/") + name).c_str()),
                         std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        ASSERT_TRUE(m_dir.write(name, bytes.str())) << name;
    }
    ZqFileUtils::ClearSearchPath();
    insert(event(100000001, 41));
    insert(event(100000002, 42));
    missions->showPopup(-1);
    auto* popup = dynamic_cast<cMissionPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cMissionPopup));
    ASSERT_NE(popup, nullptr);
    CCZqScrollLayer* list = popup->getMissionList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 2);
    // The row tags count from 1. The rows are fetched before the update, so the flash has to
    // appear on the rows already on screen and not on newly built ones.
    engine::Node* rows[] = {list->getItemByTag(1), list->getItemByTag(2)};
    ASSERT_NE(rows[0], nullptr);
    ASSERT_NE(rows[1], nullptr);
    // Which row is mission 42 shows below: its completion flash.
    cMission* mission = missions->find(100000002);
    // The mission is made ready by hand first, so that the record below takes it from ready to
    // taken, which is the change that the flash marks.
    mission->setState(STATE_REWARD_READY);
    _EVENT_USER_INFO_CL taken{};
    taken.EVENT_SEQ = 100000002;
    taken.Mission = 42;
    taken.CURRENT_REWARD_COUNT = 1;
    taken.MAX_REWARD_COUNT = 1;
    missions->checkUesrInfo(&taken);
    // The record alone is only stored data; the update of the daily type is what reaches the open
    // popup.
    missions->update(MISSION_TYPE_DAILY);
    // The first row belongs to mission 41, whose reward was not taken, so it must carry no flash.
    EXPECT_EQ(rows[0]->getChildByTag(cMissionInfoSlot::kTagFront), nullptr);
    auto* flash = dynamic_cast<CCZqSprite*>(rows[1]->getChildByTag(cMissionInfoSlot::kTagFront));
    ASSERT_NE(flash, nullptr) << "the taken mission's row plays its completion flash";
    EXPECT_TRUE(flash->isVisible());
    EXPECT_NE(rows[1]->getChildByTag(cMissionInfoSlot::kTagBack), nullptr);
}

// Screens that make a direct-info or buy popup for every request, so that where it goes can be read.
class DirectInfoScreens : public cMissionScreens {
public:
    engine::Node* MissionPopup() override { return nullptr; }
    void MissionPopupUpdateTab(engine::Node*, int, int64_t) override {}
    void MissionPopupRewardCompleted(engine::Node*, int) override {}
    // Tells the manager that no scene change is running, so that a request is not held back for
    // that reason.
    bool IsSceneTransition() const override { return false; }
    void CheckClosePopup() override {}
    engine::Node* BuffDirectInfoPopup() override {
        // Counts the requests, so a test can show that none was made and not merely that no popup
        // is on screen.
        ++made;
        return CCZqPopupEx::simplePopup(popuptest::kLobbyPop, "system_pop_ok", true, kPopupOpenActionType_None);
    }
    engine::Node* BuffBuyPopup() override {
        return CCZqPopupEx::simplePopup(popuptest::kLobbyPop, "system_pop_ok", true, kPopupOpenActionType_None);
    }
    // Keeps the pointer only to compare it with the queued popup; the node is not owned here.
    void ShowNotiHighLevelCountOne(engine::Node* popup) override { noticed = popup; }
    int made = 0;
    engine::Node* noticed = nullptr;
};

// Asks for the same direct info in three scenes and looks for the popup where each scene should
// have it: queued under an order in the lobby and the room, or open at once in the inventory.
TEST_F(MissionPopupsTest, ADirectInfoPopupIsQueuedForTheLobbyAndTheRoomAndShownElsewhere) {
    DirectInfoScreens screens;
    cMissionScreens::set(&screens);
    cBuffSystemManager* buffs = cBuffSystemManager::sharedClass();
    const struct {
        SCENE scene;
        int order;  // -1: an instant popup
        int orderScene;
    } cases[] = {
        {SCENE_LOBBY, popup_order_lobby_buffsystem_direct_info_popup, SCENE_LOBBY},
        {SCENE_ROOM, popup_order_buff_direct_info, SCENE_ROOM},
        {SCENE_INVENTORY, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        scenes->ChangeScene(c.scene);
        // The scene change has to be complete before the check, because the place of the popup
        // depends on the current scene.
        testsupport::finishSceneTransition();
        buffs->AddBuffDirectInfo(77);
        buffs->CheckBuffDirectInfo();
        if (c.order < 0) {
            EXPECT_NE(popups->getInstantPopupByTag(tagPOPMGR_instant_BuffSystem_Direct_Info_Popup), nullptr);
        } else {
            EXPECT_NE(popups->getChildByOrderAndScene(c.order, c.orderScene), nullptr);
        }
    }
    // A second check replaces what the first queued.
    buffs->CheckBuffDirectInfo();
    EXPECT_EQ(popups->getInstantPopupCount(), 1);
    // The match scenes show nothing.
    const int made = screens.made;
    scenes->ChangeScene(SCENE_RECONNECT);
    testsupport::finishSceneTransition();
    buffs->CheckBuffDirectInfo();
    EXPECT_EQ(screens.made, made);
    // The screens object is a local of this test. It is unset while it still exists, or the global
    // pointer would outlive it.
    cMissionScreens::set(nullptr);
}

// Adds a buff table with the single buff 101 and lends it to the shared inventory, through which
// the buff manager finds the buff's data.
class BuffScreensTest : public MissionPopupsTest {
protected:
    void SetUp() override {
        MissionPopupsTest::SetUp();
        if (HasFatalFailure()) return;
        // The row is written to the file as raw bytes, so it starts from zeroed memory and the
        // fields not set here have a known value.
        _BUFF_SYSTEM_DATA_INFO row = datatest::zeroed<_BUFF_SYSTEM_DATA_INFO>();
        row.BuffCD = 101;
        row.BuffEffectType = 7;
        // Marks the buff as one that can be bought, which is why it later ends in the state
        // BUFF_STATE_EXPIRED_BUYABLE.
        row.isBuy = 1;
        ASSERT_TRUE(m_dir.write("Data/BuffTable.dat", datatest::ContentRoot::bytesOf(std::vector<_BUFF_SYSTEM_DATA_INFO>{row})));
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(tables.LoadBuffTable("Data/BuffTable.dat"));
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(&tables);
        buffs = cBuffSystemManager::sharedClass();
    }
    void TearDown() override {
        // The inventory is shared and outlives the fixture, so it must let go of the table before
        // this object and its tables member are destroyed.
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
        MissionPopupsTest::TearDown();
    }
    // Gives the player buff 101. The default start of 1 lies far in the past, so the expiry date
    // alone decides whether the buff is running.
    void own(int64_t expire, int64_t start = 1) {
        BUFF_SYSTEM_INFO b;
        b.BuffCD = 101;
        b.ExpireDate = expire;
        b.StartDate = start;
        buffs->AddBuffSystemInfo(&b);
    }
    RondelItemManager tables;
    cBuffSystemManager* buffs = nullptr;
};

TEST_F(BuffScreensTest, WhileTheBuffListIsOpenTheStatePassMarksNothing) {
    own(kNow + 3600);  // owned, never seen
    // A plain fixture popup under the buff list's tag is enough, since the open list is recognised
    // by its tag.
    popups->instantPopupCurSceneAddChild(popuptest::PopupTest::popup(), tagPOPMGR_instant_cBuffListPopup, false);
    // A value set beforehand, so that the check below can tell an untouched alarm state from one
    // that was reset.
    buffs->setEndAlarmState(1);
    buffs->CheckBuffState();
    EXPECT_FALSE(buffs->getIsNewBuff());  // unseen, but the player is looking at the list
    EXPECT_EQ(buffs->getEndAlarmState(), 1);
    popups->removeInstantPopupByTag(tagPOPMGR_instant_cBuffListPopup);
    // The same call with the same buff now marks it as new, so the open list was the only thing
    // holding the mark back.
    buffs->CheckBuffState();
    EXPECT_TRUE(buffs->getIsNewBuff());
}

// The buff first runs with an hour left and then ends. In both rounds the state pass comes before
// the popup check, which acts on the state that the pass has set.
TEST_F(BuffScreensTest, AnEndedBuffQueuesTheBuyPopupForTheLobby) {
    DirectInfoScreens screens;
    cMissionScreens::set(&screens);
    own(kNow + 3600);
    buffs->CheckBuffState();
    buffs->CheckAndShowEndBuffPop();  // nothing ended yet
    EXPECT_EQ(cBuffSystemManager::GetBuffBuyPopup(), nullptr);
    // Changes the manager's own entry through the returned pointer. An expiry date equal to the
    // current time already counts as ended.
    buffs->GetBuffSystemInfo(101)->ExpireDate = kNow;
    buffs->CheckBuffState();
    EXPECT_EQ(buffs->GetBuffSystemInfo(101)->BuffState, BUFF_STATE_EXPIRED_BUYABLE);
    buffs->CheckAndShowEndBuffPop();
    engine::Node* queued = popups->getChildByOrderAndScene(popup_order_lobby_buffsystem_check_popup, SCENE_LOBBY);
    ASSERT_NE(queued, nullptr);
    // The manager keeps a pointer to the popup it queued, and the same node is handed to the
    // screens for the notice.
    EXPECT_EQ(cBuffSystemManager::GetBuffBuyPopup(), queued);
    EXPECT_EQ(screens.noticed, queued);
    cBuffSystemManager::RemoveBuffBuyPopup();
    EXPECT_EQ(cBuffSystemManager::GetBuffBuyPopup(), nullptr);
    cMissionScreens::set(nullptr);
}

TEST_F(BuffScreensTest, TheNoticeGrowsWithItsTextAndClosesItselfAfterThreeSeconds) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/mission"));
    ZqFileUtils::ClearSearchPath();
    buffs->ShowBuffNotiPopup("A new buff", true, true);
    auto* notice = dynamic_cast<CCZqPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_BuffSystem_CCZqResizablePopupEx_Notice));
    ASSERT_NE(notice, nullptr);
    EXPECT_STREQ(notice->getControlAsCCZqFont("<text>body")->getText().c_str(), "A new buff");
    // The limit lies between tick 29 and tick 32. With ticks of a tenth of a second that is 2.9
    // and 3.2 seconds, on either side of the three seconds.
    for (int i = 0; i < 29; ++i) tick();
    EXPECT_NE(popups->getInstantPopupByTag(tagPOPMGR_instant_BuffSystem_CCZqResizablePopupEx_Notice), nullptr);
    for (int i = 0; i < 3; ++i) tick();
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_BuffSystem_CCZqResizablePopupEx_Notice), nullptr);
    // A second notice replaces the first; without the auto close it stays.
    buffs->ShowBuffNotiPopup("one", true, false);
    buffs->ShowBuffNotiPopup("two", true, false);
    // Forty ticks are more than the 32 that saw the first notice off, so the notice staying open
    // is due to the last argument being false.
    for (int i = 0; i < 40; ++i) tick();
    notice = dynamic_cast<CCZqPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_BuffSystem_CCZqResizablePopupEx_Notice));
    ASSERT_NE(notice, nullptr);
    EXPECT_STREQ(notice->getControlAsCCZqFont("<text>body")->getText().c_str(), "two");
}

TEST_F(BuffScreensTest, DirectInfoAnnouncesTheQueuedBuffsOnceInTheCentreOrTheList) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/mission"));
    ZqFileUtils::ClearSearchPath();
    // A copy and not a pointer, because the table it comes from is loaded again below.
    _BUFF_SYSTEM_DATA_INFO one = *tables.GetBuffSystemData(101);
    std::snprintf(one.BuffName, sizeof one.BuffName, "buff_name");
    std::snprintf(one.BuffIcon, sizeof one.BuffIcon, "buff_icon_1");
    one.BuffCount = 3;
    // 90000 seconds are 86400 plus 3600, one day and one hour, shown below as "1d 1h".
    one.BuffDurationTime = 90000;
    _BUFF_SYSTEM_DATA_INFO two = one;
    // Equal to the first row but for its code, so the two-buff case differs from the single one
    // only in the number of buffs.
    two.BuffCD = 205;
    ASSERT_TRUE(m_dir.write("Data/BuffTable.dat", datatest::ContentRoot::bytesOf(std::vector<_BUFF_SYSTEM_DATA_INFO>{one, two})));
    ZqFileUtils::ClearSearchPath();
    ASSERT_TRUE(tables.LoadBuffTable("Data/BuffTable.dat"));
    cStringTable* t = cStringTable::sharedClass();
    // This buff shows no current and maximum value, so the whole bracket drops out together with
    // one space: the result is "Gold bonus x3".
    t->setText("buff_name", "Gold bonus (##CURRENT##/##MAX##) x##COUNT##");
    t->setText("v61_1005", "Term:");
    t->setText("v61_1001", "##TIME##d");
    t->setText("v61_1002", "##TIME##h");

    EXPECT_FALSE(cBuffDirectInfoPopup::node()->setInfo());  // nothing queued
    buffs->AddBuffDirectInfo(101);
    cBuffDirectInfoPopup* single = cBuffDirectInfoPopup::node();
    // Filling the popup also empties the manager's queue, which is why the codes are added again
    // before each further popup.
    ASSERT_TRUE(single->setInfo());
    EXPECT_FALSE(buffs->GetIsExistBuffDirectInfo());  // announced once
    engine::Node* center = single->getControl("<layer>center");
    ASSERT_EQ(center->getChildrenCount(), 1u);
    auto* slot = dynamic_cast<cBuffDirectInfoSlot*>(center->getChildren()[0]);
    ASSERT_NE(slot, nullptr);
    EXPECT_STREQ(slot->getControlAsCCZqFont("<text>itemname")->getText().c_str(), "Gold bonus x3");
    EXPECT_STREQ(slot->getControlAsCCZqFont("<text>itemterm")->getText().c_str(), "Term: 1d 1h");
    // One buff goes to the centre layer and leaves the scroll list empty; two buffs, further down,
    // do the reverse.
    EXPECT_EQ(single->getControlAsCCZqScrollLayerEx("<scroll>scrollLayer")->getItemCount(), 0);

    buffs->AddBuffDirectInfo(101);
    buffs->AddBuffDirectInfo(205);
    cBuffDirectInfoPopup* both = cBuffDirectInfoPopup::node();
    ASSERT_TRUE(both->setInfo());
    EXPECT_EQ(both->getControlAsCCZqScrollLayerEx("<scroll>scrollLayer")->getItemCount(), 2);
    EXPECT_EQ(both->getControl("<layer>center")->getChildrenCount(), 0u);

    // Through the manager, outside the lobby and the rooms: shown at once as instant popup 595.
    scenes->ChangeScene(SCENE_INVENTORY);
    testsupport::finishSceneTransition();
    // No screens object is set in this test, so the manager opens the game's own popup class here,
    // as the cast below checks.
    buffs->AddBuffDirectInfo(205);
    buffs->CheckBuffDirectInfo();
    EXPECT_NE(dynamic_cast<cBuffDirectInfoPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_BuffSystem_Direct_Info_Popup)),
              nullptr);
    EXPECT_FALSE(buffs->GetIsExistBuffDirectInfo());
}

// The bingo mission names a reward group, and the group with the number of lines picks the table
// row. Group 44 with 2 lines gives 300 of currency 5 and no items, so exactly one slot is
// expected.
TEST_F(MissionPopupsTest, ABingoRewardShowsTheLinesRowsRewardsEachWithItsAnswersResultType) {
    BINGO_COMPLETE_REWARD two = datatest::zeroed<BINGO_COMPLETE_REWARD>();
    two.groupID = 44;
    two.bingoAcheiveCnt = 2;
    two.currencyType = 5;
    two.currencyValue = 300;
    two.rewardStockID[0] = 0;  // none
    two.rewardStockID[1] = 0;
    two.rewardStockID[2] = 0;
    BINGO_COMPLETE_REWARD three = two;
    // The same group with another line count and no currency. If this row were picked by mistake,
    // there would be no slot to find.
    three.bingoAcheiveCnt = 3;
    three.currencyType = 0;
    ASSERT_TRUE(m_dir.write("Data/Bingo.dat", datatest::ContentRoot::bytesOf(std::vector<BINGO_COMPLETE_REWARD>{two, three})));
    ZqFileUtils::ClearSearchPath();
    RondelItemManager tables;
    ASSERT_TRUE(tables.LoadBingoCompleteReward("Data/Bingo.dat"));
    cGlobal::sharedClass()->getInventory()->setRondelItemManager(&tables);
    missions->setUserAttendKind(0);
    _EVENT_INFO_CL board = event(100000050, 2);
    board.KIND = EVENT_KIND_BINGO_MISSION;
    // The link to the table: the board's first reward item holds the group number 44.
    board.REWARD_ITEM[0] = 44;
    insert(board);
    const cMission* bingo = missions->find(MISSION_TYPE_DAILY, 2);
    ASSERT_NE(bingo, nullptr);
    stREWARD_RESULT_TYPE rows[MAX_MISSION_REWARD_COUNT] = {};
    // Only the first result row has type 1, and the single slot has to take its tag from it; the
    // others stay 0, which would show the other tag.
    rows[0].iResultType = 1;

    missions->showBingoRewardPopup(nullptr, bingo, 2, rows);
    auto* shown = dynamic_cast<CCZqPopupEx*>(popups->getInstantPopupByTag(tagPOPMGR_instant_BingoMissionRewardPopup));
    ASSERT_NE(shown, nullptr);
    // The layer set is chosen by the slots really made. Three empty stock entries do not count, so
    // the set for one reward is used and the set for two stays empty.
    engine::Node* place = shown->getControl("<layer>item_list1_0");
    ASSERT_EQ(place->getChildrenCount(), 1u);  // the currency alone
    EXPECT_EQ(shown->getControl("<layer>item_list2_0")->getChildrenCount(), 0u);
    engine::Node* slot = place->getChildren()[0];
    auto* ui = dynamic_cast<CCZqUILayer*>(slot);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->getControl("<scene>tag_completed")->isVisible());  // the answer said: to the mailbox
    EXPECT_FALSE(ui->getControl("<scene>tag_completed_present")->isVisible());

    // A line count without a table row, and a mission that is no bingo, show nothing.
    popups->removeInstantPopupByTag(tagPOPMGR_instant_BingoMissionRewardPopup);
    // Group 44 has rows for 2 and 3 lines only, so 5 finds none. The earlier popup was removed
    // first, so the final check cannot meet an old one.
    missions->showBingoRewardPopup(nullptr, bingo, 5, rows);
    insert(event(100000051, 3));
    missions->showBingoRewardPopup(nullptr, missions->find(MISSION_TYPE_DAILY, 3), 2, rows);
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_BingoMissionRewardPopup), nullptr);
    // The table is a local of this test, so the shared inventory gives it up before it goes out of
    // scope.
    cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
}

}  // namespace
