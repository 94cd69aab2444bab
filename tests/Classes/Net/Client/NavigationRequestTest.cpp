// The client state's navigation: the previous-scene stack, entering rooms and watched games
// (requests decoded at the loopback peer), the observer maps, dual control and kick messages.
#include "RequestFixture.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPrevSceneInfo.h"

namespace netclient {
namespace {

// Records the goto state each visit starts with (the scene change resets it afterwards).
class GotoScene : public RecordingScene {
public:
    // Hides RecordingScene::make, which would build a plain RecordingScene. The tests cast the
    // room and family home scenes to GotoScene, so both have to come from here.
    static GotoScene* make(SCENE id) {
        GotoScene* scene = new GotoScene(id);
        scene->init();
        scene->autorelease();
        return scene;
    }
    // Adds one entry per visit in visiting order, so {7, 4} means two visits, the first with state
    // 7.
    void OnStartScene() override { gotoStates.push_back(cGlobal::sharedClass()->getGotoState()); }
    std::vector<int> gotoStates;

private:
    explicit GotoScene(SCENE id) : RecordingScene(id) {}
};

// Adds the room, family home and in-game loading scenes to the base fixture's and puts the client
// in group 2, channel 3. A target with that pair is on the current channel; 5/6 or 9/3 lies
// elsewhere.
class Navigation : public Requests {
protected:
    void SetUp() override {
        Requests::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the code below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        for (SCENE id : {SCENE_ROOM, SCENE_FAMILY_HOME, SCENE_INGAMELOADING}) {
            RecordingScene* s = GotoScene::make(id);
            s->onEnter();
            scenes->AddScene(s);
            // TearDown calls onExit on each scene in this list, which pairs with the onEnter
            // above.
            built.push_back(s);
        }
        global = cGlobal::sharedClass();
        // The room's map kind matches the game scene's (none yet): entering the room does not
        // rebuild the game scene.
        global->getRoomInfo()->mapKind = -1;
        global->setNowGroupNo(2);
        global->setNowChannelNo(3);
    }
    stEnterRoomInfo roomTarget(int group, int channel, int room, int64_t key) {
        stEnterRoomInfo info{};
        info.groupNum = group;
        info.channelNum = channel;
        info.roomNum = room;
        info.uniqueKey = key;
        return info;
    }
    // The n-th message of the id (1-based), once the peer has it.
    std::vector<char> nth(int id, int n) {
        // Runs frames until the peer holds n messages of the id or the wall guard expires. A
        // time-out is a non-fatal failure with an empty body, so callers that index into the
        // result must check its size first.
        if (!peerSees(id, n)) {
            ADD_FAILURE() << "message " << n << " of " << id << " never came";
            return {};
        }
        int seen = 0;
        // The counter moves only when the id matches: with n = 2 and id 6173, a 3003 in between is
        // passed over.
        for (const gamepeer::PeerMessage& m : peer.Received())
            if (m.id == id && ++seen == n) return m.body;
        return {};
    }
    cGlobal* global = nullptr;
};

// Both numbers make up the pair: 12/0 added twice leaves one entry, while 12/1 counts as new and
// goes to the back.
TEST_F(Navigation, AnEqualPairIsListedOnce) {
    global->AddPrevScene(12, 0);
    global->AddPrevScene(12, 0);
    EXPECT_EQ(global->getPrevSceneList()->size(), 1u);
    global->AddPrevScene(12, 1);
    ASSERT_EQ(global->getPrevSceneList()->size(), 2u);
    EXPECT_EQ(global->getPrevSceneList()->back()->getData(), 1);
    global->DeleteAllPrevScene();
    EXPECT_TRUE(global->getPrevSceneList()->empty());
}

TEST_F(Navigation, GoingBackPopsTheTopOrTakesTheDefault) {
    // With nothing on the stack the arguments themselves are used: the room opens with goto state
    // 7.
    global->PrevScene(SCENE_ROOM, 7);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_ROOM);
    EXPECT_EQ(static_cast<GotoScene*>(scene(SCENE_ROOM))->gotoStates, std::vector<int>{7});

