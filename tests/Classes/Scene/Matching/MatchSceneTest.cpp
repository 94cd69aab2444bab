// The match scene's own choices: the map kind it starts on, the rotation it offers, the notice
// groups, and the requests its play buttons send.
#include "MatchFixture.h"
#include "wire/RoomMessages.h"

#include <lua.h>

#include "screens/Script/cLuaManager.h"
#include "screens/Script/cScriptSystem.h"

namespace matchtest {
namespace {

class MatchSceneTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        // The peer must be connected before a test presses a play button, because lastSent reads
        // the requests from what the peer received.
        ASSERT_TRUE(link.connect());
    }
    // Calls the scene's command handler directly with a null sender, so a test needs no touch
    // event. The cast is there because OnCommand takes a non-const char pointer.
    void command(cMatchScene* match, const char* name) { match->OnCommand(nullptr, const_cast<char*>(name)); }
    // The client's body of id after everything sent so far has arrived; empty when none came.
    std::vector<char> lastSent(int id) {
        if (!link.flushed()) return {};
        std::vector<char> body;
        bool found = false;
        // The loop does not stop at the first match, so a later message with the same id replaces
        // an earlier one.
        for (const gamepeer::PeerMessage& m : link.peer.Received())
            if (m.id == id) {
                body = m.body;
                found = true;
            }
        // A single '?' stands for "no such message", which keeps it apart from a message that came
        // with a zero-length body, as request 2904 does.
        return found ? body : std::vector<char>{'?'};
    }
};

TEST_F(MatchSceneTest, NewPlayerStartsOnMapZeroAndTheStoredKindIsOverwrittenOnlyOnceARun) {
    gDataFileMan->setClientOption(5, 0);  // level 1 is not above 5
    // Kind 7 is both promoted (option 60) and offered with order 2, so the 0 expected below comes
    // from the player's level and not from a missing promotion.
    gDataFileMan->setClientOption(7, 60);
    displayRecord(7, 2);
    store()->setIntegerForKey("LastPlayMapKind", 9);
    cMatchScene* match = enterMatch();
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->CurrentMapKind(), 0);
    EXPECT_EQ(store()->getIntegerForKey("LastPlayMapKind", -1), 0);
    // Later visits of the same run read the stored value unchanged; a stored 3 reads 0.
    store()->setIntegerForKey("LastPlayMapKind", 9);
    EXPECT_EQ(match->CurrentMapKind(), 9);
    store()->setIntegerForKey("LastPlayMapKind", 3);
    // A stored 3 is replaced in the returned value alone; the store still holds 3 afterwards.
    EXPECT_EQ(match->CurrentMapKind(), 0);
    EXPECT_EQ(store()->getIntegerForKey("LastPlayMapKind", -1), 3);
}

TEST_F(MatchSceneTest, SeasonedPlayerGetsThePromotedMapWhenItIsOffered) {
    const struct {
        const char* why;
        int promoted;
        bool record;
        int32_t order;
        int stored;  // -1: nothing stored
        int expected;
    } cases[] = {
        {"promoted and offered", 7, true, 2, 9, 7},
        {"promoted but not offered", 7, true, -1, 9, 0},
        {"promoted without a record", 7, false, 0, 9, 0},
        {"no promotion keeps the stored kind", -1, true, 0, 9, 9},
        {"promotion 3 keeps the stored kind", 3, true, 0, 11, 11},
        {"nothing stored reads 17", -1, true, 0, -1, 17},
    };
    for (const auto& c : cases) {
        // The check runs once per process, so the flag is cleared to make each case behave like
        // the first visit of a run.
        cMatchScene::s_lastMapKindChecked = false;
        gDataFileMan->getMapDisplayInfo().clear();
        // The first argument is the value and the second the option number: with option 5 at 0, a
        // level 1 player counts as above the limit, unlike in the test before.
        gDataFileMan->setClientOption(0, 0);
        gDataFileMan->setClientOption(c.promoted, 60);
        if (c.record) displayRecord(c.promoted, c.order);
        if (c.stored >= 0)
            store()->setIntegerForKey("LastPlayMapKind", c.stored);
        else
            store()->deleteValueForKey("LastPlayMapKind");
        // The scene is taken from the manager without going through enterMatch, so the call below
        // is the one that makes the choice for this case.
        cMatchScene* match = dynamic_cast<cMatchScene*>(scenes->GetSceneBase(SCENE_MATCH));
        ASSERT_NE(match, nullptr);
        EXPECT_EQ(match->CurrentMapKind(), c.expected) << c.why;
    }
}

