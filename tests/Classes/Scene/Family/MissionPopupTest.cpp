// The mission popup over the lobby as the player meets it: the tabs of the types with missions
// and their z orders, the countdown of the selected tab, a reward press and the server's refusal
// (4100) through the lobby's receive road, and the order of the item-mission chains.
#include "MissionScreensFixture.h"
#include "screens/Mission/cItemMissionLayer.h"
#include "screens/Family/cFamilyNoticePopup.h"
#include "screens/Mission/cMissionInfoSlot.h"
#include "model/Data/EventTableRecords.h"

namespace {

using namespace missionscreens;
using namespace MissionManagerDefine;

// Gives each test the popup's layouts and countdown texts on top of the shared mission fixture.
// The lookup helpers return null for a popup, tab or row that is not there, so a test asserts on
// the pointer before it goes on.
class MissionPopupTest : public MissionScreensTest {
protected:
    void SetUp() override {
        MissionScreensTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure has
        // to be checked here before anything is built on a half-made fixture.
        if (HasFatalFailure()) return;
        writePopupLayouts();
        // The two countdown formats. The tests expect the one with seconds for less than a day
        // left and the one with the bracketed day count for more.
        for (const auto& kv : std::vector<std::pair<const char*, const char*>>{
                 {"v58_1117", "##Hour##:##Min##:##Sec##"}, {"v61_gs0005", "[##Day##] ##Hour##:##Min##"}})
            cStringTable::sharedClass()->setText(kv.first, kv.second);
    }

    void writePopupLayouts() {
        std::vector<std::string> top = {layer("<layer>mission")};
        for (int i = 1; i <= 5; ++i) top.push_back(layer("<layer>tab_" + std::to_string(i), 20 * i));
        // One control list serves both the event and the item-mission background, so getTabBG()
        // offers the same names whichever kind of tab is selected.
        const std::vector<std::string> bg = {scroll("<scroll>scroll_layer_mission"), scroll("<scroll>scroll_layer_category"),
                                             scene("<scene>bg_time"), scene("<scene>mission_bg"),
                                             text("<text>info1", 40), text("<_text>info2", 70),
                                             missionButton("<btn>lobbyBack", 10)};
        const std::string guide = R"({"name": "guide_1", "playTime": 500, "tracks": [)" + scene("<scene>resize") + "," +
                                  text("<text>body", 60) + "]}";
        dir.write("spr/lobby_bg.zqspr",
                  file({multi("mission_top", top), multi("event_bg", bg), multi("item_mission_bg", bg),
                        multi("btn_tab_item_mission", {missionButton("<btn>item_mission", 10), text("<_text>tab_text"),
                                                       layer("<_layer>item", 40), scene("<_scene>item_dim")}),
                        guide}));
        // The three event row looks share these controls. A row's look therefore answers to the
        // same button and text names in each of them, and what tells the looks apart in a test is
        // which one is visible.
        const std::vector<std::string> look = {missionButton("<btn>missionreward", 10), missionButton("<btn>missionrgo", 40),
                                               missionButton("<btn>missioning", 70), missionButton("<btn>clear", 100),
                                               text("<_text>mission", 40), text("<_text>cnt", 70),
                                               layer("<_layer>item", 100), scene("<_scene>select")};
        std::vector<std::string> all = {multi("event_btn_layer", {scene("<scene>row")}),
                                        multi("item_normal", {button("<btn>missionrgo"), missionButton("<btn>start", 40),
                                                              scene("<scene>missionend"), scene("<scene>playing"),
                                                              text("<_text>mission", 40)})};
        for (const char* name : {"event_easy", "event_normal", "event_next"}) all.push_back(multi(name, look));
        // Each tab gets two scenes, one for selected and one for not selected. Only the second
        // holds a button, whose name drops the leading "tab_": "tab_day_mission" gives substr(4)
        // "day_mission", so the button is "<btn>day_mission_off", the name the tab test presses.
        for (const char* tab : {"day", "week", "month", "all_limit", "item"}) {
            const std::string name = std::string("tab_") + tab + "_mission";
            all.push_back(multi(name, {scene("<scene>on")}));
            all.push_back(multi(name + "_off", {missionButton("<btn>" + name.substr(4) + "_off", 10)}));
        }
        dir.write("spr/mission.zqspr", file(all));
        ZqFileUtils::ClearSearchPath();
    }

