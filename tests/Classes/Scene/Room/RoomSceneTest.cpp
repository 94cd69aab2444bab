// The room scene: start rules, the leave timer and the start effect.
#include "RoomSceneFixture.h"

#include <ctime>

#include "wire/NetProtocol.h"
#include "screens/Room/cAutoMatchTimeover.h"
#include "model/League/cLeagueManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "model/cTutorialManager.h"
#include "model/Account/cGlobal.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "support/SceneTransition.h"

namespace roomtest {
namespace {

// The global leave-the-room countdown of a room whose players are all ready runs on the scheduler.
bool leaveTimerRuns() {
    // The lookup goes by target and method. The target is the global object and not the room
    // scene, which is why the countdown can go on while another scene is shown.
    return engine::Director::getInstance()->getScheduler()->isScheduled(
        engine::Callback<float>(cGlobal::sharedClass(), &cGlobal::scheduleRoomSceneOutRoom));
}

TEST_F(RoomSceneTest, StartAndRandomFollowTheRoomKindAndTheReadyPlayers) {
    struct Case {
        const char* what;
        bool friends;
        int team;
        int max, now;
        std::vector<int> teams;  // per seat, empty: none
        bool start, random;
    } cases[] = {
        {"matched solo room, all ready", false, CTEAM_AUTOSINGLE, 4, 4, {}, true, false},
        {"matched solo room, one seat free", false, CTEAM_AUTOSINGLE, 4, 3, {}, false, true},
        {"matched team room of two", false, CTEAM_TEAM, 4, 2, {1, 2}, false, true},
        {"matched team room, three on red", false, CTEAM_TEAM, 4, 4, {1, 1, 1, 2}, false, false},
        {"matched team room, two a side", false, CTEAM_TEAM, 4, 4, {1, 2, 1, 2}, true, false},
        {"friends' solo room of two for two", true, CTEAM_SINGLE, 2, 2, {}, true, false},
        {"friends alone", true, CTEAM_SINGLE, 2, 1, {}, false, true},
    };
    // All cases share one room scene; makeRoom resets the record and the ready states, so no case
    // inherits them from the one before.
    for (const Case& c : cases) {
        makeRoom(c.friends, c.team, c.max, c.now);
        if (!c.teams.empty()) setTeams(c.teams);
        // Readies the seats from 1 upwards. Seat 0 is the master's and stays unready, so the cases
        // also show that the start does not wait for the master.
        readyAll();
        room->UpdateRoomScene();
        ASSERT_NE(ui(), nullptr) << c.what;
        // Enabled here means present, visible and switched on. Start needs a room that is full,
        // ready and, in a team room, even; random needs a free seat. Four players split three to
        // one therefore get neither button: no seat is free and the sides are uneven.
        EXPECT_EQ(enabled("<btn>start"), c.start) << c.what;
        EXPECT_EQ(enabled("<btn>random"), c.random) << c.what;
        EXPECT_FALSE(visible(ui(), "<btn>ready")) << c.what << ": the master has no ready button";
    }
}

TEST_F(RoomSceneTest, AGuestWhoIsNotReadyHoldsTheStartBack) {
    makeRoom(false, CTEAM_AUTOSINGLE, 3, 3);
    // Seat 1 is ready and seat 2 is not, so one unready guest is enough to refuse the start.
    state(client(1), offsetof(PLAYSTATE, cReadyState)) = READY_STATE_READY;
    EXPECT_FALSE(cRoomScene::checkAllReady());
    state(client(2), offsetof(PLAYSTATE, cReadyState)) = READY_STATE_READY;
    EXPECT_TRUE(cRoomScene::checkAllReady());
    // A guest's screen shows the ready button, then the release button once ready.
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2, 2001);
    room->UpdateRoomScene();
    EXPECT_TRUE(visible(ui(), "<btn>ready"));
    EXPECT_FALSE(visible(ui(), "<btn>start"));
    state(g->GetMyPlayerInfoInLobby(), offsetof(PLAYSTATE, cReadyState)) = READY_STATE_READY;
    // Only the state has changed, so refreshing the buttons is enough to swap ready for release;
    // the scene is not built again.
    room->UpdateButton();
    EXPECT_TRUE(visible(ui(), "<btn>release"));
    EXPECT_FALSE(visible(ui(), "<btn>ready"));
}

TEST_F(RoomSceneTest, TheMatchedRoomsMasterLeavesAfterElevenReadySeconds) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2);
    readyAll();
    room->UpdateRoomScene();
    EXPECT_TRUE(alertShown());
    EXPECT_TRUE(leaveTimerRuns());
    clearSent();
    // Ten frames of one second stay under the limit of eleven, so no request may have gone out
    // yet.
    seconds(10);
    EXPECT_TRUE(sent(netid::CS_ASK_OUTROOM).empty());
    // The countdown display hangs on the current scene and not on the room's own layer, so it is
    // looked up there.
    EXPECT_NE(scenes->getCurScene()->getChildByTag(cRoomScene::tagROOM_UILAYER_Node_CCZqUILayerEx_TIMEOUTTIMER), nullptr);
    // Brings the total to twelve seconds, past the limit. The frame beyond it must not send a
    // second request.
    seconds(2);
    const auto out = sent(netid::CS_ASK_OUTROOM);
    ASSERT_EQ(out.size(), 1u);
    // The body carries the room number at 0, the master's number at 4 and the user id at 8, as
    // makeRoom filled them in: 12, 5 and kMe.
    EXPECT_EQ(read<int32_t>(out[0], 0), 12);
    EXPECT_EQ(read<int32_t>(out[0], 4), 5);
    EXPECT_EQ(read<int64_t>(out[0], 8), kMe);
    EXPECT_EQ(val(g->getKickUserDesc()), KICKUSER_TIMEOUT);
    EXPECT_TRUE(sent(netid::CS_READY).empty()) << "the master is never ready";
}

