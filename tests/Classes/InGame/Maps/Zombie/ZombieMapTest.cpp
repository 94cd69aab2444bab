// The zombie map process on the loopback peer: the king's creation after the entrance delay, the
// late handlers, the dash and move flags, the attack turn and result, the dice queue, the game
// information, infections, the end countdown, the dice-button mode and the requests, which only
// a device with a player in the turn sends.
#include "ZombieFixture.h"

namespace zombietest {
namespace {

using namespace zombie;

TEST_F(Zombie, TheKingAppearsAfterTheEntranceDelayOfThePresentPlayers) {
    const struct {
        int present;
        int64_t delayMs;
    } cases[] = {{1, 4000}, {2, 4000}, {3, 4300}, {4, 4800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.present);
        for (int slot = 1; slot < 4; ++slot)
            helper->GetPlayerInfo(slot)->GetUserInfo()->userUID = slot < c.present ? 500 + slot : 0;
        zombieBoard->setTurnStarted(false);
        // The king before is told by a mark, not by its address: it is freed when the new one
        // is made, which may take its address (and held alive it would still take its telegrams).
        CZombieEnemy* before = theKing();
        int beforeMark = 0;
        if (before) before->setUserData(&beforeMark);
        const bool hadKing = before != nullptr;
        const auto sameKing = [&] {
            CZombieEnemy* now = theKing();
            return hadKing ? now && now->getUserData() == &beforeMark : !now;
        };
        const int64_t start = nowMs;
        receive(netid::SC_ZOMBI_KING_CREATE, king(5, 1000, 800).i32(0).i32(9));
        EXPECT_TRUE(zombieBoard->getTurnStarted());  // set at once
        EXPECT_EQ(CMessenger::sharedClass()->GetMessageDelay(TEL_RECV_KING_CREATE), c.delayMs);
        at(start + c.delayMs);
        EXPECT_TRUE(sameKing());
        at(start + c.delayMs + 1);  // due telegrams go out on the first tick after their time
        ASSERT_FALSE(sameKing());
        ASSERT_NE(theKing(), nullptr);
        EXPECT_EQ(theKing()->getParent(), zombieBoard);
        EXPECT_EQ(theKing()->getRefreshBlock(), 9);
        EXPECT_EQ(theKing()->getHp(), 800);
        EXPECT_EQ(theKing()->getMaxHp(), 1000);
        EXPECT_EQ(theKing()->getSprFile(), CZombieEnemy::kDefaultFile);
    }
}

// A script layer without the in-game script (its match is over, or an out-game guide is up):
// the king's delivered telegram makes the king instead of posting itself again every tick.
TEST_F(Zombie, UnderAScriptLayerWithoutTheMatchScriptTheKingIsMadeWhenItsTelegramFallsDue) {
    raiseScriptLayer();
    receive(netid::SC_ZOMBI_KING_CREATE, king(5, 1000, 800).i32(0).i32(9));
    runFor(4820);
    ASSERT_NE(theKing(), nullptr);
    EXPECT_EQ(theKing()->getRefreshBlock(), 9);
    runFor(100);
    EXPECT_FALSE(CMessenger::sharedClass()->isExistMessage(TEL_RECV_KING_CREATE));
}

TEST_F(Zombie, AKingOffTheBoardIsNotMade) {
    receive(netid::SC_ZOMBI_KING_CREATE, king(32, 1000, 800).i32(0).i32(3));
    at(nowMs + 5000);
    EXPECT_EQ(theKing(), nullptr);
}

TEST_F(Zombie, TheGameInformationMakesALivingKingOnItsSquareAndShowsThePieces) {
    layOutBoard();
    if (HasFatalFailure()) return;
    addBonusArt();  // the HP gauge's art, where the king's maximum HP shows
    for (CZombiePlayer* piece : zombiePieces) EXPECT_TRUE(piece->isVisible());
    zombieBoard->setAllPlayerVisible(false);
    receiveGameInfo(0, 500, 0);
    EXPECT_EQ(theKing(), nullptr);  // a dead king is not made
    for (CZombiePlayer* piece : zombiePieces) EXPECT_TRUE(piece->isVisible());
    EXPECT_EQ(zombieBoard->getKingHp(), 0);
    EXPECT_EQ(numberText(gaugeOf(zombieBoard, kBoardGaugeZ), "<_imgNum>max_hp"), "500");
    EXPECT_EQ(panelTurnText(zombieBoard), "<none>");  // no countdown: the ordinary panel

    // Server 1 (slot 2) is a zombie.
    Bytes living = king(7, 500, 300);
    living.u8(0).u8(1).u8(0).u8(0).i32(4);
    receive(netid::SC_GAME_INFO_ZOMBI_MAP, living);
    ASSERT_NE(theKing(), nullptr);
    EXPECT_TRUE(theKing()->isVisible());
    EXPECT_EQ(theKing()->getCurBlock(), 7);
    EXPECT_EQ(theKing()->getPosition(), CInGameData::sharedClass()->getObjectBlock(7)->getBlockPositionByPlayer());
    EXPECT_EQ(zombieBoard->getKingHp(), 300);
    EXPECT_EQ(panelTurnText(zombieBoard), "4");  // the countdown (a text without its format)
    EXPECT_TRUE(zombiePieces[2]->isZombie());
    EXPECT_FALSE(zombiePieces[0]->isZombie());

    // A second game information keeps the one king.
    CZombieEnemy* first = theKing();
    receive(netid::SC_GAME_INFO_ZOMBI_MAP, living);
    EXPECT_EQ(theKing(), first);
}

TEST_F(Zombie, DashAndMoveMessagesKeepTheKingsFlagsAndRefreshSquare) {
    receiveGameInfo(4, 500, 300);
    ASSERT_NE(theKing(), nullptr);
    receive(netid::SC_DASH_BEGIN_TARGET, ints({2, 4, 10, 1}));
    EXPECT_TRUE(theKing()->getDashReady());
    EXPECT_EQ(theKing()->getDashKind(), 2);
    EXPECT_TRUE(theKing()->getReverse());
    receive(netid::SC_ZOMBI_KING_MOVE, ints({4, 6, EZMT_NONE_MOVE, 0}));
    EXPECT_EQ(theKing()->getRefreshBlock(), 6);
    EXPECT_TRUE(theKing()->getDashReady());  // a run keeps the announced dash
    receive(netid::SC_ZOMBI_KING_MOVE, ints({6, 14, EZMT_DASH_MOVE, 1}));
    EXPECT_EQ(theKing()->getRefreshBlock(), 14);
    EXPECT_FALSE(theKing()->getDashReady());
    receive(netid::SC_INVISIBLE_PROCESS_END, {});
    EXPECT_EQ(theKing()->getCurBlock(), 14);
}

TEST_F(Zombie, LateHandlersWaitForTheirTelegramWhileAScriptLayerIsUp) {
    receiveGameInfo(4, 500, 300);
    raiseScriptLayer();
    receive(netid::SC_DASH_BEGIN_TARGET, ints({1, 4, 8, 0}));
    EXPECT_TRUE(pending(TEL_RECV_DASH_BEGIN_TARGET));
    EXPECT_FALSE(theKing()->getDashReady());
    receive(netid::SC_ZOMBI_KING_GRADE_UP, ints({2}));
    EXPECT_TRUE(pending(TEL_RECV_KING_GRADE_UP));
    receive(netid::SC_TRANS_USER, ints({kRival, EUTT_HUMAN_TO_ZOMBI}));
    EXPECT_TRUE(pending(TEL_RECV_TRANS_USER));
    EXPECT_FALSE(zombiePieces[1]->isZombie());
}

TEST_F(Zombie, TheAttackTurnAndTheQueueMessagesFillTheBoardsQueues) {
    receive(netid::SC_ZOMBIKING_ATTACK_DICE, ints({kMine, 7, 0, 0}));
    EXPECT_EQ(std::vector<int>(zombieBoard->getServerQueue(), zombieBoard->getServerQueue() + 3),
              (std::vector<int>{7, 0, 0}));
    EXPECT_EQ(std::vector<int>(zombieBoard->getLocalQueue(), zombieBoard->getLocalQueue() + 3),
              (std::vector<int>{7, 0, 0}));
    const struct {
        int change;
        std::vector<int> local;
    } cases[] = {{0, {7, 0, 0}}, {EDCS_ZOMBIKING_REMOVE, {7, 0, 0}}, {EDCS_RECONNECT, {7, 7, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        receive(netid::SC_DICE_QUEUE_INFO, ints({7, 7, 3, c.change}));
        EXPECT_EQ(std::vector<int>(zombieBoard->getServerQueue(), zombieBoard->getServerQueue() + 3),
                  (std::vector<int>{7, 7, 3}));
        EXPECT_EQ(std::vector<int>(zombieBoard->getLocalQueue(), zombieBoard->getLocalQueue() + 3), c.local);
    }
    // A server number outside the seats and a short body change nothing.
    receive(netid::SC_ZOMBIKING_ATTACK_DICE, ints({9, 1, 1, 1}));
    receive(netid::SC_ZOMBIKING_ATTACK_DICE, ints({kMine, 2}));
    EXPECT_EQ(zombieBoard->getServerQueue()[0], 7);
}

TEST_F(AttackBonus, TheAttackResultIsKeptForTheAttackSequence) {
    receiveGameInfo(4, 500, 300);
    addBonusArt();  // the bonus number's digits
    own(10, kRival, 0, {});  // 10 for the rival
    own(11, kMine, 1, {});   // 3 for this device's player
    receive(netid::SC_ZOMBIKING_ATTACK_DICE, ints({kRival, 7, 0, 0}));
    Bytes attack;
    attack.i32(kRival).i32(120).i32(180).i32(3).i32(4).i32(0).i32(0).i32(4).i32(1).i32(25);
    attack.raw(skill(0, 0).get().data(), 32);
    receive(netid::SC_ZOMBIKING_ATTACK, attack);
    EXPECT_EQ(zombieBoard->getZombieKingAttackGrade(), 4);
    EXPECT_EQ(zombieBoard->getAttackDamage(), 120);
    EXPECT_TRUE(zombieBoard->getDashCancel());
    EXPECT_EQ(theKing()->getPendingHp(), 180);
    // The sequence's bonus: the critical 25 and the attacker's squares.
    EXPECT_EQ(powerPlantShown(9000), "35");
}

TEST_F(Zombie, AnInfectionIsAcknowledgedOnlyByTheInfectedPlayersDevice) {
    receive(netid::SC_TRANS_USER, ints({kMine, EUTT_HUMAN_TO_ZOMBI}));
    EXPECT_FALSE(zombiePieces[0]->isZombie());  // 100 ms later
    EXPECT_EQ(whenSent(netid::CS_TRANS_USER_EFFECT, 500), 102);
    EXPECT_TRUE(zombiePieces[0]->isZombie());
    EXPECT_EQ(readI32(sent(netid::CS_TRANS_USER_EFFECT), 0), kMine);
    // A rival's infection and a cure send nothing.
    receive(netid::SC_TRANS_USER, ints({kRival, EUTT_HUMAN_TO_ZOMBI}));
    receive(netid::SC_TRANS_USER, ints({kMine, 0}));
    runFor(300);
    EXPECT_TRUE(zombiePieces[1]->isZombie());
    EXPECT_FALSE(zombiePieces[0]->isZombie());
    EXPECT_EQ(count(netid::CS_TRANS_USER_EFFECT), 1);
}

TEST_F(Zombie, AnOddEvenPurchaseClosesItsOfferOnlyInTheAttackTurnAndTheGameEndClosesTheElevator) {
    const auto offer = [&] {
        engine::Node* node = engine::Node::create();
        stageNode->addChild(node, 0x4000 | 48, 0x4000 | 48);
        return node;
    };
    Bytes bought;
    bought.i32(0).i32(kMine).u8(0).u8(0).u8(0);
    engine::Node* kept = offer();
    receive(netid::CSC_BUY_INGAME_ODDEVEN_ITEM, bought);
    EXPECT_EQ(kept->getParent(), stageNode);
    process->setDiceButtonMode(kDiceModeZombieAttack);
    receive(netid::CSC_BUY_INGAME_ODDEVEN_ITEM, bought);
    EXPECT_EQ(stageNode->getChildByTag(0x4000 | 48), nullptr);
    // The play state of the controlled player does the same.
    offer();
    Bytes state;
    state.i32(0).i32(kMine);
    for (int i = 0; i < 89; ++i) state.u8(0);
    receive(netid::SC_UPDATE_PLAYSTATE, state);
    EXPECT_EQ(stageNode->getChildByTag(0x4000 | 48), nullptr);
    // 4714 removes the elevator game.
    stageNode->addChild(engine::Node::create(), 0x100000, 0x100000);
    Bytes end;
    for (int i = 0; i < 52; ++i) end.u8(0);
    receive(netid::SC_BETTING_UNREAD_A, end);
    EXPECT_EQ(stageNode->getChildByTag(0x100000), nullptr);
}

// Every joined piece dies at the game end and each acknowledges (its pieces here have no die art).
TEST_F(Zombie, TheGameEndIsAcknowledgedOncePerJoinedPiece) {
    layOutBoard();
    if (HasFatalFailure()) return;
    zombiePieces[1]->setZombie(true);
    receive(netid::SC_ALL_ZOMBI_END_GAME_TURN, ints({0, EENT_GAMEEND}));
    EXPECT_EQ(whenSent(netid::CS_ZOMBI_GAME_OVER_EFFECT, 2500), 2006);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(netid::CS_ZOMBI_GAME_OVER_EFFECT), 4);
    // The panel changes after the queued remaining-turn notice ("Zombie_Win", 0.8 s).
    receive(netid::SC_ALL_ZOMBI_END_GAME_TURN, ints({3, EENT_NORMAL}));
    EXPECT_EQ(panelTurnText(zombieBoard), "0");
    runFor(820);
    EXPECT_EQ(panelTurnText(zombieBoard), "3");
    // A clear brings the ordinary panel back and keeps the count it carries: a later count is
    // no first one and leaves that panel in place.
    receive(netid::SC_ALL_ZOMBI_END_GAME_TURN, ints({2, EENT_CLEAR}));
    CCZqPopupX* ordinary = zombieBoard->getGameInfoPanel();
    ASSERT_NE(ordinary, nullptr);
    EXPECT_EQ(panelTurnText(zombieBoard), "<none>");
    receive(netid::SC_ALL_ZOMBI_END_GAME_TURN, ints({1, EENT_NORMAL}));
    runFor(820);
    EXPECT_EQ(zombieBoard->getGameInfoPanel(), ordinary);
    EXPECT_EQ(panelTurnText(zombieBoard), "<none>");
}

TEST_F(Zombie, TheTurnStateSetsTheDiceButtonMode) {
    const struct {
        int state, mode;
    } cases[] = {{45, 5}, {68, 2}, {69, 2}, {46, 0}, {3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        Bytes body;
        body.i32(kRival).i32(c.state).i32(10).u8(1).i32(0);
        receive(netid::SC_TURN_STATE, body);
        EXPECT_EQ(process->getDiceButtonMode(), c.mode);
    }
}

TEST_F(Zombie, RequestsCarryTheControlledPlayerAndNeedAPlayerInTheTurn) {
    process->SEND_NET_ATTACK_DONE_THROW(0, process, 74, 2);
    std::vector<char> throwBody = sent(netid::CS_ZOMBIKING_ATTACK);
    ASSERT_EQ(throwBody.size(), 12u);
    EXPECT_EQ(readI32(throwBody, 0), kMine);
    float power = 0;
    std::memcpy(&power, throwBody.data() + 4, 4);
    EXPECT_EQ(power, 0.74f);
    EXPECT_EQ(readI32(throwBody, 8), 2);
    const struct {
        void (cZombieMap::*send)(int, CStateMachine*);
        int id;
    } acks[] = {{&cZombieMap::SEND_NET_ATTACK_DONE_THROW_DONE, netid::CS_ZOMBIKING_ATTACK_EFFECT},
                {&cZombieMap::SEND_NET_ZOMBIKING_GRADE_UP_EFFECT, netid::CS_ZOMBIKING_GRADE_UP_EFFECT},
                {&cZombieMap::SEND_NET_ZOMBIKING_DASH_EFFECT, netid::CS_ZOMBIKING_DASH_EFFECT},
                {&cZombieMap::SEND_NET_ZOMBIKING_MOVE_EFFECT, netid::CS_ZOMBIKING_MOVE_EFFECT},
                {&cZombieMap::SEND_NET_TRANS_USER_EFFECT, netid::CS_TRANS_USER_EFFECT},
                {&cZombieMap::SEND_NET_GAME_OVER_EFFECT, netid::CS_ZOMBI_GAME_OVER_EFFECT}};
    for (const auto& a : acks) {
        SCOPED_TRACE(a.id);
        (process->*a.send)(300, process);
        EXPECT_EQ(whenSent(a.id, 600), 306);
        EXPECT_EQ(sent(a.id), ints({kMine}));
    }
    noTurn();
    process->SEND_NET_ATTACK_DONE_THROW(0, process, 50, 0);
    for (const auto& a : acks) (process->*a.send)(0, process);
    EXPECT_TRUE(flushed());
    EXPECT_EQ(count(netid::CS_ZOMBIKING_ATTACK), 1);
    for (const auto& a : acks) EXPECT_EQ(count(a.id), 1);
}

TEST_F(Zombie, AGradeUpWithoutHeldPopupsIsAcknowledgedAfterItsNotice) {
    receive(netid::SC_ZOMBI_KING_GRADE_UP, ints({2}));
    // Without a king: only the grade-up notice ("buff_message_6", 0.5 s).
    EXPECT_NEAR(static_cast<double>(whenSent(netid::CS_ZOMBIKING_GRADE_UP_EFFECT, 1000)), 500.0, 70.0);
    EXPECT_EQ(sent(netid::CS_ZOMBIKING_GRADE_UP_EFFECT), ints({kMine}));
}

}  // namespace
}  // namespace zombietest
