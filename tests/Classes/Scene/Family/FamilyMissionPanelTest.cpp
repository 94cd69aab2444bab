// The family mission panel over the lobby: the family mission messages through the receive
// road, the tab choice and tab bar, the family level's step targets, the countdown, the ring
// bottle's effects, the deletion box, the reward summary and the shown item-mission list.
#include <fstream>

#include "FamilyMissionFixture.h"
#include "screens/Mission/cMissionRewardPopup.h"
#include "model/Data/ItemRecords.h"
#include "model/Mission/cBuffSystemManager.h"
#include "screens/Common/cMessageBox.h"

namespace familytest {
namespace {

// The ordinary mission for tests that need just one: code 10, type 1, first tab position, no
// reward summary.
const MissionRow kRunning{10, 1, 0, 1, "tab_m1", 0, nullptr};

TEST_F(MissionPanelTest, AnEmptyListShowsThePlaceholderTabOfTheTypeThreeMission) {
    // Code 30 stands at position 2 and code 40 at position 1, so choosing by code and choosing by
    // position give different answers.
    loadTables({{30, 3, 0, 2, "tab_m3", 0, nullptr}, {40, 3, 0, 1, "tab_m4", 0, nullptr}}, {{30, 1, 1, 5, 0}});
    FAMILY_MISSION_PLAY_INFO old = play(55, 1, 1);
    // Put straight into the family, without a message, so that the empty list sent later has
    // something to remove.
    family->InsertFamilyMission(old);
    cFamilyMissionPopup* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // Sent after the panel is open, so the open panel itself has to change over to the
    // placeholder.
    sendList({});
    EXPECT_EQ(family->getFamilyMissionInfo(55), nullptr);
    EXPECT_EQ(panel->getCurrentTab(), cFamilyMissionPopup::kPlaceholderTab);
    CCZqUILayer* bg = panel->getTabBG();
    // The first type-3 row by code (30) gives the position; its tab is the only one, numbered 1.
    auto* tab = dynamic_cast<CCZqUILayer*>(bg->getChildByTag(0));
    ASSERT_NE(tab, nullptr);
    auto* off = tab->getControlAsCCZqMenuItemSprite("<btn>family_mission_off");
    ASSERT_NE(off, nullptr);
    // The placeholder is the current tab, and like any selected tab its button cannot be pressed.
    EXPECT_FALSE(off->isEnabled());
    EXPECT_EQ(off->getUserValue(), cFamilyMissionPopup::kPlaceholderTab);
    // The second type 3 row, code 40, gets no tab of its own.
    EXPECT_EQ(bg->getChildByTag(1), nullptr);
    EXPECT_TRUE(shown(bg, "<scene>bg_time"));
    // The time box stays visible while its text is blank; the bar and the percentage are left out
    // altogether.
    EXPECT_EQ(fontText(bg, "<_text>info2"), "");
    EXPECT_EQ(fontText(panel->getBottle(), "<_text>num"), "");
    EXPECT_EQ(gaugeChild(panel, 3), nullptr);
    EXPECT_FALSE(shown(panel->getBottle(), "<text>percent_num"));
    EXPECT_FALSE(shown(bg, "<scene>percent"));
    EXPECT_TRUE(shown(bg, "<scene>mission_bg"));

    // A user outside any family gets no placeholder.
    USER_FAMILY_INFO none{};
    family->setUserInfo(none);
    EXPECT_EQ(panel->checkUpdateTab(-1, true), -1);
}

// Missions 10 and 11 share position 1, while 12 and 13 both have status 2, a completed step. The
// test checks both choices: which mission gets a shared tab, and which tab is opened first.
TEST_F(MissionPanelTest, OnePositionTakesTheLowerCodeAndForceChoosesTheLowestCompleteStep) {
    loadTables({{10, 1, 0, 1, "tab_m1", 0, nullptr},
                {11, 1, 0, 1, "tab_m2", 0, nullptr},
                {12, 1, 0, 2, "tab_m3", 0, nullptr},
                {13, 1, 0, 3, "tab_m4", 0, nullptr}},
               {{10, 1, 1, 5, 0}, {12, 1, 1, 5, 0}, {13, 1, 1, 5, 0}});
    // 13 is sent before 12 and is still not chosen, so the order within the message does not
    // decide.
    sendList({play(10, 1, 1), play(11, 1, 1), play(13, 1, 2), play(12, 1, 2)});
    cFamilyMissionPopup* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getCurrentTab(), 12);
    CCZqUILayer* bg = panel->getTabBG();
    struct Tab {
        const char* button;
        int64_t code;
        bool enabled;
        int z;
    };
    // The index is the tab's tag, which counts the tabs that are shown from 0. The selected tab
    // has a disabled button and lies one step higher, at z 3 against 2.
    const Tab expected[] = {{"<btn>m1", 10, true, 2}, {"<btn>m3", 12, false, 3}, {"<btn>m4", 13, true, 2}};
    for (int i = 0; i < 3; ++i) {
        auto* tab = dynamic_cast<CCZqUILayer*>(bg->getChildByTag(i));
        ASSERT_NE(tab, nullptr) << i;
        auto* b = tab->getControlAsCCZqMenuItemSprite(expected[i].button);
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->getUserValue(), expected[i].code) << i;
        EXPECT_EQ(b->isEnabled(), expected[i].enabled) << i;
        EXPECT_EQ(tab->getLocalZOrder(), expected[i].z) << i;
    }
    EXPECT_EQ(bg->getChildByTag(3), nullptr);  // 11 shares 10's position
    // The player picks the first tab.
    ASSERT_TRUE(press(dynamic_cast<CCZqUILayer*>(bg->getChildByTag(0)), "<btn>m1"));
    // A press selects mission 10 although its step is not complete; completed steps matter only
    // for the first choice.
    EXPECT_EQ(panel->getCurrentTab(), 10);
    // The tip comes from loadTables, which writes "tip " and the mission's code.
    EXPECT_EQ(fontText(bg, "<text>info1"), "tip 10");
}