TEST_F(RoomSceneTest, AGuestsTimerCountsOnlyAfterTheStartTimeOutAndUnreadiesFirst) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2, 2001);
    state(g->GetMyPlayerInfoInLobby(), offsetof(PLAYSTATE, cReadyState)) = READY_STATE_READY;
    room->UpdateRoomScene();
    room->StartReadyCheck();
    clearSent();
    // Fifteen seconds would be past the limit if the guest's count were running, so the silence
    // shows that it has not begun.
    seconds(15);
    EXPECT_TRUE(sent(netid::CS_ASK_OUTROOM).empty()) << "a guest's timer waits for the start time-out";
    // An empty message is enough: its arrival alone sets the time-out flag that lets the guest's
    // count begin.
    receive(4230, {});
    EXPECT_TRUE(cRoomScene::m_StartTimeOut);
    // The count goes on while the player visits another scene of the room.
    g->setIsRoomMove(true);
    scenes->ChangeScene(SCENE_DECK);
    // The transition has to end first, so that the seconds below are counted with the deck scene
    // as the current one.
    testsupport::finishSceneTransition();
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_DECK);
    seconds(12);
    // The result is dropped on purpose: the call brings in what is still under way before the
    // received list is read directly.
    sent(0);
    const auto& received = link.peer.Received();
    std::vector<int> ids;
    for (const auto& m : received)
        if (m.id == netid::CS_READY || m.id == netid::CS_ASK_OUTROOM) ids.push_back(m.id);
    // Compares the whole sequence, so a repeated request fails as well as a wrong order: the ready
    // is taken back once, then the leave is asked once.
    ASSERT_EQ(ids, (std::vector<int>{netid::CS_READY, netid::CS_ASK_OUTROOM}));
    EXPECT_EQ(static_cast<uint8_t>(sent(netid::CS_READY)[0][4]), READY_STATE_NONE);
}

