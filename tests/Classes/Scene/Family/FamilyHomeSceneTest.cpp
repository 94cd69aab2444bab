// The family home scene: the requests and music of entering and leaving, the start position,
// a reconnect, and the back key's way out.
#include <cstdio>
#include <cstring>

#include "FamilyHomeFixture.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Data/ItemRecords.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFamilyManagerChatRecords.h"
#include "screens/Family/cFurnitureInfoPopup.h"
#include "model/Account/cGlobal.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "support/DrawingSurface.h"
#include "model/cOption.h"
#include "model/cSoundManager.h"
#include "support/HeldRef.h"

namespace familytest {
namespace {

class FamilyHomeSceneTest : public FamilyHomeFixture {
protected:
    // The room picture, the furniture looks and the furniture table with the chair 3005.
    void loadChair() {
        // Call this before entering the home: the furniture slots pick up their looks on entry.
        // The row's image name "chair_look" has to match a scene in the furniture file, since it
        // selects what the slot draws.
        dir.write("spr/Family_home.zqspr", kHomeFile);
        dir.write("spr/Family_furniture.zqspr", kFurnitureFile);
        FAMILY_FURNITURE_INFO chairRow{};
        chairRow.iFurnitureID = 3005;
        std::snprintf(chairRow.cFurnitureImg, sizeof chairRow.cFurnitureImg, "%s", "chair_look");
        writeRecords("Data/FamilyFurniture.dat", std::vector<FAMILY_FURNITURE_INFO>{chairRow});
        // A failed assertion leaves this helper only; the calling test goes on without the
        // furniture table.
        ASSERT_TRUE(items.LoadFamilyFurnitureInfo("Data/FamilyFurniture.dat"));
    }
};

TEST_F(FamilyHomeSceneTest, EnteringTheOwnHomeSendsItsRequestsInOrderThenPlaysTheHomeMusic) {
    enterLobby();
    joinFamily(0);
    // The saved position has to be set before entering, because request 6146 carries it. The body
    // checked below holds the own family 70 and then 120 and 80.
    g->getOption()->setFamilyHomePlayerPos(120, 80);
    clearSent();
    enterOwnHome();
    // The order is part of what is checked: the entry request 6146 goes second, between 6134 and
    // the pair 6154 and 6155.
    EXPECT_EQ(sentIds(), (std::vector<int>{6134, 6146, 6154, 6155}));
    EXPECT_EQ(sent(6146), std::vector<std::vector<char>>{enterBody(70, 120, 80)});
    EXPECT_EQ(sound()->getCurBGM(), 9);

    clearSent();
    leave();
    // Leaving the own home sends the exit 6148 alone, and the music goes from 9 to 3. A shown
    // family id of 0 means that no home is open.
    EXPECT_EQ(sentIds(), std::vector<int>{6148});
    EXPECT_EQ(sound()->getCurBGM(), 3);
    EXPECT_EQ(home()->getShowFamilyID(), 0);
}

TEST_F(FamilyHomeSceneTest, WithoutASavedPositionTheStartIsRandomWithinTheOptionRanges) {
    // Options (1, 30) and (1, 31) bound the random x, (1, 32) and (1, 33) the random y.
    setGroups({{1, 30, 10}, {1, 31, 20}, {1, 32, 30}, {1, 33, 40}});
    enterLobby();
    joinFamily(0);
    // One negative coordinate is enough to make the saved position count as missing. The y of 80
    // lies outside the range 30 to 40, so using it by itself would fail the checks below.
    g->getOption()->setFamilyHomePlayerPos(-1, 80);
    // The start is random, so several entries are tried; each must send exactly one entry request.
    for (int round = 0; round < 5; ++round) {
        clearSent();
        home()->exitFamilyHomeOnEndScene(true);
        home()->enterFamilyHomeOnStartScene(true);
        const std::vector<std::vector<char>> enters = sent(6146);
        ASSERT_EQ(enters.size(), 1u);
        // In the entry body x is the 16-bit integer at byte 9 and y the one at byte 11. Both ends
        // of a range are allowed.
        EXPECT_GE(i16(enters[0], 9), 10);
        EXPECT_LE(i16(enters[0], 9), 20);
        EXPECT_GE(i16(enters[0], 11), 30);
        EXPECT_LE(i16(enters[0], 11), 40);
    }
}

TEST_F(FamilyHomeSceneTest, AReconnectEntersAgainQuietlyAndAnAcceptedRoomInviteSendsNoExit) {
    enterLobby();
    joinFamily(0);
    enterOwnHome();
    clearSent();
    // Before: the home's popups and the friend list sort popup go.
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // Puts up a popup under each of the four tags, so that their absence after the reconnect's
    // first step shows they were removed and not merely missing from the start.
    for (int tag : {636, 637, 644, 142}) popups->instantPopupCurSceneAddChild(engine::Node::create(), tag, false);
    home()->OnReconnectBeforeProcess();
    for (int tag : {636, 637, 644, 142}) EXPECT_EQ(popups->getInstantPopupByTag(tag), nullptr) << tag;
    // A number that neither the home nor the lobby plays in these tests. It must still be current
    // after the reconnect, which proves that entering again leaves the music alone.
    sound()->setCurBGM(42);
    home()->OnReconnectAfterProcess();
    EXPECT_EQ(sentIds(), (std::vector<int>{6134, 6146, 6154, 6155}));
    EXPECT_EQ(sound()->getCurBGM(), 42);
    // The home survives the reconnect with its family id, so the repeated requests are for the
    // same home.
    EXPECT_EQ(home()->getShowFamilyID(), 70);

    clearSent();
    // Set while the home is open, as when an invitation into a room is accepted there: leaving
    // then sends no exit.
    g->setIsFirstAcceptRoom(true);
    leave();
    EXPECT_TRUE(sent(6148).empty());
    // The flag sits on the global object and is put back so that it does not outlast the case.
    g->setIsFirstAcceptRoom(false);
}

// A room entered earlier in the session (its acceptance long over) keeps no exit message back.
TEST_F(FamilyHomeSceneTest, ARoomEnteredBeforeTheHomeKeepsNoExitBack) {
    // The flag is raised before the home is entered here, unlike in the test above. Entering has
    // to end its effect, or the exit message would be held back for good.
    enterLobby();
    joinFamily(0);
    g->setIsFirstAcceptRoom(true);  // as a room's entry leaves it
    enterOwnHome();
    clearSent();
    leave();
    EXPECT_EQ(sent(6148).size(), 1u);
}

TEST_F(FamilyHomeSceneTest, AVisitorGetsNoMemberRequestsAndSendsNoExit) {
    enterLobby();
    joinFamily(0);
    clearSent();
    // Family 80 is not the player's own 70. A visitor sends the entry request alone; 6134, 6154
    // and 6155 go with the own home.
    visit(80);
    EXPECT_EQ(sentIds(), std::vector<int>{6146});
    clearSent();
    leave();
    EXPECT_TRUE(sent(6148).empty());
}

TEST_F(FamilyHomeSceneTest, BackClosesTheBoxFirstThenLeadsAMemberHomeAndOthersToTheFamilyEntry) {
    enterLobby();
    joinFamily(0);
    visit(80);
    cFamilyMessageBox::showOk("v64_1085", "v64_1424", cFamilyManager::kTagGeneral);
    ASSERT_NE(box(cFamilyManager::kTagGeneral), nullptr);
    // The command is chosen by its name, so no sender is needed. The cast is there because the
    // parameter is not const.
    home()->OnCommand(nullptr, const_cast<char*>("<btn>lobbyBack"));
    EXPECT_EQ(box(cFamilyManager::kTagGeneral), nullptr);
    // The first press is used up by closing the box; the visited home stays open. The second one
    // leads to the own home and opens popup 636.
    EXPECT_EQ(home()->getShowFamilyID(), 80);

    home()->OnCommand(nullptr, const_cast<char*>("<btn>lobbyBack"));
    EXPECT_EQ(home()->getShowFamilyID(), 70);
    EXPECT_NE(cPopUpManager::sharedClass()->getInstantPopupByTag(636), nullptr);

    // A reconnect drops the my-family popup.
    home()->OnReconnectBeforeProcess();
    EXPECT_EQ(cPopUpManager::sharedClass()->getInstantPopupByTag(636), nullptr);

    // Without a family the back key goes to the family entry scene (once the rank request's
    // wait indicator has gone).
    family->setUserInfo(USER_FAMILY_INFO{});
    // This press must change nothing, because the wait indicator is still up. The transition is
    // finished before the scene id is read, so a scene change started by mistake would show.
    home()->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME);
    // No reply arrives in this test, so the indicator is taken away by hand; the same press then
    // leads to the family entry scene.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cSceneManager::kIndicatorTag);
    home()->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    testsupport::finishSceneTransition();
    EXPECT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_ENTER);
}