// Steps 1 and 2 have family reward rows and step 3 has none. The first two follow the level's
// column, so level 3 gives 31 and 32, while step 3 keeps the 7 from its own row.
TEST_F(MissionPanelTest, TheListSetsEachStepTargetFromTheFamilyLevelsColumn) {
    loadTables({kRunning}, {{10, 1, 1, 7, 0}, {10, 1, 2, 7, 0}, {10, 1, 3, 7, 0}},
               {{10, 1, 1, {11, 21, 31, 41, 51}}, {10, 1, 2, {12, 22, 32, 42, 52}}});
    struct Case {
        int level;
        int first, second;
    };
    // Level 0 and 6 have no column: the targets stay as they were.
    for (const Case& c : {Case{3, 31, 32}, Case{1, 11, 12}, Case{0, 11, 12}, Case{6, 11, 12}, Case{5, 51, 52}}) {
        // The cases share the loaded tables, so their order matters. Level 0 comes after level 1
        // and therefore expects 11 and 12, not the original 7; level 6 keeps them too, and level 5
        // then sets 51 and 52.
        FAMILY_MISSION_PLAY_INFO p = play(10, 1, 1);
        p.Level = static_cast<uint8_t>(c.level);
        sendList({p});
        // The unary plus yields a temporary value, so the macro holds no reference to the field
        // inside the record.
        EXPECT_EQ(+items.GetMissionItem(10, 1, 1)->AchieveCount, c.first) << c.level;
        EXPECT_EQ(+items.GetMissionItem(10, 1, 2)->AchieveCount, c.second) << c.level;
        EXPECT_EQ(+items.GetMissionItem(10, 1, 3)->AchieveCount, 7) << c.level;
        // The steps can be reached by day as well as by single lookup, and both ways must give the
        // new target.
        auto steps = items.GetMissionSteps(10, 1);
        EXPECT_EQ(+steps.first->second.AchieveCount, c.first) << "the day's index follows";
    }
    // The manager keeps the record as a mission-play record.
    const MISSION_PLAY_INFO* kept = missions->getMissionPlayInfo(10);
    ASSERT_NE(kept, nullptr);
    // Here the plus also turns the byte into an int, so a failure prints a number and not a
    // character.
    EXPECT_EQ(+kept->PlayStatus, 1);
}