TEST_F(MatchSceneTest, WithoutARotationRecordEveryKindButThreeIsOfferedAndNamed) {
    std::string names;
    for (int k = 0; k < 18; ++k) {
        const std::string key = "name" + std::to_string(k);
        displayRecord(k, k, key.c_str());  // named "M<k>" by the suite's text table
        // Kind 3 gets a display record like the others but is left out of the expected text, which
        // therefore runs "M0, M1, M2, M4" and so on up to M17.
        if (k != 3) names += (names.empty() ? "" : ", ") + std::string("M") + std::to_string(k);
    }
    cMatchScene* match = enterMatch();
    ASSERT_NE(match, nullptr);
    std::vector<int> expected;
    for (int k = 0; k < 18; ++k)
        if (k != 3) expected.push_back(k);
    // Kind 18 closes the list although it has no display record here, and it does not appear in
    // the notice names.
    expected.push_back(18);
    EXPECT_EQ(listedKinds(), expected);
    for (int k : expected) EXPECT_TRUE(maps()->IsActive(k)) << k;
    const auto groups = notices();
    ASSERT_EQ(groups.count(0), 1u);
    // Without a record there is no "out" list: group 1 is tomorrow's.
    EXPECT_EQ(groups.at(0).front(), "Today: " + names);
    ASSERT_EQ(groups.count(1), 1u);
    EXPECT_EQ(groups.at(1).front(), "Tomorrow: " + names);
    EXPECT_EQ(groups.size(), 2u);
    // The bar runs today's notice, then tomorrow's, then today's again.
    const auto shown = [&] { return std::string(matchtest::runningText(noticeBar())->getText().c_str()); };
    // Steps frames until the text differs from the one at the start. The cap of 6000 frames at
    // 0.01 s is 60 seconds of game time, so a bar that stands still ends in a failed comparison
    // and not in an endless loop.
    const auto next = [&] {
        const std::string was = shown();
        for (int i = 0; i < 6000 && shown() == was; ++i) engine::Director::getInstance()->mainLoop(0.01f);
        return shown();
    };
    EXPECT_EQ(shown(), "Today: " + names);
    EXPECT_EQ(next(), "Tomorrow: " + names);
    EXPECT_EQ(next(), "Today: " + names);
}

TEST_F(MatchSceneTest, DisabledKindIsNotListedAndTheCurrentKindFallsBackToZero) {
    // The two states differ: a disabled kind (2) is missing from the list altogether, while a kind
    // without a day (6) keeps its place but is inactive. The record has to be in place before the
    // scene is entered.
    cGlobal::sharedClass()->getMapRotationInDay()->insert(
        {0, rotation(0, eMAP_ROTATION_IN_DAY, {{2, eMAP_ROTATION_DISABLE}, {6, eMAP_ROTATION_NO_DAY}})});
    cMatchScene* match = enterMatch();
    ASSERT_NE(match, nullptr);
    // Selecting the disabled kind by hand first shows that updateRotationMap itself moves the
    // selection back to 0.
    match->setMapKind(2);
    match->updateRotationMap();
    EXPECT_EQ(match->getMapKind(), 0);
    EXPECT_EQ(maps()->FindIdx(2), -1);
    EXPECT_FALSE(match->getMapSelectLayer()->setCenterMap(2, false));
    EXPECT_FALSE(maps()->IsActive(6));
    EXPECT_GE(maps()->FindIdx(6), 0);
    const auto groups = notices();
    ASSERT_EQ(groups.count(1), 1u);
    EXPECT_EQ(groups.at(1).front(), "Resting:") << "kind 6 has no name here; the notice is trimmed";
}