TEST_F(FamilyHomeSceneTest, AFloorTouchInTheOwnHomeSendsTheMoveAfterTheMarksDelayAndOnlyThere) {
    enterLobby();
    joinFamily(0);
    // The floor is loaded before the home is entered and forms a square of four corners, so (30,
    // 40) is on it and (150, 50) is not.
    loadFloor(100);
    ASSERT_EQ(cDataFileManager::sharedClass()->getFamilyMoveArea().size(), 4u);
    visit(80);
    clearSent();
    EXPECT_FALSE(home()->touchRoom({50, 50}));  // a visitor does not walk
    leave();
    enterOwnHome();
    // An open message box blocks the floor even in the own home. The same point is refused while
    // it shows, so it is removed before the accepted touch.
    cFamilyMessageBox::showOk("v64_1085", "v64_1424", cFamilyManager::kTagGeneral);
    ASSERT_NE(box(cFamilyManager::kTagGeneral), nullptr);
    EXPECT_FALSE(home()->touchRoom({50, 50}));
    cPopUpManager::sharedClass()->removeInstantPopupByTag(cFamilyManager::kTagGeneral);
    EXPECT_FALSE(home()->touchRoom({150, 50}));
    EXPECT_TRUE(home()->touchRoom({30, 40}));
    // One frame as long as the mark's delay of 0.3 s sends the request.
    engine::Director::getInstance()->mainLoop(0.3f);
    std::vector<char> body(4);
    const int16_t xy[2] = {30, 40};
    std::memcpy(body.data(), xy, 4);
    EXPECT_EQ(sent(6147), std::vector<std::vector<char>>{body});
    // Sending closed the gate. No answer comes here, so it stays closed.
    EXPECT_FALSE(home()->room()->canRequestMove());
}