    // Opens the popup the way the manager does and then fetches it from the popup manager by its
    // tag, because showPopup's result is not used. Missions have to be added before this call for
    // their tabs and rows to be there. The result is null if no popup, or one of another class,
    // sits under the tag.
    cMissionPopup* open() {
        missions->showPopup(-1);
        return dynamic_cast<cMissionPopup*>(
            cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cMissionPopup));
    }
    // Tab images are direct children of the popup's UI node, or of the popup itself when it has no
    // such node. The tag is the mission type for the unselected image and the type plus 10 for the
    // selected one: 3 and 13 for the monthly tab.
    static CCZqUILayer* tabImage(cMissionPopup* popup, int tag) {
        engine::Node* root = popup->getUINode() ? popup->getUINode() : popup;
        return dynamic_cast<CCZqUILayer*>(root->getChildByTag(tag));
    }
    // The index is the row's tag in the list, and the first row has tag 1, not 0. A null popup is
    // accepted and gives null.
    static cMissionInfoSlot* slot(cMissionPopup* popup, int index) {
        CCZqScrollLayer* list = popup ? popup->getMissionList() : nullptr;
        return list ? dynamic_cast<cMissionInfoSlot*>(list->getItemByTag(index)) : nullptr;
    }
    // The body is the bare 4-byte code, copied in host byte order, and it goes through the same
    // receive road as any other server message.
    void sendResult(int32_t code) {
        std::vector<char> body(4);
        std::memcpy(body.data(), &code, 4);
        receive(netid::SC_RESULT, body);
    }
};

TEST_F(MissionPopupTest, TabsFollowTheTypesWithMissionsAndTheirZOrdersFallAwayFromTheSelectedOne) {
    addMission(MISSION_TYPE_DAILY, 1);
    addMission(MISSION_TYPE_WEEK, 2);
    addMission(MISSION_TYPE_MONTH, 3);
    // Waiting for the daily mission before it: listed, not on the banner.
    addMission(MISSION_TYPE_ALL, 4, 0, 100, static_cast<int64_t>(MISSION_TYPE_DAILY) * 100000000 + 1);
    missions->update();
    // The prerequisite works out as 1 * 100000000 + 1 = 100000001, the daily mission added first,
    // which is still unfinished. The fourth mission is therefore missing from the three active
    // ones, yet the loop below still expects a tab for its type, 7.
    ASSERT_EQ(missions->getActiviteMission().size(), 3u);
    cMissionPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->updateTab(MISSION_TYPE_MONTH, 0));
    EXPECT_EQ(popup->getSelectTab(), MISSION_TYPE_MONTH);
    std::vector<int> zOrders;
    // Both images exist for every listed type, and selecting a tab only swaps which of the two is
    // visible. The unselected image of the monthly tab is thus still found, but hidden.
    for (int type : {1, 2, 3, 7}) {
        CCZqUILayer* off = tabImage(popup, type);
        ASSERT_NE(off, nullptr) << type;
        zOrders.push_back(off->getLocalZOrder());
        EXPECT_EQ(off->isVisible(), type != MISSION_TYPE_MONTH) << type;
        CCZqUILayer* on = tabImage(popup, type + 10);
        ASSERT_NE(on, nullptr);
        EXPECT_EQ(on->isVisible(), type == MISSION_TYPE_MONTH);
        EXPECT_EQ(on->getLocalZOrder(), 5);
    }
    // In the order day, week, month, all. To the left of the selected month the values fall from 3
    // (week) to 2 (day), and to the right "all" has 2. Month's own 3 belongs to its hidden image.
    // All of them stay below the 5 of the selected images, so the selected tab overlaps its
    // neighbours.
    EXPECT_EQ(zOrders, (std::vector<int>{2, 3, 3, 2}));
    // Types without a mission get no image at all, rather than a hidden one.
    for (int type : {4, 5, 6, 8, 9}) EXPECT_EQ(tabImage(popup, type), nullptr) << type;
    // A press on the daily tab shows the daily list.
    CCZqUILayer* day = tabImage(popup, MISSION_TYPE_DAILY);
    ASSERT_TRUE(press(day, "<btn>day_mission_off"));
    EXPECT_EQ(popup->getSelectTab(), MISSION_TYPE_DAILY);
    ASSERT_NE(slot(popup, 1), nullptr);
    // The row acts on the daily mission (its reward and moves go to it).
    EXPECT_EQ(slot(popup, 1)->getMission(), missions->find(bandStart(MISSION_TYPE_DAILY) + 1));
}

