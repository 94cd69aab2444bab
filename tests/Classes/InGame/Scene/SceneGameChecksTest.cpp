// The match scene's room-level messages and hooks as a player meets them: the re-entry after a
// reconnect, the reconnect's auto-play request, the back key while watching, the warnings that
// a new game start clears, and the map process's delayed requests and flags.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RegionSceneGame.h"
#include "screens/InGame/Popup/WatchingPopups.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "zqrender/ZqFileUtils.h"

namespace ingamescene {
namespace {

// The four-seat game start (me at seat 2) with the room master (user 2001) in the etc room info.
std::string reEntry(const std::string& maxUsers, const std::string& myState) {
    // The numbers after @ are byte offsets into the body, so values must stand in ascending order.
    // The four seat records lie 2707 bytes apart (301, 3008, 5715, 8422); my user 1001 is in the
    // third, which makes my seat 2. Both parameters are pasted in as text and written as one byte
    // each.
    return "send 4307 i16:5 @185 i32:0 i32:1 @198 u8:" + maxUsers +
           " @203 i16:125 @301 i64:2001 @3008 i64:2002 @5715 i64:1001 @6370 i32:77 @8422 i64:2003 @11235 u8:" +
           myState + " @11413 i64:2001 @11927\nframe 3\n";
}

using SceneGameChecks = RegionSceneGame;

// The room's seat count is held between 2 and 4: a sent 9 is kept as 4, a sent 1 as 2, and 3
// passes unchanged.
TEST_F(SceneGameChecks, ReEntryClampsTheRoomsSeatsAndKeepsTheMaster) {
    startMatch();
    struct Case {
        const char* sent;
        int kept;
    } cases[] = {{"9", 4}, {"1", 2}, {"3", 3}};
    for (const Case& c : cases) {
        // Both values are reset on each pass. A reconnected flag left from the pass before would
        // end the wait below at once, and a master left at 2001 would satisfy the check without
        // the new message.
        cGlobal::sharedClass()->setReconnected(false);
        cGlobal::sharedClass()->setMasterPlayerUID(0);
        gamepeer::ReplayResult result = replayScript(gamepeer::ReplayScript::Parse(reEntry(c.sent, "1")));
        ASSERT_TRUE(result.ok) << result.line << " " << result.message;
        ASSERT_TRUE(frameUntil([] { return cGlobal::sharedClass()->getReconnected(); })) << logs.text();
        // The re-entry also changes scene, so the transition has to finish before the scene id is
        // read.
        testsupport::finishSceneTransition();
        EXPECT_EQ(c.kept, cGlobal::sharedClass()->getRoomInfo()->MaxUserNum) << c.sent;
        EXPECT_EQ(2001, cGlobal::sharedClass()->getMasterPlayerUID());
        EXPECT_EQ(SCENE_INGAME, scenes->getCurSceneID());
    }
}

// The state byte 2 stands for a seat that is no longer mine, where 1 lets the re-entry go on. The
// client then answers with 2807, forgets the master and never marks itself reconnected.
TEST_F(SceneGameChecks, ReEntryWhereMySeatIsGoneLeavesTheRoom) {
    startMatch();
    // Starts from a real master, so the 0 expected below shows that leaving cleared it, even
    // though the message names 2001 again.
    cGlobal::sharedClass()->setMasterPlayerUID(2001);
    gamepeer::ReplayResult result =
        replayScript(gamepeer::ReplayScript::Parse(reEntry("4", "2") + "expect 2807 *\n"));
    EXPECT_TRUE(result.ok) << result.line << " " << result.message << "\n" << logs.text();
    EXPECT_EQ(0, cGlobal::sharedClass()->getMasterPlayerUID());
    EXPECT_FALSE(cGlobal::sharedClass()->getReconnected());
}

TEST_F(SceneGameChecks, ReEntryRemovesThePopupsAndNoticesOfTheMatch) {
    startMatch();
    // Each value is the high part of a z-order, one for each group of popups or notices that must
    // go.
    const int fronts[] = {0x4000, 0x40000, 0x80000, 0x400000, 0x100000};
    for (int front : fronts) {
        engine::Node* stale = engine::Node::create();
        // The tag is built apart from the z-order and is distinct for each group: 0x4000 gives
        // 0x7704, 0x40000 gives 0x7740 and 0x400000 gives 0x7b00. A survivor can therefore be
        // traced to its group.
        game()->addChild(stale, front | 1, 0x7700 + (front >> 12));
    }
    gamepeer::ReplayResult result = replayScript(gamepeer::ReplayScript::Parse(reEntry("4", "1")));
    ASSERT_TRUE(result.ok) << result.line << " " << result.message;
    ASSERT_TRUE(frameUntil([] { return cGlobal::sharedClass()->getReconnected(); })) << logs.text();
    testsupport::finishSceneTransition();
    for (int i = 0; i < 4; ++i) frame();
    for (int front : fronts) {
        EXPECT_EQ(nullptr, game()->getChildByTag(0x7700 + (front >> 12))) << std::hex << front;
    }
}

// In the stay-reconnect mode the re-entry restarts the match in place: the reconnect popup stays
// on the new start, the board stands again and the old popups go.
TEST_F(SceneGameChecks, ReEntryWhileStayingRestartsTheMatchUnderTheReconnectPopup) {
    startMatch();
    engine::Node* reconnect = engine::Node::create();
    // Z-order and tag are the same value here, 0x10000005, and the stale popup below likewise uses
    // 0x4009 for both.
    game()->addChild(reconnect, 0x10000000 | 5, 0x10000000 | 5);
    engine::Node* stale = engine::Node::create();
    game()->addChild(stale, 0x4000 | 9, 0x4000 | 9);
    // The mode has to be on before the message arrives, as it decides how the re-entry is handled;
    // it is switched off again before the checks.
    scenes->setStayReconnected(true);
    steps(reEntry("4", "1"));
    scenes->setStayReconnected(false);
    EXPECT_TRUE(cGlobal::sharedClass()->getReconnected());
    EXPECT_EQ(SCENE_INGAME, scenes->getCurSceneID());
    // Compares the pointer, not just presence: the very node added above must survive, so a popup
    // removed and built anew would fail.
    EXPECT_EQ(reconnect, game()->getChildByTag(0x10000000 | 5));
    EXPECT_EQ(nullptr, game()->getChildByTag(0x4000 | 9));
    EXPECT_NE(nullptr, g_pObjBoard);
    // The null guard lets a missing board fail the check instead of crashing the test. The cast
    // gives both sides the same pointer type.
    EXPECT_EQ(static_cast<engine::Node*>(game()), g_pObjBoard ? g_pObjBoard->getParent() : nullptr);
}

// Leaving the match forgets its pieces as well as its board.
TEST_F(SceneGameChecks, LeavingTheMatchForgetsItsPieces) {
    startMatch();
    seatPieces();
    // Proves a piece was there first; without it the null checks after leaving could pass on a
    // match that never had pieces.
    ASSERT_NE(nullptr, CInGameData::sharedClass()->getObjectPlayer(0));
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(nullptr, CInGameData::sharedClass()->getObjectPlayer(slot)) << slot;
    }
    EXPECT_EQ(nullptr, g_pObjBoard);
}

// The watched game's number (third value of the room extras) is kept while watching, and the
// next match start forgets it.
TEST_F(SceneGameChecks, TheObservedGameIsKeptOnlyWhileWatching) {
    startMatch();
    // The room extras start at 11413, so their third 32-bit value sits at 11421, where the 5 is
    // sent that the scene must report as the observed game.
    steps("send 8212 i16:5 @185 i32:0 i32:1 @301 i64:2001 @3008 i64:2002 @11421 i32:5 @11927 i32:6 i64:2002 "
          "u16:1 i64:3003 i32:0 \"fan\" @12018\nexpect 6128 *\n");
    testsupport::finishSceneTransition();
    ASSERT_TRUE(cGlobal::sharedClass()->getWatchingObserveGame());
    EXPECT_EQ(5, game()->getObservedGame());
    scenes->ChangeScene(SCENE_LOBBY);
    testsupport::finishSceneTransition();
    gamepeer::ReplayResult again = replay("game_start_mypos2.replay");
    ASSERT_TRUE(again.ok) << again.message;
    ASSERT_TRUE(frameUntil([this] { return scenes->getCurSceneID() == SCENE_INGAME; }));
    testsupport::finishSceneTransition();
    EXPECT_FALSE(cGlobal::sharedClass()->getWatchingObserveGame());
    // With no watched game the number reads -1, so 0 is not used to mean none.
    EXPECT_EQ(-1, game()->getObservedGame());
}

// The two hooks work as a pair: the first raises the reconnecting flag, the second drops it and
// asks for auto-play with 3211, but only if my player's auto-play is still 0.
TEST_F(SceneGameChecks, AfterAReconnectMyTurnsGoToAutoPlayUnlessTheyAlreadyDo) {
    startMatch();
    cPlayer* me = cInGameHelper::sharedClass()->GetPlayerInfo(0);
    ASSERT_NE(nullptr, me);
    me->SetAutoPlay(0);
    game()->OnReconnectBeforeProcess();
    EXPECT_TRUE(game()->getReconnecting());
    game()->OnReconnectAfterProcess();
    EXPECT_FALSE(game()->getReconnecting());
    steps("expect 3211 *\n");
    me->SetAutoPlay(2);
    game()->OnReconnectBeforeProcess();
    game()->OnReconnectAfterProcess();
    // Three frames pass before the silence is checked, so a request sent a little late would still
    // be caught.
    steps("frame 3\nnone 3211\n");
}

TEST_F(SceneGameChecks, BackKeyWhileWatchingOffersToLeaveTheWatchedGame) {
    ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups/watch"));
    startMatch();
    cGlobal::sharedClass()->setWatchingObserveGame(true);
    // The second press comes while the popup is already open and must leave exactly one, not stack
    // another on top.
    for (int press = 0; press < 2; ++press) {
        game()->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
        frame();
        engine::Node* leave = game()->getChildByTag(0x2000000 | 59);
        ASSERT_NE(nullptr, leave) << press;
        EXPECT_NE(nullptr, dynamic_cast<CObserveGameLeaveRoomPopup*>(leave));
        EXPECT_EQ(0x2000000 | 59, leave->getLocalZOrder());
        EXPECT_EQ(nullptr, game()->getChildByTag(0x800000 | 49));
        int popups = 0;
        // Counts by walking the children, because a lookup by tag returns a single node and would
        // hide a duplicate.
        for (engine::Node* child : game()->getChildren()) {
            if (dynamic_cast<CObserveGameLeaveRoomPopup*>(child)) ++popups;
        }
        EXPECT_EQ(1, popups) << press;
    }
}

TEST_F(SceneGameChecks, AGameStartClearsTheEndWarningsOfTheLastMatch) {
    startMatch();
    // Both flags are raised by hand, since a fresh match could have them false anyway and the
    // check would prove nothing.
    game()->setFewTurnsWarned(true);
    game()->setLittleTimeWarned(true);
    replayStep("game_start_mypos2.replay");
    frame();
    EXPECT_FALSE(game()->getFewTurnsWarned());
    EXPECT_FALSE(game()->getLittleTimeWarned());
}

// Each request of the map process for my player (user number 77, server seat 2) on my turn,
// given a delay: nothing goes out until the map process's telegram falls due, then the network
// client's body with the arguments the caller gave.
TEST_F(SceneGameChecks, DelayedMapRequestsSendTheirArgumentsWhenDue) {
    startMatch();
    // My player is local slot 0 but server seat 2, which is why so many of the expected bodies
    // carry i32:2 though no caller passes it.
    cInGameHelper::sharedClass()->setNowTurnPNum(0);
    cMapBase* map = game()->getMapProcess();
    ASSERT_NE(nullptr, map);
    // Five distinct bytes, so the 0102030405 in the change struct body also shows their order.
    stSTRUCT_CELL cell{{1, 2, 3, 4, 5}};
    // Each row pairs a call with its exact body. Throw strengths given as whole numbers go out as
    // little-endian floats divided by 100: 73 becomes 0.73 (48e13a3f) and 50 becomes 0.5
    // (0000003f), while the attack throw takes 0.5f as it is. The layout differs between requests:
    // a flag may be a u8 or an i32, and keep card sends its first argument, 4, last.
    struct Case {
        const char* name;
        std::function<void(int)> call;
        const char* sent;
    } cases[] = {
        {"select card", [&](int d) { map->NET_SELECET_CARD(d, map); }, "3109 i32:77 i32:0 i32:2"},
        {"decided turn", [&](int d) { map->NET_DECIDED_PLAY_TURN(d, map, 5, 9); }, "3109 i32:77 i32:5 i32:9"},
        {"done throw", [&](int d) { map->NET_DONE_THROW(d, map, 73, 4); }, "3110 i32:77 48e13a3f i32:4 i32:2"},
        {"lucky throw", [&](int d) { map->NET_LUCKY_ITEM_DICE_DONE_THROW(d, map, 50, 3); }, "6104 i32:2 0000003f i32:3"},
        {"done move", [&](int d) { map->NET_DONE_MOVE_PLAYER(d, map); }, "3112 i32:77 i32:2"},
        {"dice effect", [&](int d) { map->NET_DONE_THROW_DICE_EFFECT(d, map); }, "3111 i32:77 i32:2"},
        {"lucky effect", [&](int d) { map->NET_DONE_THROW_LUCKY_ITEM_DICE_EFFECT(d, map); }, "6105 i32:2"},
        {"change struct", [&](int d) { map->NET_CHANGE_STRUCT(d, map, 14, true, cell); }, "3114 i32:77 i32:14 u8:1 0102030405 i32:2"},
        {"island pay", [&](int d) { map->NET_ISLAND_CHARGE_PAY(d, map, 3); }, "3201 i32:77 i32:3 i32:2"},
        {"card check", [&](int d) { map->NET_CHANCE_CARD_CHECK(d, map, true, false); }, "3206 i32:77 u8:1 u8:0 i32:2"},
        {"card choice", [&](int d) { map->NET_CHANCE_CARD_CHOICE_DONE(d, map, 6, false, true); }, "6103 i32:2 i32:6 u8:0 u8:1"},
        {"olympic", [&](int d) { map->NET_CREATE_OLYMPIC(d, map, 12, true); }, "3209 i32:77 i32:12 u8:1 i32:2"},
        {"space travel", [&](int d) { map->NET_SPACE_TRAVEL(d, map, 7, false); }, "3202 i32:77 i32:7 u8:0 i32:2"},
        {"black hole", [&](int d) { map->NET_BLACKHOLE(d, map, 9, true); }, "3219 i32:77 i32:9 u8:1 i32:2"},
        {"struct show", [&](int d) { map->NET_CHANGE_STRUCT_SHOW(d, map, 4, true); }, "3113 i32:77 i32:4 u8:1 i32:2"},
        {"tax", [&](int d) { map->NET_TAX_CHECK(d, map); }, "3207 i32:77 i32:2"},
        {"loan", [&](int d) { map->NET_ADD_LOAN(d, map); }, "3204 i32:77 u8:1 i32:2"},
        {"bankruptcy", [&](int d) { map->NET_BANKRUPTCY(d, map); }, "3208 i32:77 u8:1 i32:2"},
        {"keep card", [&](int d) { map->NET_KEEP_CHANCE_CARD_USE(d, map, 4, 6, true); }, "3212 i32:77 i32:6 u8:1 i32:4"},
        {"auto-play", [&](int d) { map->NET_AUTOPLAY(d, map, 2, 2); }, "3211 i32:77 u8:2 i32:2"},
        {"bokbulbok card", [&](int d) { map->NET_BOKBULBOK_CARD_OK(d, map); }, "3217 i32:77 i32:2"},
        {"bokbulbok target", [&](int d) { map->NET_BOKBULBOK_TARGET_MAKE_OK(d, map); }, "3218 i32:77 i32:2"},
        {"line move", [&](int d) { map->NET_LINE_WANT_MOVE_SELECT(d, map, 3, 4); }, "6107 i32:2 i32:3 i32:4"},
        {"special square", [&](int d) { map->SEND_NET_MOVE_SPACIAL_RGN_CHOICE_DONE(d, map, 0, 11, true); }, "6112 i32:2 i32:11 i32:1"},
        {"travel my land", [&](int d) { map->SEND_NET_TRAVEL_MYLAND_MOVE_CHOICE(d, map, 5, 8, true); }, "19000 i32:5 i32:8 i32:1"},
        {"force landmark", [&](int d) { map->SEND_NET_FORCE_LANDMARK_BUILD_CHOICE_DONE(d, map, 5, 6); }, "6101 i32:2 i32:5 i32:6"},
        {"attack throw", [&](int d) { map->SEND_ATTACK_THROW_DICE_DONE(d, map, 3, 0.5f, 8); }, "6099 i32:3 0000003f i32:8"},
        {"attack effect", [&](int d) { map->SEND_ATTACK_THROW_DICE_DONE_EFFECT(d, map, 6); }, "6100 i32:6"},
        {"special choice", [&](int d) { map->SEND_SPECIAL_CHOICE_DONE(d, map, 1, 2, 3); }, "21017 i32:1 i32:2 i32:3"},
        {"remote build", [&](int d) { map->SEND_REMOTE_BUILD_CHOICE(d, map, 4, 5, true); }, "6111 i32:4 i32:5 u8:1 000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string sent(c.sent);
        // The message id is the text before the first space, such as 3109, because the silence
        // check takes only an id while the later one takes the whole body.
        const std::string id = sent.substr(0, sent.find(' '));
        c.call(300);
        // With a delay of 300, two frames must bring nothing; advancing by 340 then passes the due
        // time, and two more frames let the request go out.
        steps("frame 2\nnone " + id + "\nadvance 340\nframe 2\nexpect " + sent + "\n");
    }
}

// The server's flag message switches the helper's in-game flags.
TEST_F(SceneGameChecks, TheFlagMessageSwitchesTheInGameFlags) {
    startMatch();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // The second value picks flag 1, the third switches it on or off, and the fourth is the value
    // stored with it.
    steps("send 20042 i32:2 i32:1 i32:1 i32:33 @52\nframe 2\n");
    EXPECT_EQ(33, helper->GetIngameFlagValue(1));
    EXPECT_TRUE(helper->GetIngameFlagOnOff(1));
    steps("send 20042 i32:2 i32:1 i32:0 i32:33 @52\nframe 2\n");
    // The off message still carries 33, yet the flag reads -1: switching off drops the value
    // instead of storing the one sent.
    EXPECT_EQ(-1, helper->GetIngameFlagValue(1));
    EXPECT_FALSE(helper->GetIngameFlagOnOff(1));
}

}  // namespace
}  // namespace ingamescene