TEST_F(FamilyHomeSceneTest, ACharacterPlacedWithoutTheScaleOptionsHasTheFullSize) {
    const struct {
        std::vector<Group> scales;
        // With the height option at 400 the character stands at y = 200. Options (1, 39) and (1,
        // 40) are the bottom and top percent: 140 with a missing top gives (140 + 100) / 2 = 120
        // percent, and 100 with 60 gives 80.
        float expected;  // at half the height option
    } cases[] = {{{}, 1.0f}, {{{1, 39, 0}, {1, 40, 0}}, 1.0f}, {{{1, 39, 140}}, 1.2f}, {{{1, 39, 100}, {1, 40, 60}}, 0.8f}};
    loadCharacterItems();
    enterLobby();
    joinFamily(0);
    for (const auto& c : cases) {
        std::vector<Group> groups = {{1, 13, 2}, {1, 35, 80}, {1, 42, 400}};
        groups.insert(groups.end(), c.scales.begin(), c.scales.end());
        // The options are set before the home is entered, and the home is left at the end of each
        // round, so that every case starts from a new room.
        setGroups(groups);
        enterOwnHome();
        stFAM_HOME_PLAYER_INFO other{2000, 11, 0, 10, 200, 2};
        home()->enterFamilyPlayer(&other, true);
        cFamilyPlayer* placed = home()->getFamilyPlayerByUserUID(2000);
        ASSERT_NE(placed, nullptr);
        EXPECT_FLOAT_EQ(placed->scale(), c.expected) << c.scales.size();
        leave();
    }
}

TEST_F(FamilyHomeSceneTest, CharactersTakeTheFirstFreeIndexUpToTheRoomsMostAndTheOwnSavesItsPlace) {
    // Option (1, 13) limits the room to two characters; (1, 39), (1, 40) and (1, 42) set the scale
    // by height.
    setGroups({{1, 13, 2}, {1, 35, 80}, {1, 39, 100}, {1, 40, 60}, {1, 42, 400}});
    loadCharacterItems();
    dir.write("spr/pop_imoticon.zqspr",
              file({multi("family_imoticon_bg", {scene("<scene>resize"), layer("<_layer>imoticon", 10)}),
                    multi("family_imoticon_0_4", {scene("<scene>face")})}));
    enterLobby();
    joinFamily(0);
    enterOwnHome();
    // Server time is in seconds and chat times are in milliseconds, so the entry time is converted
    // before the two are compared.
    const int64_t enteredMs = g->getServerTime() * 1000;
    home()->setRoomHeight(480);

    stFAM_HOME_PLAYER_INFO me{kMe, 11, 0, 120, 100, 1};
    stFAM_HOME_PLAYER_INFO other{2000, 11, 0, 10, 200, 2};
    stFAM_HOME_PLAYER_INFO third{3000, 11, 0, 10, 20, 3};
    stFAM_HOME_PLAYER_INFO badSprite{4000, 12, 0, 10, 20, 3};
    // Item 12 names a sprite that cannot be used, so no character is made. It must take up no
    // index either, or the two valid characters below would not both fit.
    home()->enterFamilyPlayer(&badSprite, true);
    EXPECT_EQ(charactersInRoom(home()), 0u);
    home()->enterFamilyPlayer(&me, true);
    home()->enterFamilyPlayer(&other, true);
    home()->enterFamilyPlayer(&third, true);  // the room holds two
    EXPECT_EQ(charactersInRoom(home()), 2u);
    // enterFamilyPlayer writes the index it gave back into the caller's record: the first free
    // one, counted from 1.
    EXPECT_EQ(me.slotIndex, 1);
    EXPECT_EQ(other.slotIndex, 2);
    EXPECT_EQ(home()->getFamilyPlayerByUserUID(3000), nullptr);
    cFamilyPlayer* mine = home()->getFamilyPlayerByPlayerIndex(1);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(mine->characterSprite(), nullptr);
    EXPECT_STREQ(mine->characterSprite()->getFileName(), "spr/hero.zqspr");
    // The room height of 480 less the y of 100, with no furniture nearby.
    EXPECT_EQ(mine->zOrder(), 380);
    EXPECT_TRUE(mine->isMyself());
    EXPECT_TRUE(nickNameShown(mine));
    // At y = 200 of 400 the scale is half way between 100 and 60 percent.
    EXPECT_FLOAT_EQ(home()->getFamilyPlayerByUserUID(2000)->scale(), 0.8f);
    // The own character's place becomes the saved start position for the next entry. The other
    // character, placed afterwards at (10, 200), must not overwrite it.
    EXPECT_EQ(g->getOption()->getFamilyHomePlayerPosX(), 120);
    EXPECT_EQ(g->getOption()->getFamilyHomePlayerPosY(), 100);

    // Chat lines over their senders: only those later than the entry, one balloon each.
    family->enterPlayerAtHome(other);
    stFAMILY_CHAT_LIST_DATA line;
    line.senderUID = 2000;
    // A line with exactly the entry time counts as old. One millisecond later it is shown.
    line.chatTimeMs = enteredMs;
    line.strText = "old";
    home()->showFamilyHomePlayerChatBalloon(&line);
    cFamilyPlayer* theirs = home()->getFamilyPlayerByUserUID(2000);
    EXPECT_EQ(balloonOf(theirs), nullptr);
    line.chatTimeMs += 1;
    line.strText = "hello";
    home()->showFamilyHomePlayerChatBalloon(&line);
    EXPECT_EQ(balloonText(theirs), "hello");
    line.cChatKind = FAM_CHAT_EMOTICON;
    // The value selects the picture: 4 gives family_imoticon_0_4. The emoticon replaces the text
    // balloon, so the text reads empty afterwards.
    line.iValue = 4;
    home()->showFamilyHomePlayerChatBalloon(&line);
    EXPECT_EQ(balloonPicture(theirs), "family_imoticon_0_4");
    EXPECT_EQ(balloonText(theirs), "");
    line.cChatKind = FAM_CHAT_DICE;
    home()->showFamilyHomePlayerChatBalloon(&line);
    EXPECT_EQ(theirs->animation(), "Dice");

    // A leaving character keeps its place until its exit effect (1 s) has played.
    home()->exitFamilyPlayer(kMe);
    // Refused although the own character has been told to leave: while the exit effect plays, that
    // character still counts towards the two places.
    home()->enterFamilyPlayer(&third, true);
    EXPECT_EQ(home()->getFamilyPlayerByUserUID(3000), nullptr);
    // The frame of zero length starts the effect, and the next one then runs past its 1 s. Without
    // the first, the long step could be spent on starting it.
    engine::Director::getInstance()->mainLoop(0);
    engine::Director::getInstance()->mainLoop(1.05f);
    EXPECT_EQ(home()->getFamilyPlayerByUserUID(kMe), nullptr);
    home()->enterFamilyPlayer(&third, true);
    // Index 2 is still in use, so the newcomer gets the freed 1 instead of a number after the
    // last.
    EXPECT_EQ(third.slotIndex, 1);
}