    // The room lies on top, so the first step back opens it with state 4 and the second opens the
    // family home with state 3. The SCENE_INTRO passed to both calls is a default that must not be
    // taken while entries remain.
    global->AddPrevScene(SCENE_FAMILY_HOME, 3);
    global->AddPrevScene(SCENE_ROOM, 4);
    // Back to a VIP room counts as in-game loading, so a room of another map kind does not
    // send the change through the loading scene.
    global->getRoomInfo()->seedType = 4;
    global->getRoomInfo()->mapKind = 5;
    global->PrevScene(SCENE_INTRO, 0);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_ROOM);
    // The 7 is still there from the first visit; only the 4 belongs to this step.
    EXPECT_EQ(static_cast<GotoScene*>(scene(SCENE_ROOM))->gotoStates, (std::vector<int>{7, 4}));
    global->getRoomInfo()->mapKind = -1;
    global->PrevScene(SCENE_INTRO, 0);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME);
    EXPECT_EQ(static_cast<GotoScene*>(scene(SCENE_FAMILY_HOME))->gotoStates, std::vector<int>{3});
    EXPECT_FALSE(scenes->getInGameLoading());
    EXPECT_TRUE(global->getPrevSceneList()->empty());
}

TEST_F(Navigation, EnteringARoomOnTheCurrentChannelSendsOnlyTheRoomRequest) {
    stEnterRoomInfo info = roomTarget(2, 3, 15, 0x99);
    USERINFO user{};
    user.userUID = 0x1122;
    user.UNum = 44;
    global->SetMyPlayerInfo(&user);
    // Same room and channel as the real target, but key 0: the call must send no room request.
    stEnterRoomInfo noKey = roomTarget(2, 3, 15, 0);
    global->enterGameRoom(noKey);
    EXPECT_TRUE(nothingSent(2806));

    global->enterGameRoom(info);
    // The body holds the room, the player's UNum, the room key, the player's UID and a zero byte,
    // in that order.
    EXPECT_EQ(sent(2806), Bytes().i32(15).i32(44).i64(0x99).i64(0x1122).u8(0).get());
    // The target 2/3 equals the current group and channel, so no channel request goes out first.
    EXPECT_EQ(count(2804), 0);
    EXPECT_EQ(global->getFriendInviteRoomNum(), 15);
    EXPECT_EQ(global->getFriendInviteRoomNumUniqueKey(), 0x99);
}

TEST_F(Navigation, EnteringARoomElsewhereAsksForTheChannelAndLeavesTheRoomToTheLobby) {
    signIn(0x1122);
    scenes->ChangeScene(SCENE_FAMILY_HOME);
    // Both flags are raised beforehand so that finding them false below proves that enterGameRoom
    // lowers them.
    global->setFriendInvite(true);
    global->setAutoCreateRoom(true);
    stEnterRoomInfo info = roomTarget(5, 6, 21, 0x77);
    global->enterGameRoom(info);
    // Only group 5, channel 6 and a 16-bit zero are sent. Room 21 and its key are not in the
    // request; they wait in the auto-join fields checked below.
    EXPECT_EQ(sent(2804), Bytes().i32(5).i32(6).i16(0).get());
    EXPECT_EQ(count(2806), 0);
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
    EXPECT_FALSE(global->getFriendInvite());
    EXPECT_FALSE(global->getAutoCreateRoom());
    EXPECT_EQ(global->getAutoJoinRoomNum(), 21);
    EXPECT_EQ(global->getAutoJoinRoomNumUniqueKey(), 0x77);
}