TEST_F(MissionPopupTest, TheCountdownShowsTheFirstActiveMissionsTimeLeft) {
    struct Case {
        int64_t left;
        const char* shown;
    };
    // 3725 s is 3600 + 2 * 60 + 5, shown as 01:02:05. 90000 s is 86400 + 3600, one day and one
    // hour, so the day format applies and pads the day to three places.
    for (const Case& c : std::vector<Case>{{3725, "01:02:05"}, {90000, "[  1] 01:00"}}) {
        SCOPED_TRACE(c.shown);
        // The round before moved the clock on by 5 s and left its mission behind, so both are
        // reset. Otherwise the time left would not be the one in the table.
        clock = kNow;
        missions->Init(0);
        missions->setUserAttendKind(0);
        addMission(MISSION_TYPE_DAILY, 1, 0, c.left);
        missions->update();
        cMissionPopup* popup = open();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->getSelectTab(), MISSION_TYPE_DAILY);
        EXPECT_EQ(textIn(popup->getTabBG(), "<_text>info2"), c.shown);
        // Five seconds are enough for both formats. 3725 becomes 3720, shown as 01:02:00, and
        // 90000 becomes 89995, which drops from 01:00 to 00:59 only because the case starts
        // exactly on the hour. A value in the middle of a minute would leave the day format
        // unchanged.
        clock += 5;
        frames(2, 0.1f);
        EXPECT_NE(textIn(popup->getTabBG(), "<_text>info2"), c.shown);  // the countdown runs
    }
}

TEST_F(MissionPopupTest, ARewardPressAsksOnceAndARefusalEnablesItAgain) {
    // Progress 3 meets the target of 3, so the mission is complete with its reward still to be
    // taken.
    addMission(MISSION_TYPE_DAILY, 1, 3);
    missions->update();
    cMissionPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    cMissionInfoSlot* row = slot(popup, 1);
    ASSERT_NE(row, nullptr);
    // Look 2 is the one this row shows while a reward waits, and its reward button is the one
    // pressed below.
    CCZqUILayerEx* look = row->getLook(2);
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->isVisible());
    EXPECT_EQ(textIn(look, "<_text>mission"), "win 3 (3)");
    // Whatever was sent while the popup opened is dropped, so the count below covers the two
    // presses alone.
    clearSent();
    ASSERT_TRUE(press(look, "<btn>missionreward"));
    EXPECT_FALSE(press(look, "<btn>missionreward"));  // disabled: a second press sends nothing
    const auto asked = sent(netid::CS_EVENT_REWARD_SELF);
    ASSERT_EQ(asked.size(), 1u);
    // The request starts with the 8-byte mission sequence, followed by a 4-byte value. The size is
    // checked first because the copies below read 12 bytes.
    ASSERT_GE(asked[0].size(), 12u);
    int64_t sequence = 0;
    int32_t value = -1;
    std::memcpy(&sequence, asked[0].data(), 8);
    std::memcpy(&value, asked[0].data() + 8, 4);
    EXPECT_EQ(sequence, 100000001);
    EXPECT_EQ(value, 0);
    // The flag is raised by the request and stays up until the server answers. The refusal has to
    // lower it as well as enable the button again.
    EXPECT_TRUE(missions->getBingoDirection());
    sendResult(1231);
    EXPECT_FALSE(missions->getBingoDirection());
    // The look is fetched again instead of reusing the old pointer, since the refusal may have
    // rebuilt the rows.
    look = slot(popup, 1)->getLook(2);
    EXPECT_TRUE(press(look, "<btn>missionreward"));
    // The back key leaves the popup.
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    // One second of frames lets the popup finish closing. It is then looked up by tag, because the
    // old pointer may no longer be valid.
    frames(10, 0.1f);
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cMissionPopup), nullptr);
}