TEST_F(FamilyHomeSceneTest, NameTagsShowTheMembersNickAndABalloonLastsItsSecondsUnderTheSprite) {
    setGroups({{1, 13, 5}, {1, 21, 3}, {1, 34, 1}, {1, 35, 80}});
    loadCharacterItems();
    enterLobby();
    joinFamily(0);
    // Makes uid 2000 a member with a nick, which the name tag looks up. Uid 3000 is left out on
    // purpose: its tag exists, but its text stays empty.
    family->addMember(member(2000, FM_STATUS_MEMBER, 3, "Rosa"));
    enterOwnHome();
    stFAM_HOME_PLAYER_INFO other{2000, 11, 0, 40, 20, 1};
    stFAM_HOME_PLAYER_INFO stranger{3000, 11, 0, 80, 20, 1};
    home()->enterFamilyPlayer(&other, false);
    home()->enterFamilyPlayer(&stranger, false);
    cFamilyPlayer* theirs = home()->getFamilyPlayerByUserUID(2000);
    auto* tag = dynamic_cast<CCZqUILayer*>(theirs->getChildByTag(cFamilyPlayer::kTagNickName));
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->getControlAsCCZqFont("<text>nick_name")->getText().c_str(), std::string("Rosa"));
    EXPECT_FLOAT_EQ(tag->getPositionY(), 20);  // on the head top of the 40-point character centred on its place
    auto* strangers = dynamic_cast<CCZqUILayer*>(home()->getFamilyPlayerByUserUID(3000)->getChildByTag(cFamilyPlayer::kTagNickName));
    ASSERT_NE(strangers, nullptr);
    EXPECT_EQ(strangers->getControlAsCCZqFont("<text>nick_name")->getText().c_str(), std::string());  // not a member

    // One balloon at a time under the character sprite; it goes after option (1, 21) seconds.
    theirs->showChatBalloon("first");
    // The balloon hangs on the character sprite, not on the character itself, and its tag comes
    // from the character's index, which is 1 here.
    engine::Node* first = theirs->characterSprite()->getChildByTag(cFamilyPlayer::balloonTag(1));
    testsupport::HeldRef held(first);  // no replacement can take its address
    ASSERT_NE(first, nullptr);
    theirs->showChatBalloon("second");
    engine::Node* second = theirs->characterSprite()->getChildByTag(cFamilyPlayer::balloonTag(1));
    ASSERT_NE(second, nullptr);
    // A second line builds a new balloon instead of changing the text of the first. Its time
    // therefore starts afresh.
    EXPECT_NE(second, first);
    EXPECT_EQ(balloonText(theirs), "second");
    engine::Director* director = engine::Director::getInstance();
    director->mainLoop(0);
    // 2.9 s is still within the 3 s of option (1, 21); with the 0.2 s that follow, 3.1 s have
    // passed and the balloon is gone.
    director->mainLoop(2.9f);
    EXPECT_NE(balloonOf(theirs), nullptr);
    director->mainLoop(0.2f);
    EXPECT_EQ(balloonOf(theirs), nullptr);
}

TEST_F(FamilyHomeSceneTest, TheOwnWalkTakesItsJumpsAndReopensTheMoveGateAfterItsPause) {
    // Option (1, 35) is the length of a jump and (1, 36) its height. Options (1, 37) and (1, 38)
    // are the jump time and the pause, both in hundredths of a second: 40 is 0.4 s and 50 is 0.5
    // s.
    setGroups({{1, 13, 5}, {1, 35, 80}, {1, 36, 20}, {1, 37, 40}, {1, 38, 50}});
    loadCharacterItems();
    loadFloor(400);
    enterLobby();
    joinFamily(0);
    enterOwnHome();
    stFAM_HOME_PLAYER_INFO me{kMe, 11, 0, 0, 10, 1};
    home()->enterFamilyPlayer(&me, false);
    // The character in the room and the manager's record are filled separately, and movePlayerPos
    // takes the record, so the test needs both.
    family->enterPlayerAtHome(me);
    ASSERT_TRUE(home()->touchRoom({250, 10}));
    engine::Director* director = engine::Director::getInstance();
    director->mainLoop(0.3f);
    ASSERT_FALSE(home()->room()->canRequestMove());

    // The server's answer: 250 points at 80 a jump is 3 jumps of 0.4 s, 20 points high, then a
    // 0.5 s pause.
    home()->movePlayerPos(family->getPlayerInfoInHome(kMe), 250, 10);
    // The record holds the target as soon as the answer is handled, while the drawn character is
    // still on its way.
    EXPECT_EQ(family->getPlayerInfoInHome(kMe)->pos_X, 250);
    cFamilyPlayer* mine = home()->getFamilyPlayerByUserUID(kMe);
    EXPECT_FALSE(home()->touchRoom({50, 50}));  // still walking
    director->mainLoop(0);                       // the frame that starts the walk
    director->mainLoop(0.4f);
    EXPECT_NEAR(mine->position().x, 250 / 3.0f, 1);  // the first jump has landed
    EXPECT_NEAR(mine->position().y, 10, 0.1f);
    director->mainLoop(0.2f);
    // 0.6 s of the walk's 1.2 s have passed: x is half of 250, and y is the ground height of 10
    // plus the jump height of 20.
    EXPECT_NEAR(mine->position().x, 125, 1);  // half way, at the top of the second jump
    EXPECT_NEAR(mine->position().y, 30, 0.1f);
    EXPECT_TRUE(mine->isMoving());
    director->mainLoop(0.6f);
    EXPECT_EQ(mine->position(), engine::Vec2(250, 10));
    director->mainLoop(0.48f);
    // The walk is over, but only 0.48 s of the 0.5 s pause have gone, so the gate stays closed.
    // The next step brings it to 0.51 s, which opens the gate and ends the moving state together.
    EXPECT_FALSE(home()->room()->canRequestMove());
    director->mainLoop(0.03f);
    EXPECT_TRUE(home()->room()->canRequestMove());
    EXPECT_FALSE(mine->isMoving());

    // A short step is one jump of 0.4 s.
    home()->movePlayerPos(family->getPlayerInfoInHome(kMe), 290, 10);
    // The way is 290 - 250 = 40 points, less than one jump length of 80, and still takes a whole
    // jump: half way after 0.2 s it is at x = 270 and at full height.
    director->mainLoop(0);
    director->mainLoop(0.2f);
    EXPECT_NEAR(mine->position().x, 270, 1);
    EXPECT_NEAR(mine->position().y, 30, 0.1f);
    director->mainLoop(0.2f);
    EXPECT_EQ(mine->position(), engine::Vec2(290, 10));
}