TEST_F(Navigation, WatchingAGameFromTheFamilyHomeAsksForTheChannelOnceTheLobbyIsShown) {
    signIn(0x1122);
    stEnterObserveRoomInfo info{};
    info.groupNum = 2;
    info.channelNum = 3;
    info.roomNum = 8;
    info.uniqueKey = 0x55;
    info.enterValue = 0x66;
    // From the lobby, with the target on the current channel, the watch request goes out directly:
    // room 8, a zero, the room key, the player's own UID and the enter value.
    global->enterObserveRoom(info);
    EXPECT_EQ(sent(6127), Bytes().i32(8).i32(0).i64(0x55).i64(0x1122).i64(0x66).get());

    scenes->ChangeScene(SCENE_FAMILY_HOME);
    info.groupNum = 9;
    // Now the scene and the group both differ from the first call. The channel request for 9/3
    // replaces the watch request, and the record is stored for later.
    global->enterObserveRoom(info);
    EXPECT_EQ(sent(2804), Bytes().i32(9).i32(3).i16(0).get());
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_LOBBY);
    // EXPECT_EQ binds its arguments by reference; a local copy gives it an ordinary variable
    // whatever the record's packing.
    int32_t storedGroup = global->getEnterObserveRoomInfo()->groupNum;
    EXPECT_EQ(storedGroup, 9);
    global->clearEnterObserveRoomInfo();
    int64_t clearedKey = global->getEnterObserveRoomInfo()->uniqueKey;
    EXPECT_EQ(clearedKey, 0);

    // A record without a key is stored and nothing is asked.
    info.uniqueKey = 0;
    global->enterObserveRoom(info);
    EXPECT_TRUE(nothingSent(6127 + 1000));
    // The one message counted is from the first call in this test.
    EXPECT_EQ(count(6127), 1);
    // The record was cleared above, so room 8 can only come from this last call.
    int32_t storedRoom = global->getEnterObserveRoomInfo()->roomNum;
    EXPECT_EQ(storedRoom, 8);
}

TEST_F(Navigation, DualControlSendsReadyAgainOnlyForAReadyGuest) {
    cPlayer* me = signIn(0x1122);
    // State 2 together with a master UID other than the player's own is the case in which 3003 is
    // sent along with 6173.
    me->GetMatchState()[cPlayer::kMatchRoomState] = 2;
    me->SetPlayerColorIndex(3);
    global->setMasterPlayerUID(0x9999);
    global->setIsRoomMove(true);
    global->SetSelfkickUserDescription(4);
    global->ChangeDualModeNewRoom();
    std::vector<char> ready = nth(3003, 1);
    // Guards the index below, as nth returns an empty body on a time-out.
    ASSERT_GT(ready.size(), 4u);
    EXPECT_EQ(ready[4], 1);
    EXPECT_EQ(nth(6173, 1), Bytes().u8(1).get());
    // The same call also ends the room move and uses up the pending kick description: 4 becomes 0
    // and the self-kick flag goes up.
    EXPECT_TRUE(global->getDualChangeRoom());
    EXPECT_FALSE(global->getIsRoomMove());
    EXPECT_TRUE(global->getSelfKickUser());
    EXPECT_EQ(global->getKickUserDesc(), 0);

    // The player is now the master, so the second call sends 6173 alone. The 3003 count is read
    // after that message has arrived, when an extra one sent ahead of it would already be at the
    // peer.
    global->setMasterPlayerUID(0x1122);
    global->ChangeDualModeNewRoom();
    EXPECT_EQ(nth(6173, 2), Bytes().u8(1).get());
    EXPECT_EQ(count(3003), 1);
}