// Pending downloads sort after the other maps of today's list; without a record a kind weighs
// 100000; equal weights keep the kind order.
TEST_F(MatchSceneTest, SortWeightsPutPendingDownloadsAndUnknownMapsLast) {
    displayRecord(1, 5);
    displayRecord(2, 5);
    displayRecord(4, 1);
    // Kind 4 has the smallest order, 1, so without the pending pack it would come first. Kind 9
    // gets no record at all.
    packs.needed = {4};
    std::vector<std::pair<int, int>> list = {{1, 0}, {2, 0}, {4, 0}, {9, 0}};
    // With true, a pending pack adds 1000 to the order: kind 4 weighs 1 + 1000 = 1001 and falls
    // behind the two kinds at 5, yet stays ahead of 100000.
    cMatchScene::MakeRotationMapSortWeight(list, true);
    EXPECT_EQ(list, (std::vector<std::pair<int, int>>{{1, 5}, {2, 5}, {4, 1001}, {9, 100000}}));
    // The list still holds the weights and order of the first call. They are worked out anew, so
    // kind 4 drops from 1001 to 1 and moves to the front.
    cMatchScene::MakeRotationMapSortWeight(list, false);
    EXPECT_EQ(list, (std::vector<std::pair<int, int>>{{4, 1}, {1, 5}, {2, 5}, {9, 100000}}));
}

TEST_F(MatchSceneTest, TipOfTheDayUsesTheNextWeekdayIndex) {
    _stToolTipRotation tips{};
    const int32_t seed = 0;
    // The record is raw bytes: the seed in the first four, then seven 32-bit group ids, one per
    // day index. Day 3 lies at byte 4 + 4 * 3 = 16 and holds 103.
    std::memcpy(tips.raw, &seed, 4);
    for (int32_t d = 0; d < 7; ++d) {
        const int32_t group = 100 + d;
        std::memcpy(tips.raw + 4 + 4 * d, &group, 4);
    }
    gDataFileMan->setToolTipRotation({{0, tips}});
    _stToolTip a{};
    a.group = 103;  // Tuesday is weekday 2: day index 3
    std::strcpy(a.textKey, "tip_a");
    std::strcpy(a.iconName, "airplane_icon");
    _stToolTip b = a;
    std::strcpy(b.textKey, "tip_b");
    // Both tips share the key 103, and the notice group must list them in this order.
    gDataFileMan->setToolTip({{103, a}, {103, b}});
    EXPECT_EQ(cMatchScene::GetToolTipGroupIDBySeedTypeAndDay(0, 3), 103);
    EXPECT_EQ(cMatchScene::GetToolTipGroupIDBySeedTypeAndDay(0, 7), -1);
    // Seed 2 has no row in the rotation, so even a valid day gives -1.
    EXPECT_EQ(cMatchScene::GetToolTipGroupIDBySeedTypeAndDay(2, 0), -1);
    ASSERT_NE(enterMatch(), nullptr);
    const auto groups = notices();
    ASSERT_EQ(groups.count(1), 1u);
    EXPECT_EQ(groups.at(1), (std::vector<std::string>{"first tip", "second tip"}));
    // Saturday (weekday 6) wraps to index 0.
    now = kEleven + 4 * 86400;
    EXPECT_EQ(cGlobal::sharedClass()->getNowTime()->tm_wday, 6);
    // The notices follow the new date once the rotation is updated again; moving the clock is not
    // enough for this check.
    matchScene()->updateRotationMap();
    EXPECT_EQ(notices().size(), 2u) << "group 100 has no tips: only today and tomorrow remain";
}