TEST_F(FamilyHomeSceneTest, InTeleportModeTheCharacterFadesOutAndReappearsAtTheTargetByTheEffectsScripts) {
    // The -1 in option (1, 35), otherwise the jump length, selects the teleport. The pause of
    // option (1, 38) still applies after it.
    setGroups({{1, 13, 5}, {1, 35, -1}, {1, 37, 40}, {1, 38, 50}});
    loadCharacterItems();
    enterLobby();
    joinFamily(0);
    enterOwnHome();
    stFAM_HOME_PLAYER_INFO other{2000, 11, 0, 0, 10, 1};
    home()->enterFamilyPlayer(&other, false);
    family->enterPlayerAtHome(other);
    home()->movePlayerPos(family->getPlayerInfoInHome(2000), 300, 60);
    cFamilyPlayer* theirs = home()->getFamilyPlayerByUserUID(2000);
    EXPECT_TRUE(theirs->isMoving());
    EXPECT_EQ(theirs->effectName(), "player_move_out_eft");
    // The move-out effect lasts 1 s and hides the character 0.2 s before its end; the move-in
    // effect shows it 0.3 s in; then the 0.5 s pause.
    engine::Director* director = engine::Director::getInstance();
    director->mainLoop(0);
    // 0.75 s is just before the hiding point at 0.8 s. The next step, to 0.85 s, is just after it,
    // with the character still at its old place.
    director->mainLoop(0.75f);
    EXPECT_TRUE(theirs->characterSprite()->isVisible());
    director->mainLoop(0.1f);
    EXPECT_FALSE(theirs->characterSprite()->isVisible());
    EXPECT_EQ(theirs->position(), engine::Vec2(0, 10));
    director->mainLoop(0.2f);
    // The place changes while the sprite is hidden, when the move-out effect has ended at 1 s, so
    // the character is not seen to jump across the room.
    EXPECT_EQ(theirs->position(), engine::Vec2(300, 60));
    EXPECT_EQ(theirs->effectName(), "player_move_in_eft");
    EXPECT_FALSE(theirs->characterSprite()->isVisible());
    director->mainLoop(0.3f);
    EXPECT_TRUE(theirs->characterSprite()->isVisible());
    // Visible again but still moving: the pause has yet to run.
    EXPECT_TRUE(theirs->isMoving());
    director->mainLoop(0.5f);
    EXPECT_FALSE(theirs->isMoving());
}