TEST_F(MissionPanelTest, TheCountdownShowsHoursByTheDayAndNeverGoesNegative) {
    loadTables({kRunning}, {{10, 1, 1, 5, 0}});
    struct Case {
        int64_t left;
        const char* shown;
    };
    // The format changes once a full day is left. 86400 + 18000 + 59 seconds is 1 day, 5 hours and
    // 0 minutes; the 59 seconds are dropped because that text has no seconds. Its hours are padded
    // with a blank, which gives the two spaces before "5h".
    for (const Case& c : {Case{5 * 3600 + 3 * 60, "05:03:00"}, Case{86400 + 5 * 3600 + 59, "1d  5h 00m"},
                          Case{10 * 86400, "10d  0h 00m"}}) {
        // The end is counted from the server time at the moment of sending, so the time left is
        // exactly the case's value.
        sendList({play(10, 1, 1, 0, g->getServerTime() + c.left)});
        cFamilyMissionPopup* panel = openPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(fontText(panel->getTabBG(), "<_text>info2"), c.shown) << c.left;
    }
    // Every half second the text follows the server time.
    sendList({play(10, 1, 1, 0, g->getServerTime() + 120)});
    // The qualified name calls the panel class's own function, not the fixture's openPanel(),
    // which would run updateTab on the open popup. What changes below then comes from the passing
    // frames.
    cFamilyMissionPopup* panel = cFamilyMissionPopup::openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(fontText(panel->getTabBG(), "<_text>info2"), "00:02:00");
    // The server clock and the frames are moved separately: one second on the clock, then two
    // half-second frames in which the panel can read it. 120 - 1 leaves 119 seconds, shown as
    // 00:01:59.
    clock += 1;
    frames(2, 0.5f);
    EXPECT_EQ(fontText(panel->getTabBG(), "<_text>info2"), "00:01:59");
    // Past the end the numbers stay at zero.
    clock += 3600;
    // By now 119 - 3600 is well below zero, and the text has to stop at 00:00:00.
    frames(2, 0.5f);
    EXPECT_EQ(fontText(panel->getTabBG(), "<_text>info2"), "00:00:00");
}

// Tests of the ring bottle, all with mission 10 and its three steps, so the gauge moves in thirds:
// a NowStep of 2 fills it to 2/3.
class BottleTest : public MissionPanelTest {
protected:
    void SetUp() override {
        MissionPanelTest::SetUp();
        loadTables({kRunning}, {{10, 1, 1, 5, 0}, {10, 1, 2, 5, 0}, {10, 1, 3, 5, 0}});
    }
    // `seq` is the step the record is about and `nowStep` is how far the bottle is filled; the two
    // are set independently. `rings` is the total so far, not the amount gained.
    static FAMILY_MISSION_PLAY_INFO bottle(int seq, int status, int64_t rings, int nowStep) {
        FAMILY_MISSION_PLAY_INFO p = play(10, seq, status);
        p.AccrueRing = rings;
        p.NowStep = nowStep;
        p.LastStepKey = 100103;
        return p;
    }
    // Frames of 0.1 s until the condition holds (at most 3 s).
    bool framesUntil(const std::function<bool()>& done) {
        // The condition is tested before the first frame and once more after the last, so it runs
        // many times and must not change anything. False means that 30 frames were not enough.
        for (int i = 0; i < 30 && !done(); ++i) frames(1, 0.1f);
        return done();
    }
};