TEST_F(MatchSceneTest, RandomMapWithEveryMapStillToDownloadAsksForMapZero) {
    cMatchScene* match = enterMatch();
    ASSERT_NE(match, nullptr);
    // The random map itself needs no pack; every real one (kind 0 too) does, so all 36 draws
    // fail and kind 0 is asked for anyway.
    for (int k = 0; k < 18; ++k) packs.needed.insert(k);
    command(match, "<btn>Match1");
    // The kind is set after the mode button and before "3p", since the player-count button is what
    // sends the request with the kind selected at that moment.
    match->setMapKind(cMatchScene::kRandomMapKind);
    command(match, "<btn>3p");
    const std::vector<char> body = lastSent(2903);
    // The size is compared first, so that the fields are read from a body of exactly the message's
    // length.
    ASSERT_EQ(body.size(), sizeof(stCS_ASK_AUTO_MATCH));
    stCS_ASK_AUTO_MATCH ask{};
    ASSERT_TRUE(roommsg::ReadBody(body.data(), static_cast<int>(body.size()), ask));
    EXPECT_EQ(int{ask.mapKind}, 0);
    EXPECT_EQ(int{ask.maxUser}, 3);
    // The kind drawn for the request is also the one kept as the selected map, not the random
    // kind.
    EXPECT_EQ(cGlobal::sharedClass()->getSelectMapKind(false), 0);
}

TEST_F(MatchSceneTest, MapStillToDownloadStopsTheRequest) {
    cMatchScene* match = enterMatch();
    ASSERT_NE(match, nullptr);
    // The pack becomes pending after entry, so the check happens when the button is pressed. A
    // directly chosen kind 0 is held back here, whereas the random map above still asks for it.
    packs.needed = {0};
    command(match, "<btn>Match1");
    command(match, "<btn>4p");
    EXPECT_EQ(lastSent(2903), std::vector<char>{'?'});
}

TEST_F(MatchSceneTest, FriendModeSendsTheEmptyFriendRequest) {
    cMatchScene* match = enterMatch();
    ASSERT_NE(match, nullptr);
    command(match, "<btn>Match2");
    command(match, "<btn>PlaySolo3");
    // An empty vector means that 2904 arrived with no body; had it not been sent, the result would
    // be '?'. The next check uses that '?' to show that no automatic match was asked for.
    EXPECT_EQ(lastSent(2904), std::vector<char>{});
    EXPECT_EQ(lastSent(2903), std::vector<char>{'?'});
    EXPECT_FALSE(cGlobal::sharedClass()->getMatchModeMulti());
}

TEST_F(MatchSceneTest, MatchButtonsFollowTheCentredKind) {
    cGlobal::sharedClass()->getMapRotationInDay()->insert({0, rotation(0, eMAP_ROTATION_IN_DAY, {{5, 0}})});
    cMatchScene* match = enterMatch();
    ASSERT_NE(match, nullptr);
    CCZqUILayer* ui = match->getMatchUI();
    // A missing control also reads as disabled. The checks on kind 4 expect true for the same two
    // names, so they also prove that both buttons exist.
    auto enabled = [&](const char* name) {
        auto* item = dynamic_cast<engine::MenuItem*>(ui->getControl(name));
        return item && item->isEnabled();
    };
    match->setMulti(0);
    match->ShowMatchUI(5);
    EXPECT_FALSE(enabled("<btn>Match1"));
    EXPECT_FALSE(enabled("<btn>Match2"));
    // Kind 4 is not in the rotation record, and showing it turns on again the buttons that kind 5
    // turned off.
    match->ShowMatchUI(4);
    EXPECT_TRUE(enabled("<btn>Match1"));
    EXPECT_TRUE(enabled("<btn>Match2"));
}

