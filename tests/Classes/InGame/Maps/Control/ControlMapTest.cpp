// The control map process on the production message road: each message is packed by the loopback
// peer's code and opened by the network client's reader before the map process sees its body;
// the requests are read back at the peer.
#include <cstring>

#include "ControlFixture.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/Popup/CChanceNoticePopUp.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Script/CScriptMgr.h"

namespace controltest {
namespace {

constexpr int kSelect = cControlBoard::LAYER_SELECT;

// Only the receiver and the state vary; the remaining fields, the last of them a single byte, are
// zero.
std::vector<char> turnState(int state) {
    Bytes b;
    b.i32(kMine).i32(state).i32(0).i32(0).u8(0);
    return b;
}

// Carries the thrower and the two dice, with the rest of the record zero. For 2 and 3 the total is
// 5.
std::vector<char> throwDiceDone(int server, int first, int second) {
    Bytes b;
    b.i32(server).i32(first).i32(second).i32(0).i32(0).zeros(32);
    return b;
}

using ControlMap = Control;

// The delay depends on the number of seated players: 3800 ms for four and 2800 ms for two. Under
// the script layer nothing is queued at all.
TEST_F(ControlMap, DollsComeUpAfterThePlayOrderEffectByPlayerCount) {
    struct Case {
        int players;
        bool scriptLayer;
        int delayMs;  // -1: no dolls
    } cases[] = {{4, false, 3800}, {2, false, 2800}, {4, true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        // Slot 0 keeps its player. A user id of 0 makes a seat empty, so with two players slot 1
        // gets 501 and slots 2 and 3 get 0.
        for (int slot = 1; slot < 4; ++slot)
            helper->GetPlayerInfo(slot)->GetUserInfo()->userUID = slot < c.players ? 500 + slot : 0;
        if (c.scriptLayer) raiseScriptLayer();
        // State 3 goes first to show that it queues nothing; state 4 is the one that starts the
        // delay.
        receive(netid::SC_TURN_STATE, turnState(3));
        EXPECT_FALSE(pending(cControlBoard::TEL_CONTROL_POSSIOBLE_EFFECT)) << "only the play-order effect's end counts";
        receive(netid::SC_TURN_STATE, turnState(4));
        if (c.delayMs < 0) {
            EXPECT_FALSE(pending(cControlBoard::TEL_CONTROL_POSSIOBLE_EFFECT));
            // Takes the script layer away again, so that it does not outlast its case.
            g_pScriptSystem = nullptr;
            continue;
        }
        EXPECT_EQ(CMessenger::sharedClass()->GetMessageDelay(cControlBoard::TEL_CONTROL_POSSIOBLE_EFFECT), c.delayMs);
        // Checks both sides of the delay: for 3800 ms there is no doll at 3700 ms and there is one
        // at 3900 ms.
        runFor(c.delayMs - 100);
        EXPECT_EQ(dollOf(kCentre), nullptr);
        runFor(200);
        EXPECT_NE(dollOf(kCentre), nullptr);
        EXPECT_NE(dollOf(kSecondCentre), nullptr);
        EXPECT_EQ(dollOf(kPieceSquares[0]), nullptr) << "an ordinary square never gets a doll";
        // The next case expects no doll before its delay has passed, so this case's dolls must go.
        controlBoard->removeChildByTag(squares[kCentre]->dollTag());
        controlBoard->removeChildByTag(squares[kSecondCentre]->dollTag());
    }
}

// The ask raises the doll on the square where the chooser's piece stands. The turn change clears
// the chooser at once, but the doll is laid down only between 1.7 and 1.9 s later.
TEST_F(ControlMap, FunctionAskRaisesTheDollUnderTheChooserAndTheTurnChangeLaysItDownLater) {
    controlBoard->BOARD_CONTROL_POSSIOBLE_EFFECT(0, nullptr);
    runFor(400);  // the start animation has handed over to the idle doll
    // Keeps the pointer, so that the last check can tell an untouched doll from a new one in the
    // same idle pose.
    engine::Node* idleDoll = dollOf(kSecondCentre);
    ASSERT_NE(idleDoll, nullptr);
    controlPieces[1]->setCurBlockNum(kCentre);
    receive(netid::SC_ASK_CONTROL_FUNCTION_CHOICE, ints({kRival, 0, 1, 0, 0, 0}));
    EXPECT_EQ(squares[kCentre]->getBudooState(), cControlBlock::kPoseReady);
    EXPECT_EQ(scenePopup(cControlMap::kChoiceLayer, cControlMap::kTagFunctionChoice), nullptr)
        << "the popup opens only on the chooser's client";
    receive(netid::SC_TURN_CHANGED, ints({kMine, 20, 1000, 0}));
    EXPECT_EQ(process->getChoosingPNum(), -1);
    runFor(1700);
    EXPECT_EQ(squares[kCentre]->getBudooState(), cControlBlock::kPoseReady);
    runFor(200);
    EXPECT_EQ(squares[kCentre]->getBudooState(), cControlBlock::kPoseIdle);
    EXPECT_EQ(dollOf(kSecondCentre), idleDoll) << "a doll already idle is left alone";
}

// Side 3 gives scene names ending in 04. The forced-move pose puts a known doll on the square
// first, so its removal can be seen when the stand-up has no scene to play.
TEST_F(ControlMap, AStandUpWithoutItsArtStillRemovesTheOldDoll) {
    // The fixture's dolls of side 3 (the fourth) have no "standup_04".
    squares[kSecondCentre]->setSide(3);
    controlPieces[1]->setCurBlockNum(kSecondCentre);
    controlBoard->BOARD_CONTROL_UPDATE_BUDOO_EFFECT(0, nullptr, 1, cControlBlock::kPoseForceMove);
    auto* posed = dynamic_cast<CCZqSprite*>(dollOf(kSecondCentre));
    ASSERT_NE(posed, nullptr);
    EXPECT_STREQ(posed->getMultiSceneName(posed->aniGetDrawingNo()), "forcemove_04");
    receive(netid::SC_ASK_CONTROL_FUNCTION_CHOICE, ints({kRival, 0, 1, 0, 0, 0}));
    EXPECT_EQ(dollOf(kSecondCentre), nullptr) << "the forced-move doll is gone and none takes its place";
    // The pose is kept apart from the doll: it moves on to ready although no doll stands there.
    EXPECT_EQ(squares[kSecondCentre]->getBudooState(), cControlBlock::kPoseReady);
    // With its art the stand-up replaces the old doll with "ready0%d".
    controlPieces[1]->setCurBlockNum(kCentre);
    // Again an old doll is put up first, now on a centre whose stand-up art exists.
    controlBoard->BOARD_CONTROL_UPDATE_BUDOO_EFFECT(0, nullptr, 1, cControlBlock::kPoseForceMove);
    receive(netid::SC_ASK_CONTROL_FUNCTION_CHOICE, ints({kRival, 0, 1, 0, 0, 0}));
    auto* ready = dynamic_cast<CCZqSprite*>(dollOf(kCentre));
    ASSERT_NE(ready, nullptr);
    EXPECT_STREQ(ready->getMultiSceneName(ready->aniGetDrawingNo()), "ready01");
}

// The second button answers with the chooser's server number and the choice 2.
TEST_F(ControlMap, FunctionChoiceOpensForTheChooserAndItsButtonsAnswer) {
    controlPieces[0]->setCurBlockNum(kCentre);
    receive(netid::SC_ASK_CONTROL_FUNCTION_CHOICE, ints({kMine, 0, 1, 0, 0, 0}));
    auto* popup = dynamic_cast<CCZqPopupEx*>(scenePopup(cControlMap::kChoiceLayer, cControlMap::kTagFunctionChoice));
    ASSERT_NE(popup, nullptr);
    CCZqMenuItemSprite* build = popup->getControlAsCCZqMenuItemSprite("<btn>btn2");
    ASSERT_NE(build, nullptr);
    build->activate();
    EXPECT_EQ(sent(netid::CS_CONTROL_FUNCTION_CHOICE), ints({kMine, 2}));
}

// Under the tutorial the choice goes to the script as a button number: 1 becomes 114, 2 becomes
// 112, and 0 reports nothing. No request reaches the peer in any of the three cases.
TEST_F(ControlMap, FunctionChoiceUnderTheTutorialReportsScriptButtonsInstead) {
    raiseScriptLayer();
    CScriptMgr::sharedClass()->SetUseInGameScript(true);
    struct Case {
        int choice;
        int button;  // -1: nothing reported
    } cases[] = {{1, 114}, {2, 112}, {0, -1}};
    for (const Case& c : cases) {
        // Clears the last click to -1, so that the choice 0 cannot pass or fail on the number left
        // by the case before.
        script.setButtonClick(-1, false);
        process->SEND_NET_FUNCTION_CHOICE(0, nullptr, c.choice, kMine);
        EXPECT_EQ(script.getButtonClick(true), c.button) << c.choice;
    }
    EXPECT_TRUE(nothingSent(netid::CS_CONTROL_FUNCTION_CHOICE));
}

// No message has made the centres active here. The ask greys all 32 squares, opens no chooser
// popup and sends the chooser's own square with a last field of 0.
TEST_F(ControlMap, PositionChangeWithCentresInactiveAnswersAtOnceWithOwnSquare) {
    receive(netid::SC_ASK_POS_CHANGE_SELECT, ints({kMine, 2}));
    EXPECT_TRUE(squaresInState(cControlBlock::kStatePositionChange).empty());
    EXPECT_EQ(squaresInState(cControlBlock::kStatePositionGrey).size(), 32u);
    EXPECT_EQ(sent(netid::CS_POS_CHANGE_SELECT), ints({kMine, kPieceSquares[0], 0}));
    EXPECT_EQ(scenePopup(kSelect, cControlBoard::kSelectChooser), nullptr);
}

TEST_F(ControlMap, PositionChangeWithCentresActiveMarksThePiecesInRange) {
    receive(netid::SC_GAME_INFO_CONTROLMAP, ints({1}));
    ASSERT_TRUE(process->getIsControlCenterActive());
    receive(netid::SC_ASK_POS_CHANGE_SELECT, ints({kMine, 2}));
    EXPECT_EQ(squaresInState(cControlBlock::kStatePositionChange), (std::vector<int>{9, 10, 11}))
        << "pieces on 10 (the chooser), 11 and 9 are within two squares; 20 is not";
    EXPECT_NE(scenePopup(kSelect, cControlBoard::kSelectChooser), nullptr);
    EXPECT_EQ(scenePopup(kSelect, cControlBoard::kSelectWatcher), nullptr);
    // The same ask for the rival opens the watcher's popup instead. With active centres neither
    // ask is answered by itself; the answer waits for a tap or a cancel.
    receive(netid::SC_ASK_POS_CHANGE_SELECT, ints({kRival, 2}));
    EXPECT_NE(scenePopup(kSelect, cControlBoard::kSelectWatcher), nullptr);
    EXPECT_TRUE(nothingSent(netid::CS_POS_CHANGE_SELECT));
}

// The rival's ask comes first, so that the check for nothing sent runs before this client has
// answered anything. The same tap on square 11 then gives an answer once the chooser is this
// client's player.
TEST_F(ControlMap, TapOnASelectableSquareAnswersOnlyForTheControllingClient) {
    receive(netid::SC_GAME_INFO_CONTROLMAP, ints({1}));
    receive(netid::SC_ASK_POS_CHANGE_SELECT, ints({kRival, 2}));
    squares[11]->clickBlock();
    EXPECT_TRUE(nothingSent(netid::CS_POS_CHANGE_SELECT)) << "the chooser is another client's player";

    receive(netid::SC_ASK_POS_CHANGE_SELECT, ints({kMine, 2}));
    squares[11]->clickBlock();
    EXPECT_EQ(sent(netid::CS_POS_CHANGE_SELECT), ints({kMine, 11, 0}));
    EXPECT_EQ(squaresInState(1).size(), 32u) << "every square is back to normal after the answer";
}

// Square 11 is in range and would answer outside the tutorial, but here its tap is ignored.
TEST_F(ControlMap, UnderTheTutorialOnlySquare24AnswersAPositionChange) {
    CScriptMgr::sharedClass()->SetUseInGameScript(true);
    receive(netid::SC_GAME_INFO_CONTROLMAP, ints({1}));
    receive(netid::SC_ASK_POS_CHANGE_SELECT, ints({kMine, 2}));
    squares[11]->clickBlock();
    EXPECT_TRUE(nothingSent(netid::CS_POS_CHANGE_SELECT));
    // No piece stands on this square, so the ask does not make it selectable and its state is set
    // by hand.
    squares[kSecondCentre]->changeState(cControlBlock::kStatePositionChange);
    squares[kSecondCentre]->clickBlock();
    EXPECT_EQ(sent(netid::CS_POS_CHANGE_SELECT), ints({kMine, kSecondCentre, 0}));
}

// A cancel is sent as square 0 with a last field of 1, while a picked square is sent with 0 there.
// It also lays the chooser's doll down and resets all 32 squares.
TEST_F(ControlMap, SelectionCancelSendsTheCancelAndLaysTheDollsDown) {
    receive(netid::SC_GAME_INFO_CONTROLMAP, ints({1}));
    controlPieces[0]->setCurBlockNum(kCentre);
    // The doll is raised first, otherwise the idle pose checked at the end would prove nothing.
    controlBoard->BOARD_CONTROL_UPDATE_BUDOO_EFFECT(0, nullptr, 0, cControlBlock::kPoseReady);
    receive(netid::SC_ASK_POS_CHANGE_SELECT, ints({kMine, 2}));
    auto* popup = dynamic_cast<CCZqPopupEx*>(scenePopup(kSelect, cControlBoard::kSelectChooser));
    ASSERT_NE(popup, nullptr);
    CCZqMenuItemSprite* close = popup->getControlAsCCZqMenuItemSprite("<btn>closeBtn");
    ASSERT_NE(close, nullptr);
    close->activate();
    EXPECT_EQ(sent(netid::CS_POS_CHANGE_SELECT), ints({kMine, 0, 1}));
    EXPECT_EQ(squares[kCentre]->getBudooState(), cControlBlock::kPoseIdle);
    EXPECT_EQ(squaresInState(1).size(), 32u);
}

// The choice needs the right card, the chooser's ownership and a square that is no control centre.
// The wrong card is sent first, to show that neither the squares nor the chooser mark change.
TEST_F(ControlMap, PassMoneyX2MakesOnlyTheChoosersOwnSquaresSelectable) {
    // The centre is given to the chooser as well, so its exclusion below cannot come from a
    // missing owner.
    for (int square : {3, kCentre}) {
        // The record is read, changed and written back, so the fields not named here keep their
        // values.
        stSTRUCT_INFO info = squares[square]->getStructInfo();
        info.bOwnerFlag = 1;
        info.OwnerServPNum = kMine;
        squares[square]->setStructInfo(info);
    }
    receive(netid::SC_ASK_MYLAND_PASSMONEYX2_CHOICE, ints({kMine, 33}));
    EXPECT_TRUE(squaresInState(cControlBlock::kStatePassMoneyX2).empty()) << "another card changes nothing";
    EXPECT_TRUE(squaresInState(CObjectBoard::kStateNotBuildable).empty());
    EXPECT_EQ(process->getChoosingPNum(), -1);
    receive(netid::SC_ASK_MYLAND_PASSMONEYX2_CHOICE, ints({kMine, control::kCardPassMoneyX2}));
    EXPECT_EQ(process->getChoosingPNum(), 0);
    EXPECT_EQ(squaresInState(cControlBlock::kStatePassMoneyX2), std::vector<int>{3}) << "a control centre stays dimmed";
    // One of the 32 squares is selectable, which leaves 31 dimmed.
    EXPECT_EQ(squaresInState(CObjectBoard::kStateNotBuildable).size(), 31u);
    ASSERT_NE(controlBoard->getChildWithZorderTag(CObjectBoard::LAYER_DECISION, cControlBoard::kNoticePassMoneyX2), nullptr);
    squares[3]->clickBlock();
    // The answer is the chooser, the picked square and 1; a cancel sends 0 in both of the last two
    // fields.
    EXPECT_EQ(sent(netid::CS_MYLAND_PASSMONEYX2_CHOICE_DONE), ints({kMine, 3, 1}));
}

// Both conditions must hold: the buyer is this client's player and the dice button is in control
// mode. The second and third cases break one of them each.
TEST_F(ControlMap, OddEvenPurchaseClosesThePurchasePopupOnlyForOwnSeatInControlDiceMode) {
    struct Case {
        int buyer;
        int mode;
        bool closed;
    } cases[] = {{kMine, cControlMap::kDiceModeControl, true},
                 {kRival, cControlMap::kDiceModeControl, false},
                 {kMine, cControlMap::kDiceModeRandBuild, false}};
    for (const Case& c : cases) {
        // Buyer and mode are joined into one number, to tell the cases apart in a failure message.
        SCOPED_TRACE(c.buyer * 10 + c.mode);
        // A case that leaves the popup open would otherwise hand its node to the next one.
        stageNode->removeChildWithZorderTag(CObjectBoard::LAYER_DECISION, 48);
        // A plain node on the purchase popup's layer and tag is enough, because the test only asks
        // whether something is still there.
        engine::Node* purchase = engine::Node::create();
        stageNode->addChildWithZorderTag(purchase, CObjectBoard::LAYER_DECISION, 48);
        process->setDiceButtonMode(c.mode);
        Bytes body;
        body.i32(1).i32(c.buyer).u8(0).u8(0).u8(0);
        receive(netid::CSC_BUY_INGAME_ODDEVEN_ITEM, body);
        EXPECT_EQ(scenePopup(CObjectBoard::LAYER_DECISION, 48) == nullptr, c.closed);
    }
}

// The square field is -1 although a player is listed. Neither the piece's effect nor the stick
// mark may appear.
TEST_F(ControlMap, ForcedMoveWithoutATargetChangesNothing) {
    receive(netid::SC_ATTACK_THROW_DICE, ints({kMine, -1, kMine, -1, -1, -1, 0}));
    // No target: a shown result puts no stick mark.
    controlBoard->showForceMoveArrivalMark(3, 1);
    EXPECT_EQ(controlBoard->getChildByTag(cControlBoard::tagSTICK_MARK), nullptr);
    EXPECT_EQ(controlPieces[0]->getChildByTag(CControlPlayer::kTagForceMoveEffect), nullptr);
}

// The board has 32 squares, so 30 + 5 = 35 wraps to square 3. The test follows one throw in time:
// the stick mark at 0.7 s, the done report at 1.5 s, the numbers gone after 2 s. It ends with the
// effect's removal.
TEST_F(ControlMap, ControlDiceFromSquare30LandsOnSquare3AndReportsTheEndOfItsNumbers) {
    receive(netid::SC_ATTACK_THROW_DICE, ints({kMine, 30, kMine, kRival, -1, -1, 0}));
    EXPECT_EQ(process->getDiceButtonMode(), cControlMap::kDiceModeControl);
    EXPECT_NE(controlPieces[1]->getChildByTag(CControlPlayer::kTagForceMoveEffect), nullptr);
    auto* numbers = dynamic_cast<CCZqUILayerEx*>(controlBoard->getChildByTag(cControlBoard::tagARRIVAL_NUMBERS));
    ASSERT_NE(numbers, nullptr);
    // The layers for the totals 2 to 12, counted from square 30. Total 2 reaches the start square,
    // whose layer is number 32 and not 0; total 3 gives 33 - 32 = 1, and total 12 gives 10.
    const int layers[] = {32, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int total = 2; total <= 12; ++total) {
        engine::Node* layer = numbers->getControl(("<layer>num_" + std::to_string(layers[total - 2])).c_str());
        ASSERT_NE(layer, nullptr);
        // The number's node is tagged with the dice total, not with the square it lies on.
        EXPECT_NE(layer->getChildByTag(total), nullptr) << "total " << total;
    }
    // The later times are measured from here, because the frames run in between move the clock by
    // varying amounts.
    const int64_t thrown = nowMs;
    receive(netid::SC_ATTACK_THROW_DICE_DONE, throwDiceDone(kMine, 2, 3));
    engine::Node* target = numbers->getControl("<layer>num_3");
    ASSERT_NE(target, nullptr);
    // The throw must leave just the total 5 on this layer.
    ASSERT_EQ(target->getChildrenCount(), 1u);
    EXPECT_NE(target->getChildByTag(5), nullptr) << "the target layer shows the total";
    runFor(600);
    EXPECT_EQ(controlBoard->getChildByTag(cControlBoard::tagSTICK_MARK), nullptr);
    runFor(200);
    EXPECT_NE(controlBoard->getChildByTag(cControlBoard::tagSTICK_MARK), nullptr) << "the stick mark 0.7 s later";
    // The dice done step 1 s after the dice stop, then the end number's 0.5 s.
    ASSERT_GT(whenSent(netid::CS_ATTACK_THROW_DICE_DONE_EFFECT, 1500), 0);
    EXPECT_NEAR(static_cast<double>(nowMs - thrown), 1500, 40);
    EXPECT_EQ(sent(netid::CS_ATTACK_THROW_DICE_DONE_EFFECT), ints({kMine}));
    EXPECT_NE(controlBoard->getChildByTag(cControlBoard::tagARRIVAL_NUMBERS), nullptr);
    // Runs only what is left up to 2050 ms after the throw. If the report came at 1500 ms, that is
    // 550 ms.
    runFor(thrown + 2050 - nowMs);
    EXPECT_EQ(controlBoard->getChildByTag(cControlBoard::tagARRIVAL_NUMBERS), nullptr) << "the numbers go after 2 s";
    // Removing the effect also ends the forced move's target, so the call after it puts no mark,
    // just as without a target.
    receive(netid::SC_REMOVE_FORCE_MOVE_EFFECT, ints({kRival, 1}));
    EXPECT_EQ(controlPieces[1]->getChildByTag(CControlPlayer::kTagForceMoveEffect), nullptr);
    EXPECT_EQ(controlBoard->getChildByTag(cControlBoard::tagSTICK_MARK), nullptr);
    controlBoard->showForceMoveArrivalMark(3, 1);
    EXPECT_EQ(controlBoard->getChildByTag(cControlBoard::tagSTICK_MARK), nullptr) << "no stick mark any more";
}

// The whole record is 4356 bytes, and even all zeros it is accepted. Dolls then stand on the two
// centres, not on the ordinary square 3.
TEST_F(ControlMap, MatchStateRefreshPutsFreshDollsOnlyFromAWholeRecord) {
    Bytes shortBody;
    shortBody.zeros(4355);
    receive(netid::SC_GAME_INFO, shortBody);
    EXPECT_EQ(dollOf(kCentre), nullptr) << "a record one byte short is not read";
    Bytes whole;
    whole.zeros(4356);
    receive(netid::SC_GAME_INFO, whole);
    EXPECT_NE(dollOf(kCentre), nullptr);
    EXPECT_NE(dollOf(kSecondCentre), nullptr);
    EXPECT_EQ(dollOf(3), nullptr);
}

TEST_F(ControlMap, CentresBecomingPossibleTurnEveryDollAndTellThePlayers) {
    controlBoard->BOARD_CONTROL_POSSIOBLE_EFFECT(0, nullptr);
    // Lets the start animation finish, so that the change scene found below comes from the
    // message.
    runFor(400);
    receive(netid::SC_CONTROL_POSSIBLE, ints({0, 7}));
    EXPECT_TRUE(process->getIsControlCenterActive());
    for (int centre : {kCentre, kSecondCentre}) {
        auto* doll = dynamic_cast<CCZqSprite*>(dollOf(centre));
        ASSERT_NE(doll, nullptr);
        EXPECT_STREQ(doll->getMultiSceneName(doll->aniGetDrawingNo()), "change_01") << centre;
    }
    // The map information can switch the centres off again with the flag 0.
    receive(netid::SC_GAME_INFO_CONTROLMAP, ints({0}));
    EXPECT_FALSE(process->getIsControlCenterActive());
}

// The two cases that show nothing run first, because an open notice would stay and spoil their
// checks. One has the wrong player, the other the wrong notice kind.
TEST_F(ControlMap, PassMoneyX2WithoutEnoughCitiesNoticesOnlyTheControllingClient) {
    receive(netid::SC_GAME_NOTIFY, ints({kRival, control::kNotifyPassMoneyX2NotEnoughCity, 0}));
    EXPECT_EQ(scenePopup(CObjectBoard::LAYER_DECISION, CChanceNoticePopUp::kKind), nullptr);
    receive(netid::SC_GAME_NOTIFY, ints({kMine, 25, 0}));
    EXPECT_EQ(scenePopup(CObjectBoard::LAYER_DECISION, CChanceNoticePopUp::kKind), nullptr) << "another notice kind";
    receive(netid::SC_GAME_NOTIFY, ints({kMine, control::kNotifyPassMoneyX2NotEnoughCity, 0}));
    EXPECT_NE(scenePopup(CObjectBoard::LAYER_DECISION, CChanceNoticePopUp::kKind), nullptr);
}

// A popup asked for while a serialized telegram is queued is held back, and it opens when the
// queue has drained. With nothing queued the same call opens it directly.
TEST_F(ControlMap, ADecisionPopupWaitsForTheSerializedTelegramsToDrain) {
    CMessenger* messenger = CMessenger::sharedClass();
    defaulTel* step = defaulTel::alloc(0);
    ASSERT_NE(step, nullptr);
    // This telegram is here only to keep the queue from being empty.
    CMessenger::setCommTel(step, 0, nullptr, stageNode, 999);
    messenger->sendSerializableMessage(step);
    controlBoard->BOARD_POP_CHANCECARD_NOTICE(0, nullptr, "pop_bdX2_cc");
    EXPECT_EQ(scenePopup(CObjectBoard::LAYER_DECISION, CChanceNoticePopUp::kKind), nullptr);
    messenger->dispatchSerializableMessage();
    EXPECT_NE(scenePopup(CObjectBoard::LAYER_DECISION, CChanceNoticePopUp::kKind), nullptr);

    // Without this removal the last check would find the first notice and prove nothing.
    stageNode->removeChildWithZorderTag(CObjectBoard::LAYER_DECISION, CChanceNoticePopUp::kKind);
    controlBoard->BOARD_POP_CHANCECARD_NOTICE(0, nullptr, "pop_bdX2_cc");
    EXPECT_NE(scenePopup(CObjectBoard::LAYER_DECISION, CChanceNoticePopUp::kKind), nullptr) << "an empty queue opens at once";
}

}  // namespace
}  // namespace controltest