TEST_F(FamilyHomeSceneTest, FurnitureSlotsTakeThePlacedFurnitureAndOpenWhatTheirTypeAsks) {
    // Only the first three integers are set; the rest of the record stays zero, so these slots
    // have no default scene and no collision.
    auto row = [](int32_t slot, int32_t type, int32_t sub) {
        _stFamilyFurnitureLayout raw{};
        std::memcpy(raw.raw, &slot, 4);
        std::memcpy(raw.raw + 4, &type, 4);
        std::memcpy(raw.raw + 8, &sub, 4);
        return raw;
    };
    writeRecords("Data/FamilyFurnitureLayout.dat",
                 std::vector<_stFamilyFurnitureLayout>{row(1, 1, 1), row(2, 0, 1), row(3, 2, 0)});
    // The layout has to be loaded before the home is entered, since the slots are made from it.
    // The three rows are a system slot, a decoration slot and a buff slot.
    ASSERT_TRUE(cDataFileManager::sharedClass()->LoadFamilyFurnitureLayout("Data/FamilyFurnitureLayout.dat"));
    loadChair();
    enterLobby();
    joinFamily(0);
    stFurniture chair{};
    chair.iFurnitureID = 3005;
    chair.iBuffEndTime = static_cast<int32_t>(g->getServerTime() + 90);
    chair.bInstallHome = 1;
    // The chair goes into the inventory as installed before the entry. Its id 3005 leads it to
    // slot 3.
    family->getFurnitureInvetoryList()[3005] = chair;
    enterOwnHome();
    auto* room = dynamic_cast<CCZqUILayerEx*>(home()->getHomeBackgroundUILayer());
    ASSERT_NE(room, nullptr);
    cFamilyFurniture* chairSlot = home()->getFamilyFurnitureByIndex(3);
    ASSERT_NE(chairSlot, nullptr);
    EXPECT_EQ(room->getChildByTag(1003), chairSlot);
    engine::Node* place = room->getControl("<layer>furniture_03");
    ASSERT_NE(place, nullptr);
    // The widget sits at the centre of its placeholder layer, so half the layer's size is added to
    // the layer's own position.
    EXPECT_EQ(chairSlot->getPosition(),
              place->getPosition() + engine::Vec2(place->getContentSize().width / 2, place->getContentSize().height / 2));
    EXPECT_EQ(chairSlot->furnitureId(), 3005);
    CCZqUILayer* look = chairSlot->slotLayer();
    ASSERT_NE(look, nullptr);
    ASSERT_NE(look->getControl("<btn>furniture"), nullptr);
    EXPECT_EQ(look->getControl("<btn>furniture")->getTag(), 3);  // the command reads the slot from it
    engine::Node* buff = look->getControl("<_scene>furniture_buff");
    ASSERT_NE(buff, nullptr);
    EXPECT_TRUE(buff->isVisible());
    EXPECT_FALSE(look->getControl("<_scene>furniture_select")->isVisible());
    // Slot 2 has a layout row but no furniture in the inventory, so its widget exists and holds id
    // 0.
    EXPECT_EQ(home()->getFamilyFurnitureByIndex(2)->furnitureId(), 0);
    // The placed furniture plays its start scene once on entry.
    auto* start = dynamic_cast<CCZqSprite*>(look->getControl("<_scene>furniture_start"));
    // Checked before any frame runs, because the start scene plays once and is hidden again when
    // it is over.
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isVisible());
    EXPECT_TRUE(start->aniIsPlaying());

    cPopUpManager* popups = cPopUpManager::sharedClass();
    home()->furnitureCommandProcess(2);  // decoration
    EXPECT_EQ(popups->getInstantPopupByTag(cFamilyManager::kTagFurnitureInfo), nullptr);
    // The slot number is read from the sender's tag, so a command without a sender has no slot and
    // must open nothing.
    home()->OnCommand(nullptr, const_cast<char*>("<btn>furniture"));  // no button: no slot
    EXPECT_EQ(popups->getInstantPopupByTag(cFamilyManager::kTagFurnitureInfo), nullptr);
    home()->furnitureCommandProcess(3);
    EXPECT_NE(popups->getInstantPopupByTag(cFamilyManager::kTagFurnitureInfo), nullptr);
    EXPECT_TRUE(chairSlot->selected());
    EXPECT_TRUE(look->getControl("<_scene>furniture_select")->isVisible());
    EXPECT_FALSE(buff->isVisible());  // hidden while selected
    // Taking the selection away brings the buff effect back, because the buff still has time left.
    chairSlot->selectedFurnitureEffect(false);
    EXPECT_TRUE(buff->isVisible());
    // Two clocks have to advance together: the server clock decides how long the buff lasts, and
    // the frame time drives the update and the start scene. After 89 of 90 seconds the buff still
    // shows.
    clock += 89;
    engine::Director::getInstance()->mainLoop(89.0f);
    EXPECT_TRUE(buff->isVisible());
    EXPECT_FALSE(start->isVisible());
    clock += 1;
    engine::Director::getInstance()->mainLoop(1.0f);
    EXPECT_FALSE(buff->isVisible());  // the buff has ended
    // Slot 1 is the system type: in the own home it opens popup 636, in the visited home below it
    // brings a notice instead.
    home()->furnitureCommandProcess(1);  // the my-family function in the own home
    EXPECT_NE(popups->getInstantPopupByTag(636), nullptr);
    popups->removeInstantPopupByTag(636);

    leave();
    visit(80);
    home()->furnitureCommandProcess(1);
    EXPECT_EQ(popups->getInstantPopupByTag(636), nullptr);
    EXPECT_EQ(bodyOf(box(cFamilyManager::kTagGeneral)), "v68_1087");
}