// Leaving the family takes its mission tab away: the open popup starts again from its first tab.
TEST_F(MissionPopupTest, ANoticeOfAnEndedMembershipSendsTheOpenPopupBackToItsFirstTab) {
    loadFamilyNotices(2, {FM_STATUS_LEAVE});
    addMission(MISSION_TYPE_DAILY, 1);
    addMission(MISSION_TYPE_WEEK, 2);
    missions->update();
    cMissionPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    // The weekly tab is selected on purpose. The popup opens on the daily one, so without this
    // step the last check would pass even if the notice changed nothing.
    ASSERT_TRUE(popup->updateTab(MISSION_TYPE_WEEK, 0));
    ASSERT_EQ(popup->getSelectTab(), MISSION_TYPE_WEEK);
    cFamilyNoticePopup* notice = cFamilyNoticePopup::show(2, FM_STATUS_LEAVE);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->sendCommand("<btn>ok"));
    const int64_t famId = family->getFamilyInfo().FamID;
    EXPECT_EQ(famId, 0);
    EXPECT_EQ(popup->getSelectTab(), MISSION_TYPE_DAILY);
}

TEST_F(MissionPopupTest, ItemChainsAreOrderedByTheirShownStateGroup) {
    // Chains of one or two missions (codes in chain order); the first mission stands for its chain.
    const int64_t kItem = bandStart(MISSION_TYPE_ITEM);
    struct Chain {
        int first;
        int firstState;
        int second;  // 0: none
        int secondState;
    };
    // The table covers a chain of one mission in each of four states, and two chains whose first
    // mission is finished while the second is in progress or waits for its reward.
    const std::vector<Chain> chains = {{1, STATE_FINISH, 0, 0},          {2, STATE_PROGRESS, 0, 0},
                                       {3, STATE_FINISH, 4, STATE_PROGRESS}, {5, STATE_REWARD_READY, 0, 0},
                                       {6, STATE_FINISH, 7, STATE_REWARD_READY}, {8, STATE_CLEAR, 0, 0}};
    for (const Chain& c : chains) {
        addMission(MISSION_TYPE_ITEM, c.first, 0, 100 + c.first);
        // The last argument names the first mission as the prerequisite, and this is what ties the
        // two into one chain.
        if (c.second) addMission(MISSION_TYPE_ITEM, c.second, 0, 100, kItem + c.first);
    }
    for (const Chain& c : chains) {
        ASSERT_NE(missions->find(kItem + c.first), nullptr) << c.first;
        // States are set directly once all missions are in, and update() is not called before the
        // popup opens, unlike in the other popup tests.
        missions->find(kItem + c.first)->setState(static_cast<eState>(c.firstState));
        if (c.second) missions->find(kItem + c.second)->setState(static_cast<eState>(c.secondState));
    }
    cMissionPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    // Sequence 0 asks for no particular mission, so the first chain of the sorted strip becomes
    // the selected one, as checked at the end.
    popup->updateTab(MISSION_TYPE_ITEM, 0);
    CCZqScrollLayer* strip = popup->getTabBG()->getControlAsCCZqScrollLayer("<scroll>scroll_layer_category");
    ASSERT_NE(strip, nullptr);
    // Each entry carries the sequence of its chain's first mission, though its place follows the
    // mission that is current. Chain 6 sorts by the waiting reward of mission 7 and comes before
    // 5, where a first mission waits. Chain 3 sorts by the progress of mission 4 and comes after
    // 2.
    std::vector<int64_t> order;
    for (int i = 0; i < strip->getItemCount(); ++i)
        if (auto* chain = dynamic_cast<cItemMissionLayer*>(strip->getItemByIndex(i))) order.push_back(chain->getSequence() - kItem);
    // -1 (state 3) first, then 7, 4, 2, 6, 5.
    EXPECT_EQ(order, (std::vector<int64_t>{8, 6, 5, 2, 3, 1}));
    auto* first = dynamic_cast<cItemMissionLayer*>(strip->getItemByIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isSelected());
    EXPECT_EQ(popup->getMissionFirstSequence(), kItem + 8);
}