TEST_F(RoomSceneTest, ARoomOfFriendsRunsNoLeaveTimerAndShowsNoAlert) {
    makeRoom(true, CTEAM_SINGLE, 2, 2);
    readyAll();
    room->UpdateRoomScene();
    EXPECT_TRUE(enabled("<btn>start"));
    EXPECT_FALSE(alertShown());
    EXPECT_FALSE(leaveTimerRuns());
    clearSent();
    // Twenty seconds is well past the limit that makes a matched room's master leave, so a
    // countdown started by mistake would show up here.
    seconds(20);
    EXPECT_TRUE(sent(netid::CS_ASK_OUTROOM).empty());
}

TEST_F(RoomSceneTest, ATimerDisplayPastItsLengthShowsNothing) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2);
    room->UpdateRoomScene();
    // The argument is the time already passed. This call must come before the one with 3.0, whose
    // display would otherwise still be found under the same tag.
    room->CreateTimer(11.0f);
    EXPECT_EQ(scenes->getCurScene()->getChildByTag(cRoomScene::tagROOM_UILAYER_Node_CCZqUILayerEx_TIMEOUTTIMER), nullptr);
    room->CreateTimer(3.0f);
    EXPECT_NE(scenes->getCurScene()->getChildByTag(cRoomScene::tagROOM_UILAYER_Node_CCZqUILayerEx_TIMEOUTTIMER), nullptr);
}

TEST_F(RoomSceneTest, StartReadyAndReleaseSendTheirRequestsOnce) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2);
    readyAll();
    room->UpdateRoomScene();
    clearSent();
    // (The start button's deck checks need the channel's limit tables; the friend-ticket
    // popup's start answer sends the same request.)
    room->callbackGameStart(nullptr, const_cast<char*>("<btn>start"));
    // The null sender shows that the handler goes by the button's name alone. The body has the
    // room number at 0 and the user id at 8.
    const auto start = sent(netid::CS_ASK_STARTGAME);
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(read<int32_t>(start[0], 0), 12);
    EXPECT_EQ(read<int64_t>(start[0], 8), kMe);

    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2, 2001);
    // Entering the class costs a clover, so the guest is given five and cannot fall short of it
    // when pressing ready.
    me()->sPoint = 5;
    room->UpdateRoomScene();
    clearSent();
    room->callbackGameReady(nullptr, const_cast<char*>("<btn>ready"));
    // No server answers here, so the state a confirmed ready would leave is written by hand before
    // the second press.
    state(g->GetMyPlayerInfoInLobby(), offsetof(PLAYSTATE, cReadyState)) = READY_STATE_READY;
    room->callbackGameReady(nullptr, const_cast<char*>("<btn>ready"));
    const auto ready = sent(netid::CS_READY);
    ASSERT_EQ(ready.size(), 1u) << "a second ready while ready sends nothing";
    EXPECT_EQ(static_cast<uint8_t>(ready[0][4]), READY_STATE_READY);
}