// Follows the whole sequence for step 3 of 3: the add effect runs, its event fills the gauge, the
// claim effect follows, and when that ends the bottle is empty.
TEST_F(BottleTest, TheLastStepsRewardPlaysTheAddEffectThenTheClaimAndEmptiesTheBottle) {
    sendList({bottle(3, 2, 500, 2)});
    // The first draw comes from the list, so it sets the starting values of 500 rings and 2/3 that
    // the reward is measured against.
    cFamilyMissionPopup* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(fontText(panel->getBottle(), "<_text>num"), "500");
    EXPECT_NEAR(gaugeRatio(panel), 2.0f / 3.0f, 0.01f);
    EXPECT_EQ(gaugeChild(panel, 4), nullptr);  // a quiet draw plays nothing

    sendReward(bottle(3, 3, 800, 3));
    auto* add = dynamic_cast<CCZqSprite*>(gaugeChild(panel, 4));
    ASSERT_NE(add, nullptr);
    EXPECT_STREQ(add->getMultiSceneName(add->aniGetDrawingNo()), "famliy_bottle_add_eff");
    // The number jumps to 800 at once, whereas the gauge waits for the effect's event.
    EXPECT_EQ(fontText(panel->getBottle(), "<_text>num"), "800");
    engine::Node* plus = panel->getBottle()->getControl("<layer>plus_num");
    ASSERT_NE(plus, nullptr);
    EXPECT_NE(plus->getChildByTag(7), nullptr);  // more rings than shown before
    // The event "change" moves the gauge to the new step.
    ASSERT_TRUE(framesUntil([&] { return gaugeRatio(panel) > 0.99f; }));
    // The claim starts only when the add effect has gone, which the next check confirms.
    ASSERT_TRUE(framesUntil([&] { return gaugeChild(panel, 5) != nullptr; }));
    EXPECT_EQ(gaugeChild(panel, 4), nullptr);
    EXPECT_NE(gaugeChild(panel, 6), nullptr);
    ASSERT_TRUE(framesUntil([&] { return gaugeChild(panel, 5) == nullptr; }));
    // The last record still says 800 rings. The zero comes from the finished claim, not from a new
    // message.
    EXPECT_EQ(fontText(panel->getBottle(), "<_text>num"), "0");
    EXPECT_EQ(numberIn(panel->getBottle(), "<_imgNum>num"), "0");
    // The bar with tag 3 goes as well, so an empty bottle has no bar at all rather than one at
    // ratio 0.
    for (int tag : {3, 4, 5, 6}) EXPECT_EQ(gaugeChild(panel, tag), nullptr) << tag;
}

TEST_F(BottleTest, AnotherStepsRewardPlaysTheAddEffectOnlyAndThePlusNumberNeedsMoreRings) {
    sendList({bottle(2, 2, 500, 1)});
    cFamilyMissionPopup* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    engine::Node* plus = panel->getBottle()->getControl("<layer>plus_num");
    // Step 2 of 3 is not the last one, so no claim may follow. The total stays at 500, and without
    // a gain there is no plus number either.
    sendReward(bottle(2, 3, 500, 2));  // no more rings: no plus number
    ASSERT_NE(gaugeChild(panel, 4), nullptr);
    EXPECT_EQ(plus->getChildByTag(7), nullptr);
    ASSERT_TRUE(framesUntil([&] { return gaugeChild(panel, 4) == nullptr; }));
    // Half a second more gives a claim effect the chance to appear before the test says that there
    // is none.
    frames(5, 0.1f);
    EXPECT_EQ(gaugeChild(panel, 5), nullptr);
    EXPECT_NEAR(gaugeRatio(panel), 2.0f / 3.0f, 0.01f);
    EXPECT_EQ(fontText(panel->getBottle(), "<_text>num"), "500");
    // Rings past 2^31: all 64 bits are compared, though the low 32 bits fell.
    const int64_t many = (int64_t{1} << 32) + 1;
    // The low half of 2^32 + 1 is 1, less than the 500 shown before, so a comparison in 32 bits
    // would find no gain.
    sendReward(bottle(2, 3, many, 2));
    EXPECT_NE(plus->getChildByTag(7), nullptr);
    EXPECT_EQ(fontText(panel->getBottle(), "<_text>num"), "4,294,967,297");
}