// The furniture update 8242 that the shop's purchase brings: an installed furniture shows in its
// slot at once, with the notice of who bought it; one kept in the store leaves the slot as it is.
TEST_F(FamilyHomeSceneTest, AFurnitureBoughtForTheHomeShowsInItsSlotAtOnce) {
    _stFamilyFurnitureLayout raw{};
    // Slot 3, type 2 (the buff type) and subtype 0; the chair 3005 belongs to this slot.
    const int32_t fields[] = {3, 2, 0};
    std::memcpy(raw.raw, fields, sizeof fields);
    writeRecords("Data/FamilyFurnitureLayout.dat", std::vector<_stFamilyFurnitureLayout>{raw});
    ASSERT_TRUE(cDataFileManager::sharedClass()->LoadFamilyFurnitureLayout("Data/FamilyFurnitureLayout.dat"));
    loadChair();
    // The first case keeps the chair in the store, so the slot stays empty and no notice comes.
    // The other two install it and differ in the buyer, which selects the notice.
    const struct {
        uint8_t installed;
        int64_t buyer;
        int shownId;
        const char* notice;
    } cases[] = {{0, kMe, 0, "<none>"}, {1, kMe, 3005, "v64_1389"}, {1, 2000, 3005, "v64_1114"}};
    for (const auto& c : cases) {
        enterLobby();
        joinFamily(0);
        enterOwnHome();
        cFamilyFurniture* slot = home()->getFamilyFurnitureByIndex(3);
        ASSERT_NE(slot, nullptr);
        // The precondition of each case: the slot is empty before the update, so whatever it shows
        // afterwards comes from the message.
        ASSERT_EQ(slot->furnitureId(), 0);
        cPopUpManager* popups = cPopUpManager::sharedClass();
        // The info popup is open when the update arrives, as after a purchase. An installed
        // furniture closes it; one kept in the store leaves it up.
        popups->instantPopupCurSceneAddChild(cFurnitureInfoPopup::node(), cFamilyManager::kTagFurnitureInfo, true);
        stFurniture chair{};
        chair.iFurnitureID = 3005;
        chair.bInstallHome = c.installed;
        std::vector<char> body;
        // The body holds the buyer's 64-bit id at 0, the furniture record at 8 and a 32-bit
        // integer at 37.
        put(body, 0, c.buyer);
        put(body, 8, chair);
        put(body, 37, int32_t{0});
        receive(netid::SC_FAMILY_FURNITURE_UPDATE, body);
        // The inventory takes the furniture in all three cases; the installed flag decides only
        // what the slot does.
        EXPECT_EQ(family->getInventoryFurniture(3005)->bInstallHome, c.installed);
        EXPECT_EQ(slot->furnitureId(), c.shownId) << int(c.installed);
        CCZqUILayer* look = slot->slotLayer();
        // An empty slot may have no look at all, so the pointer is tested before the button is
        // asked for.
        EXPECT_EQ(look && look->getControl("<btn>furniture"), c.shownId != 0);
        EXPECT_EQ(bodyOf(box(cFamilyManager::kTagGeneral)), c.notice);
        EXPECT_EQ(popups->getInstantPopupByTag(cFamilyManager::kTagFurnitureInfo) == nullptr, c.installed != 0);
        popups->removeInstantPopupByTag(cFamilyManager::kTagGeneral);
        popups->removeInstantPopupByTag(cFamilyManager::kTagFurnitureInfo);
        // The inventory outlasts the home. If the chair stayed in it, the next entry would fill
        // the slot and break the case's precondition.
        family->getFurnitureInvetoryList().clear();
        leave();
    }
}

TEST_F(FamilyHomeSceneTest, ACharacterOverlappingACollidingFurnitureDrawsByItsSideAndBorder) {
    // Slot 3 collides: left of it above y 100 adds 7, below adds -3; right of it above y 100
    // adds 11, below adds -13.
    _stFamilyFurnitureLayout raw{};
    const int32_t fields[] = {3, 2, 0};
    std::memcpy(raw.raw, fields, sizeof fields);
    std::snprintf(reinterpret_cast<char*>(raw.raw + 44), 64, "%s", "chair_look");
    // The eight integers from byte 108: order offset 0, collision flag 1, then border, upper and
    // lower value for the left side and the same three for the right.
    const int32_t collision[] = {0, 1, 100, 7, -3, 100, 11, -13};
    std::memcpy(raw.raw + 108, collision, sizeof collision);
    writeRecords("Data/FamilyFurnitureLayout.dat", std::vector<_stFamilyFurnitureLayout>{raw});
    ASSERT_TRUE(cDataFileManager::sharedClass()->LoadFamilyFurnitureLayout("Data/FamilyFurnitureLayout.dat"));
    // Both scale options are 100, so the character's size is the same at every height and cannot
    // change which cases overlap the chair.
    setGroups({{1, 13, 5}, {1, 35, 80}, {1, 39, 100}, {1, 40, 100}, {1, 42, 400}});
    loadCharacterItems();
    dir.write("spr/Family_furniture.zqspr", kFurnitureFile);
    enterLobby();
    joinFamily(0);
    enterOwnHome();
    home()->setRoomHeight(480);
    cFamilyFurniture* chair = home()->getFamilyFurnitureByIndex(3);
    ASSERT_NE(chair, nullptr);
    // The slot's place comes from the room file, so the cases give x as a distance from it and y
    // as an absolute height.
    const engine::Vec2 at = chair->getPosition();

    struct Case {
        float dx, y;
        int z;
    } cases[] = {
        {-5, 101, 7}, {-5, 100, -3}, {5, 101, 11}, {5, 100, -13},
    };
    // y = 101 is just above the border of 100, while y = 100 counts as below it. Left and above
    // gives 480 - 101 + 7 = 386; left and on the border gives 480 - 100 - 3 = 377.
    for (const Case& c : cases) {
        stFAM_HOME_PLAYER_INFO other{2000, 11, 0, static_cast<int16_t>(at.x + c.dx), static_cast<int16_t>(c.y), 1};
        // The same uid enters again in every round, and the lookup below must return the character
        // at its new place.
        home()->enterFamilyPlayer(&other, true);
        cFamilyPlayer* player = home()->getFamilyPlayerByUserUID(2000);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->zOrder(), 480 - static_cast<int>(c.y) + c.z) << c.dx << ", " << c.y;
    }
    // Far from the furniture: no offset.
    stFAM_HOME_PLAYER_INFO away{2000, 11, 0, static_cast<int16_t>(at.x + 200), 100, 1};
    home()->enterFamilyPlayer(&away, true);
    // 200 points to the side the character no longer overlaps the chair, so the plain 480 - 100
    // remains.
    EXPECT_EQ(home()->getFamilyPlayerByUserUID(2000)->zOrder(), 380);
}