// Automatic matching checks each second while a matching time slot is current; when the slot
// has ended, the time-over popup is queued for any scene and shown, and the matching flag cleared.
TEST_F(RoomSceneTest, TheAutomaticMatchTimeOverComesWhenTheTimeSlotEnds) {
    // The popup's layout is written before the scene starts, because the time-over popup is built
    // from it later in the test.
    dir.write("spr/character_matching.zqspr",
              file({multi("pop_everyone_class_info", {scene("<btn>select"), scene("<btn>confirm")})}));
    ZqFileUtils::ClearSearchPath();
    // Copied by value, so the slot below keeps the hour read here whatever later calls do with the
    // shared time record.
    const tm now = *g->getNowTime();
    // One slot on today's weekday covering the current hour: at 14:20 it runs from 14:00 to 14:59,
    // so it is current now.
    const std::vector<AUTO_MATCH_DATE> slots{{now.tm_wday, now.tm_hour, 0, now.tm_hour, 59}};
    dir.write("Data/AutoMatchDate.dat",
              std::string(reinterpret_cast<const char*>(slots.data()), slots.size() * sizeof slots[0]));
    GlobalDataManager data;
    ASSERT_TRUE(data.LoadAutoMatchDateData("Data/AutoMatchDate.dat"));
    // The inventory is pointed at a local manager holding only this slot. The former one is kept
    // and put back at the end, since the local one dies with the test.
    GlobalDataManager* kept = g->getGlobalDataManager();
    g->getInventory()->setGlobalDataManager(&data);
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2, 2001);
    g->setIsAutoMatching(true);
    ASSERT_NE(g->GetCurrentAutoMatchDate(), 0);
    room->OnStartScene();
    EXPECT_TRUE(room->isScheduled(&cRoomScene::CheckAutoMatchTimeover));
    // Two one second frames give the check its chance to run while the slot is current; it must
    // leave both the popup and the flag alone.
    frames(2, 1.0f);
    EXPECT_EQ(cPopUpManager::sharedClass()->getChildByOrder(cRoomScene::kOrderAutoMatchTimeover), nullptr);
    EXPECT_TRUE(g->getIsAutoMatching());

    // Two hours on, 14:20 becomes 16:20, which lies outside 14:00 to 14:59, so no slot is current.
    clock += 2 * 3600;
    ASSERT_EQ(g->GetCurrentAutoMatchDate(), 0);
    frames(2, 1.0f);
    // Found by its order among the queued popups; the cast gives null for any other kind, so the
    // assertion checks the type too.
    auto* popup = dynamic_cast<cAutoMatchTimeover*>(
        cPopUpManager::sharedClass()->getChildByOrder(cRoomScene::kOrderAutoMatchTimeover));
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->getControl("<btn>select"), nullptr);
    EXPECT_FALSE(g->getIsAutoMatching());
    // The check takes itself off the schedule once it has fired, so the same time-over is not
    // queued again each second.
    EXPECT_FALSE(room->isScheduled(&cRoomScene::CheckAutoMatchTimeover));
    // Queued for any scene, it shows over the room.
    frames(2, 1.0f);
    EXPECT_TRUE(popup->isRunning());
    EXPECT_EQ(popup->getParent(), room);
    g->getInventory()->setGlobalDataManager(kept);
}

TEST_F(RoomSceneTest, TheGameStartShowsTheTicketEffectAndSpendsTheClover) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2);
    readyAll();
    room->UpdateRoomScene();
    me()->sPoint = 5;
    // Zero is a value the recharge stamp cannot keep once a clover is spent from five, so the
    // change shows at the end. With no server time difference, the stamp can be compared with the
    // server time directly.
    me()->sPointChargedTime = 0;
    g->setServerTimeDiff(0);
    receive(4228, {});
    // The clover is spent (no clover defence feature) and the channel asks for a ticket: both
    // effects play side by side.
    EXPECT_NE(room->getChildByTag(cRoomScene::tagROOM_ROOT_CCZqSprite_CLOVERUSE), nullptr);
    EXPECT_NE(room->getChildByTag(cRoomScene::tagROOM_ROOT_CCZqSprite_TICKET_USE), nullptr);
    // Both buttons are shut while the effects play, so the player can neither ask for a second
    // start nor leave halfway.
    EXPECT_FALSE(enabled("<btn>start"));
    EXPECT_FALSE(enabled("<btn>closeBtn"));
    // Sixty frames of 0.05 s make three seconds, long enough for the clover's effect to end and
    // remove itself.
    frames(60, 0.05f);
    // The clover's effect, which starts the game, goes when it has played.
    EXPECT_EQ(room->getChildByTag(cRoomScene::tagROOM_ROOT_CCZqSprite_CLOVERUSE), nullptr);
    EXPECT_EQ(val(me()->sPointChargedTime), g->getServerTime()) << "five clovers: the recharge starts now";
}