// The family rate of 10 and the buff value of 5 are added, which gives +15%. The buff counts only
// until its end time.
TEST_F(BottleTest, TheRingBonusAddsARunningRingBuffToTheFamilyRate) {
    setGroups({{1, 43, 10}});
    _BUFF_SYSTEM_DATA_INFO row{};
    row.BuffCD = 7;
    row.BuffEffectType = 101;
    row.BuffValue = 5;
    writeRecords("Data/BuffTable.dat", std::vector<_BUFF_SYSTEM_DATA_INFO>{row});
    ASSERT_TRUE(items.LoadBuffTable("Data/BuffTable.dat"));
    sendList({bottle(1, 1, 0, 0)});
    cFamilyMissionPopup* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    CCZqUILayer* bg = panel->getTabBG();
    // Checked before the buff exists, so the later +15% can only come from the buff, and the buff
    // layer starts out hidden.
    EXPECT_EQ(fontText(panel->getBottle(), "<text>percent_num"), "+10%");
    EXPECT_TRUE(shown(bg, "<scene>percent"));
    EXPECT_FALSE(shown(bg, "<layer>buff"));
    BUFF_SYSTEM_INFO buff{};
    buff.BuffCD = 7;
    buff.ExpireDate = g->getServerTime() + 60;
    cBuffSystemManager::sharedClass()->AddBuffSystemInfo(&buff);
    auto* popup = dynamic_cast<cMissionPopup*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cMissionPopup));
    ASSERT_NE(popup, nullptr);
    // The test asks for the redraw itself after each change, here after adding the buff and below
    // after moving the clock.
    popup->updateBuffUI();
    EXPECT_EQ(fontText(panel->getBottle(), "<text>percent_num"), "+15%");
    EXPECT_TRUE(shown(bg, "<layer>buff"));
    // One running buff must leave exactly one child, even though the layer was drawn before.
    EXPECT_EQ(bg->getControl("<layer>buff")->getChildren().size(), 1u);
    // 61 seconds is one past the buff's 60. Nothing removes the buff here, so the rate falls back
    // because of the end time alone.
    clock += 61;  // ended: the buff no longer counts
    popup->updateBuffUI();
    EXPECT_EQ(fontText(panel->getBottle(), "<text>percent_num"), "+10%");
    EXPECT_FALSE(shown(bg, "<layer>buff"));
}

// The same message has two outcomes. With the mission on screen, the mission manager keeps its
// copy until the player answers the box; with the popup closed, only the family's record is
// removed and the copy stays.
TEST_F(MissionPanelTest, ADeletedShownMissionAsksAndTheAnswerErasesItWithoutAPopupOnlyTheFamilyRecordGoes) {
    // Mission 20 gives the panel another tab to move to once 10 is gone.
    loadTables({kRunning, {20, 1, 0, 2, "tab_m2", 0, nullptr}}, {{10, 1, 1, 5, 0}, {20, 1, 1, 5, 0}});
    sendList({play(10, 1, 1), play(20, 1, 1)});
    cFamilyMissionPopup* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getCurrentTab(), 10);
    sendDelete({10});
    EXPECT_EQ(family->getFamilyMissionInfo(10), nullptr);
    ASSERT_NE(missions->getMissionPlayInfo(10), nullptr);
    // Status 4 marks the kept copy as deleted while the box waits for an answer.
    EXPECT_EQ(+missions->getMissionPlayInfo(10)->PlayStatus, 4);
    auto* box = dynamic_cast<cMessageBox*>(
        cPopUpManager::sharedClass()->getInstantPopupByTag(tagPOPMGR_instant_cFamilyMessageBox_Mission_DeleteInfo_Pop));
    ASSERT_NE(box, nullptr);
    // SetUp sets no text for this key, and the expected body is the key itself.
    EXPECT_EQ(box->getBodyText(), "v60_1008");
    // The answer is given by calling the handler directly. It takes a char*, so the literal has to
    // be cast, and the handler must not write through that pointer.
    panel->OnCommandDeleteInfo(box, const_cast<char*>("<btn>ok"));
    EXPECT_EQ(missions->getMissionPlayInfo(10), nullptr);
    EXPECT_EQ(panel->getCurrentTab(), 20);

    closeMissionPopup();
    sendDelete({20});
    EXPECT_EQ(family->getFamilyMissionInfo(20), nullptr);
    EXPECT_NE(missions->getMissionPlayInfo(20), nullptr);
}