TEST_F(MissionPopupTest, ProgressCompletingAMissionOfTheShownTabMovesThePopupToItsChain) {
    const int64_t kItem = bandStart(MISSION_TYPE_ITEM);
    addMission(MISSION_TYPE_ITEM, 1);  // chain of codes 11 and 12
    addMission(MISSION_TYPE_ITEM, 2, 0, 100, kItem + 1);
    addMission(MISSION_TYPE_ITEM, 3, 0, 100, 0, 1);  // chain of codes 13 (rewarded) and 14
    addMission(MISSION_TYPE_ITEM, 4, 0, 100, kItem + 3);
    missions->update();
    cMissionPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    // A sequence other than 0 picks the chain that holds it, so the popup starts on the first
    // chain and the later move to the second can be seen.
    popup->updateTab(MISSION_TYPE_ITEM, kItem + 1);
    ASSERT_EQ(popup->getSelectTab(), MISSION_TYPE_ITEM);
    ASSERT_EQ(popup->getMissionFirstSequence(), kItem + 1);
    // Code 14 reaches its target: the popup shows the chain that holds it.
    _EVENT_USER_INFO_CL u{};
    // Sequence and code must both name mission 4, whose code is 10 + 4. Three wins reach the
    // target, and the reward count taken stays 0 of 1, which leaves the reward waiting.
    u.EVENT_SEQ = kItem + 4;
    u.Mission = 14;
    u.ACCOMPLISH[0] = 3;
    u.MAX_REWARD_COUNT = 1;
    sendProgress(u);
    EXPECT_EQ(missions->find(kItem + 4)->getStoredState(), STATE_REWARD_READY);
    // The popup reports the chain's first mission, 3, although mission 4 is the one that was
    // completed.
    EXPECT_EQ(popup->getMissionFirstSequence(), kItem + 3);
}

// The bingo board of the daily tab: cells 1 and 2 are finished, cell 3 waits for its reward.
class BingoBoardTest : public MissionPopupTest {
protected:
    // Lies in the daily band, which starts at 100000000, but well above the nine cell missions 1
    // to 9, so the sequences cannot clash.
    static constexpr int64_t kBingo = 100000050;

    void SetUp() override {
        // The base goes first because it writes its own spr/mission.zqspr and spr/lobby_bg.zqspr.
        // The bingo versions below replace them under the same names.
        MissionPopupTest::SetUp();
        if (HasFatalFailure()) return;
        const std::string raw = lobbypanel::digitScene();
        std::vector<std::string> board = {layer("<layer>info"), layer("<layer>reward"), imgNum("<imgNum>num"),
                                          layer("<layer>bingo_line_effect"), layer("<layer>bingo_num_eft"),
                                          layer("<layer>bingo_effect"), text("<text>time2")};
        for (int b = 1; b <= 9; ++b) board.push_back(layer("<layer>" + std::to_string(b), 20 * b));
        std::vector<std::string> all = {multi("bingo_mission", board), multi("bingo_layer", {scene("<scene>cell")}),
                                        multi("bingo_ok", {scene("<_scene>select")}),
                                        multi("bingo_1", {missionButton("<btn>missionreward", 10), scene("<_scene>select")}),
                                        multi("bingo_info", {text("<_text>mission")}),
                                        multi("bingo_reward", {scroll("<scroll>list")}),
                                        multi("bingo_reward_list", {missionButton("<btn>reward", 10), imgNum("<_imgNum>num"),
                                                                    scene("<scene>effect_outline"), layer("<layer>eft")}),
                                        familytest::effect("bingo_change_eft", {}), familytest::effect("bingo_bingo_eft_1", {}),
                                        familytest::effect("Bingo_achieve_eft", {}), familytest::effect("bingo_reward_eft", {}),
                                        multi("bingo_num_eft", {imgNum("<imgNum>num")})};
        for (int b = 1; b <= 9; ++b) all.push_back(multi("bingo_1_Bingo" + std::to_string(b), {scene("<_scene>select")}));
        dir.write("spr/mission.zqspr", file(all, {}, raw));
        dir.write("spr/lobby_bg.zqspr", file({multi("mission_top", {layer("<layer>mission"), layer("<layer>tab_1")}),
                                              multi("bingo_bg", {scene("<scene>mission_bg"), text("<text>info1")})}));
        ZqFileUtils::ClearSearchPath();
        // Two rewards, for one and for two completed lines, so that a single line makes the first
        // available and leaves the second closed.
        std::vector<BINGO_COMPLETE_REWARD> rows(2);
        for (int i = 0; i < 2; ++i) {
            rows[i].groupID = 1;
            rows[i].bingoAcheiveCnt = i + 1;
            rows[i].currencyType = 0;
        }
        writeRecords("Data/BingoReward.dat", rows);
        ASSERT_TRUE(items.LoadBingoCompleteReward("Data/BingoReward.dat"));
        // Cells 1 and 2 get progress 3 and one reward taken, cell 3 gets progress 3 and none
        // taken, and cells 4 to 9 get neither. Taking the reward of cell 3 is then the one step
        // that completes the row 1, 2, 3.
        for (int n = 1; n <= 9; ++n) addMission(MISSION_TYPE_DAILY, n, n <= 3 ? 3 : 0, 100, 0, n <= 2 ? 1 : 0);
        _EVENT_INFO_CL bingo{};
        bingo.EVENT_SEQ = kBingo;
        bingo.Mission = 50;
        bingo.KIND = EVENT_KIND_BINGO_MISSION;
        bingo.START_DATETIME = kNow - 100;
        bingo.END_DATETIME = kNow + 100;
        // The board names its cells by mission code, 10 plus the cell number. The first eight, 11
        // to 18, fill CONDITION and the ninth, 19, goes into CONDITION2.
        for (int c = 0; c < 8; ++c) bingo.CONDITION[c] = 11 + c;
        bingo.CONDITION2[0] = 19;
        bingo.REWARD_ITEM[0] = 1;
        ASSERT_TRUE(missions->checkInsert(&bingo));
        missions->update();
    }
    // The reward of cell 3 taken, as the server reports it (4233).
    void takeCellThree() {
        _EVENT_USER_INFO_CL u{};
        u.EVENT_SEQ = 100000003;
        u.Mission = 13;
        u.ACCOMPLISH[0] = 3;
        // One reward taken out of one allowed is what turns the cell from waiting to finished.
        // Progress alone would leave it as it was.
        u.CURRENT_REWARD_COUNT = 1;
        u.MAX_REWARD_COUNT = 1;
        std::vector<char> body(sizeof u);
        std::memcpy(body.data(), &u, sizeof u);
        receive(netid::SC_EVENT_USER_INFO, body);
    }
    static std::string number(CCZqUILayerEx* layer, const char* name) {
        cImgNumber* n = layer ? layer->getControlAsImgNumber(name) : nullptr;
        // A missing layer or control gives a text no count can equal, so the comparison fails with
        // a readable message instead of reading through null.
        return n ? std::string(n->getText().c_str()) : "<none>";
    }
};