TEST_F(FamilyHomeSceneTest, RoomTouchesThroughTheDispatcherHitCharactersFirstThenTheFloor) {
    setGroups({{1, 13, 5}, {1, 39, 100}, {1, 40, 100}});
    loadCharacterItems();
    loadFloor(200);
    enterLobby();
    joinFamily(0);
    enterOwnHome();
    stFAM_HOME_PLAYER_INFO me{kMe, 11, 0, 50, 50, 1};
    home()->enterFamilyPlayer(&me, false);
    family->enterPlayerAtHome(me);
    engine::Director* director = engine::Director::getInstance();
    engine::EventDispatcher* dispatcher = director->getEventDispatcher();
    const float height = director->getWinSize().height;
    // The dispatcher counts y from the top and the room from the bottom, so y is turned over here.
    // The two calls share touch id 1, which makes them one press and release.
    auto tap = [&](float x, float y) {
        dispatcher->touchBegan(1, x, height - y);
        dispatcher->touchEnded(1, x, height - y);
    };
    engine::Node* room = home()->getHomeBackgroundUILayer();
    ASSERT_NE(room, nullptr);
    clearSent();

    tap(50, 70);  // on the own character: it rolls the dice, no mark, no move
    EXPECT_EQ(home()->getFamilyPlayerByUserUID(kMe)->animation(), "Dice");
    // The character stands on the floor, so the same tap would also be a valid move. The missing
    // mark shows that the character took the touch and the floor did not see it.
    EXPECT_EQ(room->getChildByTag(cFamilyHomeBackground::kTagMoveMark), nullptr);
    tap(250, 50);  // off the floor: the refusal mark
    auto* mark = dynamic_cast<CCZqSprite*>(room->getChildByTag(cFamilyHomeBackground::kTagMoveMark));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getLocalZOrder(), cFamilyHomeBackground::kMoveMarkZOrder);
    tap(150, 120);  // on the floor: the move mark replaces it and asks for the move after 0.3 s
    // The mark is looked up again because the new one replaces the refusal mark, and the old
    // pointer must not be used any more.
    mark = dynamic_cast<CCZqSprite*>(room->getChildByTag(cFamilyHomeBackground::kTagMoveMark));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getPosition(), engine::Vec2(150, 120));
    // The delay runs with the frames: 0.2 s is too early, and the further 0.1 s completes the 0.3
    // s.
    director->mainLoop(0.2f);
    EXPECT_TRUE(sent(6147).empty());
    director->mainLoop(0.1f);
    std::vector<char> body(4);
    const int16_t xy[2] = {150, 120};
    std::memcpy(body.data(), xy, 4);
    EXPECT_EQ(sent(6147), std::vector<std::vector<char>>{body});
    for (int i = 0; i < 10; ++i) director->mainLoop(0.1f);
    EXPECT_EQ(room->getChildByTag(cFamilyHomeBackground::kTagMoveMark), nullptr);  // gone once played
}

class FamilyHomeDrawTest : public FamilyHomeSceneTest {
protected:
    void SetUp() override {
        FamilyHomeSceneTest::SetUp();
        // A skip in SetUp leaves out the test body and the rest of SetUp, but TearDown still runs,
        // so it is also reached with a surface that was not set up.
        if (!surface.setUp()) GTEST_SKIP() << "no drawing surface";
        loadCharacterItems();
    }
    void TearDown() override {
        // The surface goes before the base fixture, the reverse of the order in SetUp.
        surface.tearDown();
        FamilyHomeSceneTest::TearDown();
    }
    // Draws one frame and compares three points: the centre and two opposite ones 15 points away
    // in x and y. They lie within the 40-point character placed at (100, 100), so a tint that
    // covers only part of it fails. A frame that cannot be drawn counts as a mismatch.
    bool probe(engine::Scene* scene, uint8_t r, uint8_t g, uint8_t b) {
        engine::Image image;
        if (!surface.drawFrame(scene, &image)) return false;
        bool all = true;
        for (const engine::Vec2& p : {engine::Vec2(100, 100), engine::Vec2(115, 85), engine::Vec2(85, 115)}) {
            uint8_t rgba[4];
            testsupport::DrawingSurface::pixelAt(image, static_cast<int>(p.x), static_cast<int>(p.y), rgba);
            all = all && testsupport::isColor(rgba, r, g, b);
        }
        return all;
    }
    testsupport::DrawingSurface surface{200, 200, testsupport::DrawingSurface::Director::Bound};
};

TEST_F(FamilyHomeDrawTest, TheColourIndexTintsTheCharacterSpriteThroughItsColourTrack) {
    cFamilyPlayer* player = cFamilyPlayer::createFamilyPlayer(7, 11, 1, 1);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->characterSprite(), nullptr);
    EXPECT_EQ(player->getChildByTag(cFamilyPlayer::kTagSprite), static_cast<engine::Node*>(player->characterSprite()));
    engine::Scene* scene = engine::Scene::create();
    player->setPosition(engine::Vec2(100, 100));
    scene->addChild(player);
    // Created with colour index 1, the sprite shows the first tint of the table, (50, 122, 255),
    // without a call to changePlayerColor.
    EXPECT_TRUE(probe(scene, 50, 122, 255));
    player->changePlayerColor(4);
    EXPECT_TRUE(probe(scene, 255, 99, 209));
    player->changePlayerColor(9);  // outside the table: colour (0, 0, 0) with alpha 0
    // The index is kept as given even though the table has no such row; only the colour falls
    // back.
    EXPECT_EQ(player->colorIndex(), 9);
    EXPECT_TRUE(probe(scene, 0, 0, 0));
    // No item row, or an item whose sprite lies outside the sprite folder: no character.
    EXPECT_EQ(cFamilyPlayer::createFamilyPlayer(7, 99, 1, 1), nullptr);
    // Item 12 has a row, so this is the second case: the refused sprite name, not a missing item,
    // stops the creation.
    EXPECT_EQ(cFamilyPlayer::createFamilyPlayer(7, 12, 1, 1), nullptr);
}

}  // namespace
}  // namespace familytest