TEST_F(MissionPanelTest, AMembersFamilyStateRebuildsTheOpenFamilyTab) {
    loadTables({kRunning}, {{10, 1, 1, 5, 0}});
    sendList({play(10, 1, 1)});
    cFamilyMissionPopup* before = openPanel();
    ASSERT_NE(before, nullptr);
    // The extra reference keeps the old panel alive through the rebuild. Without it the new panel
    // could be placed at the same address, and the comparison below would mean nothing.
    before->retain();
    // The member's own state is sent back unchanged, so the rebuild follows from the message and
    // not from a difference in its data.
    USER_FAMILY_INFO own = family->getUserInfo();
    std::vector<char> body(sizeof own);
    std::memcpy(body.data(), &own, sizeof own);
    receive(netid::SC_USER_FAMILY_INFO, body);
    cFamilyMissionPopup* after = cFamilyMissionPopup::openPanel();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    // The rebuilt panel still shows the mission that was open before.
    EXPECT_EQ(after->getCurrentTab(), 10);
    before->release();
}

TEST_F(MissionPanelTest, TheRewardSummaryTakesTheLowestOrderOrSaysNothingQualifies) {
    // The orders run against the codes: 10 has 5, 11 has 2 and 12 has 1. Mission 12 also has a
    // step on day 2, which lets it qualify after its reward.
    loadTables({{10, 1, 0, 1, "tab_m1", 5, "reward_b"}, {11, 1, 0, 2, "tab_m2", 2, "reward_a"},
                {12, 1, 0, 3, "tab_m3", 1, "reward_b"}},
               {{10, 1, 1, 5, 0}, {11, 1, 1, 5, 0}, {12, 1, 1, 5, 0}, {12, 2, 1, 5, 0}});
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Rewarded and without a next day: 10 and 11 do not qualify, so nothing does.
    sendList({play(10, 1, 3), play(11, 1, 3)});
    cFamilyMissionPopup* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(press(panel->getTabBG(), "<btn>mission_reward"));
    EXPECT_EQ(popups->getInstantPopupByTag(tagPOPMGR_instant_cMissionRewardPopup), nullptr);
    // The notice opens in place of the summary, so the press always has a visible answer.
    EXPECT_NE(popups->getInstantPopupByTag(tagPOPMGR_instant_Event_NOTICE), nullptr);
    // 12 is rewarded but has a second day (order 1); 11 runs (order 2).
    sendList({play(10, 1, 3), play(11, 1, 1), play(12, 1, 3)});
    ASSERT_TRUE(press(panel->getTabBG(), "<btn>mission_reward"));
    auto* summary = dynamic_cast<cMissionRewardPopup*>(popups->getInstantPopupByTag(tagPOPMGR_instant_cMissionRewardPopup));
    ASSERT_NE(summary, nullptr);
    // Missions 10 and 12 both name "reward_b", but 10 is rewarded and has no next day, so the name
    // comes from 12. "reward_a" would mean that 11 had been taken despite its higher order.
    EXPECT_EQ(summary->getSceneName(), "reward_b");
}