TEST_F(BingoBoardTest, ACellCompletingTheFirstLinePlaysItsLineAndRaisesTheCount) {
    cMissionPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isBingoTab());
    CCZqUILayerEx* board = popup->getBingoLayer();
    ASSERT_NE(board, nullptr);
    // Two finished cells do not make a line, so the count starts at 0.
    EXPECT_EQ(number(board, "<imgNum>num"), "0");
    takeCellThree();
    engine::Node* cell = popup->getBingoLayerChildByTag("<layer>3", -1);
    ASSERT_NE(cell, nullptr);
    ASSERT_FALSE(cell->getChildren().empty());
    engine::Node* slot = cell->getChildren().front();
    EXPECT_NE(slot->getChildByTag(cMissionInfoSlot::kTagFront), nullptr);  // "bingo_change_eft"
    // 0.6 s outlasts the cell's change effect. The line effect and the raised count are looked for
    // only after it has gone.
    frames(6, 0.1f);
    EXPECT_EQ(slot->getChildByTag(cMissionInfoSlot::kTagFront), nullptr);
    engine::Node* lines = board->getControl("<layer>bingo_line_effect");
    ASSERT_NE(lines, nullptr);
    EXPECT_NE(lines->getChildByTag(1 + 7), nullptr);  // "bingo_bingo_eft_1"
    EXPECT_EQ(number(board, "<imgNum>num"), "1");
    auto* rewards = dynamic_cast<CCZqUILayer*>(popup->getBingoLayerChildByTag("<layer>reward", cMissionPopup::kBingoRewardTag));
    ASSERT_NE(rewards, nullptr);
    CCZqScrollLayer* list = rewards->getControlAsCCZqScrollLayer("<scroll>list");
    ASSERT_NE(list, nullptr);
    auto* first = dynamic_cast<CCZqUILayer*>(list->getItemByTag(1));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(shown(first, "<scene>effect_outline"));  // one line: its reward can be taken
    auto* second = dynamic_cast<CCZqUILayer*>(list->getItemByTag(2));
    ASSERT_NE(second, nullptr);
    // The second reward needs two lines and only one is complete, so it is not offered yet.
    EXPECT_FALSE(shown(second, "<scene>effect_outline"));
}

}  // namespace