TEST_F(Navigation, ObservableGamesAreOverwrittenObserversKept) {
    // A game is kept while its group and channel are set; room 0 is a room like any other.
    const struct {
        int32_t group, channel, room;
        bool kept;
    } cases[] = {{0, 0, 0, false}, {0, 2, 3, false}, {1, 0, 3, false}, {1, 2, 0, true}, {1, 2, 3, true}};
    for (const auto& c : cases) {
        // Empties the maps, so a count of 1 can only come from this round's game.
        global->Init();
        FRIEND_OBSERVE_GAME_INFO_RESULT game{};
        game.i64UserUID = 5;
        game.iGroupNum = c.group;
        game.iChannelNum = c.channel;
        game.iRoomNum = c.room;
        global->addObserveGameInfo(game);
        EXPECT_EQ(global->getObserveGameCount(), c.kept ? 1 : 0) << c.group << "/" << c.channel << "/" << c.room;
    }
    // The last case kept a game under the same UID 5, which has to go before the overwrite check.
    global->Init();
    FRIEND_OBSERVE_GAME_INFO_RESULT game{};
    game.i64UserUID = 5;
    game.iGroupNum = 1;
    game.iChannelNum = 2;
    game.i64WeeklyPopularPoint = 10;
    global->addObserveGameInfo(game);
    game.i64WeeklyPopularPoint = 20;
    // Same UID, new points: the count stays 1 and the stored value moves from 10 to 20.
    global->addObserveGameInfo(game);
    ASSERT_EQ(global->getObserveGameCount(), 1);
    int64_t points = global->getObserveGameInfo(5)->i64WeeklyPopularPoint;
    EXPECT_EQ(points, 20);

    JOIN_OBSERVE_GAME_PLAYER_INFO watcher{};
    watcher.userUID = 9;
    std::strcpy(watcher.NickName, "first");
    global->addObserveUserInfo(watcher);
    std::strcpy(watcher.NickName, "second");
    // Observers follow the opposite rule: a second record for UID 9 is ignored and the nickname
    // stays "first".
    global->addObserveUserInfo(watcher);
    ASSERT_EQ(global->getObserverUserCount(), 1);
    EXPECT_STREQ(global->getObserveUserInfo(9)->NickName, "first");
    global->removeObserveUserInfo(9);
    EXPECT_EQ(global->getObserveUserInfo(9), nullptr);
    // One game is still held here, so the zero below shows that Init empties the map.
    global->Init();
    EXPECT_EQ(global->getObserveGameCount(), 0);
}

TEST_F(Navigation, KickMessagesByDescription) {
    global->SetSelfkickUserDescription(1);
    // Setting the description alone leaves the flag down; ShowKickMessage raises it and resets the
    // description to 0.
    EXPECT_FALSE(global->getSelfKickUser());
    global->ShowKickMessage();
    EXPECT_TRUE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(341));
    EXPECT_TRUE(global->getSelfKickUser());
    EXPECT_EQ(global->getKickUserDesc(), 0);
    // A popup left under this tag would fail the check for description 8 below.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(341);

    // Description 8 opens no popup under tag 341, yet the flag and the description end up as they
    // do for 1.
    global->SetSelfkickUserDescription(8);
    global->ShowKickMessage();
    EXPECT_FALSE(cPopUpManager::sharedClass()->getIsInstantPopupByTag(341));
    EXPECT_TRUE(global->getSelfKickUser());
    EXPECT_EQ(global->getKickUserDesc(), 0);
}

TEST_F(Navigation, InRoomAndCurrentDecks) {
    EXPECT_FALSE(global->isInRoom());
    // Either condition is enough: the room-move flag while the lobby is shown, or the room as
    // current scene with the flag down.
    global->setIsRoomMove(true);
    EXPECT_TRUE(global->isInRoom());
    global->setIsRoomMove(false);
    scenes->ChangeScene(SCENE_ROOM);
    testsupport::finishSceneTransition();
    EXPECT_TRUE(global->isInRoom());

    // With no deck of the type in the inventory the answer is -1.
    EXPECT_EQ(global->getCurrentDeckNum(0, 0), -1);
    stDECK_INFO single{};
    single.DeckType = 0;
    single.DeckNum = 3;
    single.MainDeck = 1;
    global->getInventory()->addDeckInfo(single);
    EXPECT_EQ(global->getCurrentDeckNum(0, 0), 3);
    stDECK_INFO dual{};
    dual.DeckType = 1;
    dual.MainDeck = 1;
    dual.DeckNum = 21;
    global->getInventory()->addDeckInfo(dual);
    dual.DeckNum = 22;
    global->getInventory()->addDeckInfo(dual);
    // The second argument picks among the main decks of type 1 in the order they were added: 0
    // gives 21, 1 gives 22, and 2 is past the end, so -1.
    EXPECT_EQ(global->getCurrentDeckNum(1, 0), 21);
    EXPECT_EQ(global->getCurrentDeckNum(1, 1), 22);
    EXPECT_EQ(global->getCurrentDeckNum(1, 2), -1);
    EXPECT_EQ(global->getCurrentDeckNum(2, 0), -1);
}

}  // namespace
}  // namespace netclient