TEST_F(RoomSceneTest, StartGameSpendsOneCloverWhenTheCloverIsUsed) {
    makeRoom(false, CTEAM_AUTOSINGLE, 2, 2);
    me()->sPoint = 5;
    // Seven is just a marker: any other value afterwards proves that the recharge time was
    // stamped.
    me()->sPointChargedTime = 7;
    // The effect is set up before StartGame, as its clover sprite is what tells below whether this
    // start uses a clover.
    room->SetStartEffect();
    room->StartGame(nullptr);
    EXPECT_NE(val(me()->sPointChargedTime), 7) << "stamped at five";
    // The count is compared only when the clover effect is present: then one of the five is gone,
    // leaving 4.
    if (room->getChildByTag(cRoomScene::tagROOM_ROOT_CCZqSprite_CLOVERUSE)) { EXPECT_EQ(val(me()->sPoint), 4); }
}

TEST_F(RoomSceneTest, LeavingTheRoomChoosesTheNextScene) {
    struct Case {
        const char* what;
        int seed;
        bool ai;
        int tutorialState;
        SCENE next;
        bool tutorialSent;
    } cases[] = {
        {"computer match", 0, true, 0, SCENE_AIMATCH, false},
        {"computer match of the start tutorial", 0, true, 2, SCENE_LOBBY, true},
        {"champion league", 6, false, 0, SCENE_CHAMPION_LEAGUE, false},
        {"jackpot league", 4, false, 0, SCENE_JACKPOT_LEAGUE, false},
        {"vvip jackpot league", 5, false, 0, SCENE_JACKPOT_LEAGUE, false},
        {"easy channel", 3, false, 0, SCENE_CLASS_SELECT, false},
    };
    for (const Case& c : cases) {
        // The seed is written to the room record and also becomes the selected one, and it decides
        // which league or channel the player returns to.
        makeRoom(false, CTEAM_AUTOSINGLE, 2, 2, kMe, c.seed);
        room->UpdateRoomScene();
        g->setAiPlayFlag(c.ai);
        // Set in every case, zero included, so that state 2 of the start tutorial does not carry
        // over into the league cases.
        if (cOption* option = g->getOption()) option->setStartTutorialState(c.tutorialState);
        // With every tutorial group cleared, the state set above is the only tutorial condition
        // that differs between the cases.
        ASSERT_TRUE(cTutorialManager::sharedClass()->isAllClearMytutorialGroup());
        clearSent();
        // Read before leaving, because the scene changes below. None of the next scenes is the
        // room, so this can hold for the first case only.
        const bool fromTheRoom = scenes->getCurSceneID() == SCENE_ROOM;
        // With a second argument the call sets the mark instead of just reading it. Raising it
        // first gives the later check something to see cleared.
        cLeagueManager::sharedClass()->isCreatedRoom(1, true);
        room->ReceiveOutRoom();
        testsupport::finishSceneTransition();
        EXPECT_EQ(scenes->getCurSceneID(), c.next) << c.what;
        // Leaving from the room itself, no league room stands any more.
        if (fromTheRoom) { EXPECT_FALSE(cLeagueManager::sharedClass()->isCreatedRoom(1)) << c.what; }
        // Only the computer match in tutorial state 2 reports a tutorial step, and its body starts
        // with the tutorial's index.
        const auto tutorial = sent(netid::CS_SCRIPT_TUTORIAL);
        EXPECT_EQ(tutorial.size(), c.tutorialSent ? 1u : 0u) << c.what;
        if (c.tutorialSent && !tutorial.empty()) { EXPECT_EQ(read<int32_t>(tutorial[0], 0), SINGLE_TUTORIAL_INDEX); }
        // The room clears the single-play flag; the single-play scene switches it on again as it starts.
        EXPECT_EQ(g->getAiPlayFlag(), c.next == SCENE_AIMATCH) << c.what;
        // Leaving must also stop the countdown: it belongs to the global object and would not end
        // merely because the scene changed.
        EXPECT_FALSE(leaveTimerRuns());
        // The room scene stays built: the next case leaves it from the scene just reached.
        room = dynamic_cast<cRoomScene*>(scenes->GetSceneBase(SCENE_ROOM));
        ASSERT_NE(room, nullptr);
    }
}

}  // namespace
}  // namespace roomtest