TEST_F(MatchSceneTest, HelpPopupFallsBackWhenItsFirstPageIsMissing) {
    cMatchScene* match = enterMatch();
    ASSERT_NE(match, nullptr);
    match->showMapInfoPopup(5);
    EXPECT_NE(dynamic_cast<cMapHelpExplainPopup*>(
                  cPopUpManager::sharedClass()->getInstantPopupByTag(cMatchScene::tagPOPMGR_instant_CCZqPopupEx_MapInfo)),
              nullptr);
    // Both popups are looked up under the same tag, so the first one is closed before the second
    // is asked for.
    match->closeMapInfoPopup();
    match->showMapInfoPopup(7);
    // The cast gives null for a popup of another class as well as for an empty tag, so the check
    // is that kind 7 does not get the page popup.
    EXPECT_EQ(dynamic_cast<cMapHelpExplainPopup*>(
                  cPopUpManager::sharedClass()->getInstantPopupByTag(cMatchScene::tagPOPMGR_instant_CCZqPopupEx_MapInfo)),
              nullptr);
}

}  // namespace
}  // namespace matchtest

namespace matchtest {
namespace {

// Entering the match scene while the class-choice tutorial's script shows its guide layer lets
// that script go on (its "UpdateState") in place of the scene's own tutorial fingers.
TEST_F(MatchSceneTest, AGuideShownOnEntryResumesItsTutorialAndUpdatesItsStateInsteadOfTheFingers) {
    testsupport::TempDir dir;
    // The script's UpdateState appends its name to the global "calls", which lets the test count
    // the calls as well as see that one happened.
    ASSERT_TRUE(dir.write("Script/MatchGuide.lua",
                          "calls = ''\n"
                          "function Load(id) return 0 end\n"
                          "function UpdateState(id) calls = calls .. 'UpdateState;' return 0 end\n"
                          "function Update(ms) return 0 end\n"));
    // The temporary folder must be on the search path before LoadScript, which is given a relative
    // name.
    ZqFileUtils::AddSearchPath(dir.path().c_str());
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    // The tutorial must not count as finished, otherwise the entry would have nothing to resume.
    tutorials->removeClearTutorial(TUTORIAL_CLASS_CHOICE_AND_MATCH_SCENE);
    CScriptMgr* scripts = CScriptMgr::sharedClass();
    ASSERT_TRUE(scripts->LoadScript("Script/MatchGuide.lua"));
    ASSERT_NE(g_pScriptSystem, nullptr);
    auto calls = [&] {
        lua_State* L = scripts->getLuaManager()->getLuaState();
        lua_getglobal(L, "calls");
        // The text is copied before the pop, because Lua guarantees the pointer only while the
        // value is on the stack. A value that is not a string or number reads as empty.
        std::string text = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
        lua_pop(L, 1);
        return text;
    };
    auto finger = [](cMatchScene* match) {
        engine::Node* holder = match->getMatchUI() ? match->getMatchUI()->getControl("<layer>click1") : nullptr;
        return holder ? holder->getChildByTag(3) : nullptr;
    };
    struct Case {
        const char* what;
        bool guideShown;
        const char* calls;
        bool resumed;
    } cases[] = {
        {"guide shown", true, "UpdateState;", true},
        {"no guide layer", false, "", false},
    };
    for (const Case& c : cases) {
        lua_State* L = scripts->getLuaManager()->getLuaState();
        // Clears the record left by the case before; lua_setglobal takes the pushed string off the
        // stack again.
        lua_pushstring(L, "");
        lua_setglobal(L, "calls");
        // The flag starts as false in both cases, so a true after entry can only have been set by
        // entering the scene.
        tutorials->SetUseOutGameScriptByManager(false);
        // The scene looks at this on entry, so it has to be set before enterMatch.
        g_pScriptSystem->setIsOutGameLayer(c.guideShown);
        cMatchScene* match = enterMatch();
        ASSERT_NE(match, nullptr) << c.what;
        EXPECT_EQ(calls(), c.calls) << c.what;
        EXPECT_EQ(scripts->GetUseOutGameScript(), c.resumed) << c.what;
        if (c.guideShown) { EXPECT_EQ(finger(match), nullptr) << c.what; }
        // The guide is hidden and the lobby entered, with the transition run to its end, so that
        // the next case enters the match scene afresh.
        g_pScriptSystem->setIsOutGameLayer(false);
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
    }
}

}  // namespace
}  // namespace matchtest