// Covers the file that remembers which item missions the user has already seen. Of the three
// missions, 20 and 21 have category 1 and 22 has category 0; 21 is already rewarded, so 20 alone
// belongs in the file.
class ShownListTest : public MissionPanelTest {
protected:
    void SetUp() override {
        MissionPanelTest::SetUp();
        loadTables({{20, 1, 1, 1, "tab_m1", 0, nullptr}, {21, 1, 1, 2, "tab_m2", 0, nullptr},
                    {22, 1, 0, 3, "tab_m3", 0, nullptr}},
                   {{20, 1, 2, 5, 0}, {21, 1, 2, 5, 0}, {22, 1, 1, 5, 0}});
        sendList({play(20, 2, 1), play(21, 2, 3), play(22, 1, 1)});
    }
    std::string listFile() const {
        // The name is the user's number 1000 combined with the mask by exclusive or, written in
        // decimal without an extension.
        return cdn.path() + "/" + std::to_string(int64_t{1000} ^ int64_t{cFamilyMissionPopup::kShownListMask});
    }
    void writeList(const std::string& content) const {
        // Binary mode keeps "\n" a single byte on each platform, and opening the stream replaces
        // the old content.
        std::ofstream out(listFile(), std::ios::binary);
        out << content;
    }
    std::string readList() const {
        // A file that does not exist reads as an empty string.
        std::ifstream in(listFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Closes the popup first so that the panel is built anew and reads the file. Opening also
    // rewrites the file, so a call changes what the next one returns: true the first time, then
    // false.
    bool newMark() {
        closeMissionPopup();
        cFamilyMissionPopup* panel = openPanel();
        return panel && shown(panel->getTabBG(), "<_scene>new");
    }
};

TEST_F(ShownListTest, TheFileNamesTheMaskedUserAndListsTheUnrewardedItemMissions) {
    EXPECT_EQ(cFamilyMissionPopup::itemMissionListPath(), listFile());
    EXPECT_TRUE(newMark());  // no file yet
    // One line for each mission, the masked code and a newline. 21 and 22 are missing for the
    // reasons given at the fixture.
    EXPECT_EQ(readList(), std::to_string(20 ^ int64_t{cFamilyMissionPopup::kShownListMask}) + "\n");
    EXPECT_FALSE(newMark());  // seen now
    // A negative code keeps its sign in the high bits.
    EXPECT_EQ(cFamilyMissionPopup::maskValue(-2), static_cast<int64_t>(0xFFFFFFFF00000000ull |
                                                                        (0xFFFFFFFEull ^ cFamilyMissionPopup::kShownListMask)));
}

TEST_F(ShownListTest, AnUnreadableOrUnknownLineOrAnOversizedFileCountsAsUnseen) {
    const std::string seen = std::to_string(20 ^ int64_t{cFamilyMissionPopup::kShownListMask}) + "\n";
    // In turn: text that is no number, a number too large for 64 bits, the code 23 that no mission
    // has, a good line followed by 70 KiB of filler, and an empty file. In the fourth case the
    // good first line does not help, because the file's size rules it out.
    for (const std::string& content : {std::string("abc\n"), std::string("99999999999999999999999\n"),
                                       std::to_string(23 ^ int64_t{cFamilyMissionPopup::kShownListMask}) + "\n",
                                       seen + std::string(70 * 1024, '#'), std::string()}) {
        writeList(content);
        EXPECT_TRUE(newMark()) << content.substr(0, 30);
        // Whatever stood there before, opening the panel leaves a file with just the good line.
        EXPECT_EQ(readList(), seen);
    }
    writeList(seen);
    // The same line alone counts as seen, so the marks above came from the bad content.
    EXPECT_FALSE(newMark());
    // A completed item step shows the mark whatever the file says.
    sendOne(netid::SC_FAMILY_MISSION_PROGRESS, play(20, 2, 2));
    // The file still lists 20 as seen, so here the mark comes from status 2 alone.
    EXPECT_TRUE(newMark());
}

}  // namespace
}  // namespace familytest
