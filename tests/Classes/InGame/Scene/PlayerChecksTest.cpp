// The pieces of a running match: the telegram each delayed piece operation posts, and the tour
// offered at the end of a walk onto the travel square.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RegionSceneGame.h"
#include "screens/InGame/Board/BoardTelegrams.h"
#include "screens/InGame/Board/PlayerTelegrams.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CMessenger.h"

namespace ingamescene {
namespace {

class PlayerChecks : public RegionSceneGame {
protected:
    // Only looks the piece up, so startMatch() and then seatPieces() must have run first.
    CObjectPlayer* piece(int slot) const { return CInGameData::sharedClass()->getObjectPlayer(slot); }
};

TEST_F(PlayerChecks, DelayedOperationsPostTheirOwnTelegram) {
    startMatch();
    seatPieces();
    CObjectPlayer* p = piece(1);
    ASSERT_NE(nullptr, p);
    CMessenger* messenger = CMessenger::sharedClass();
    // Pairs a telegram id with the call expected to post it. The std::function hides each
    // operation's own extra arguments, leaving the delay as the one input the loop supplies.
    struct Case {
        int id;
        std::function<void(int)> call;
    } cases[] = {
        {2, [&](int d) { p->PLAYER_MOVE(d, p, 4, 0, false, 0); }},
        {3, [&](int d) { p->PLAYER_GATE_MOVE(d, p, 4, 1); }},
        {4, [&](int d) { p->PLAYER_FORCEMOVE(d, p, 4, 0); }},
        {5, [&](int d) { p->PLAYER_ALARM(d, p, 2, 4000); }},
        {6, [&](int d) { p->PLAYER_DELETE_ALARM(d, p); }},
        {7, [&](int d) { p->PLAYER_ISLAND_ALARM(d, p, 2); }},
        {8, [&](int d) { p->PLAYER_ESCAPE_ISLAND_ALARM(d, p, true); }},
        {10, [&](int d) { p->PLAYER_DEACTIVE(d, p); }},
        {11, [&](int d) { p->PLAYER_ACTIVE(d, p); }},
        {12, [&](int d) { p->PLAYER_ADD_RIPOFF_PRICE_EFFECT(d, p); }},
        {13, [&](int d) { p->PLAYER_DEL_RIPOFF_PRICE_EFFECT(d, p); }},
        {14, [&](int d) { p->PLAYER_START_FLAG_BUFF_EFFECT(d, p); }},
        {15, [&](int d) { p->PLAYER_IDLE_FLAG_BUFF_EFFECT(d, p); }},
        {16, [&](int d) { p->PLAYER_END_FLAG_BUFF_EFFECT(d, p); }},
        {17, [&](int d) { p->PLAYER_ADD_MOVE_REVERSE_EFFECT(d, p); }},
        {18, [&](int d) { p->PLAYER_DEL_MOVE_REVERSE_EFFECT(d, p); }},
        {19, [&](int d) { p->PLAYER_ADD_MOVEX2_EFFECT(d, p); }},
        {20, [&](int d) { p->PLAYER_DEL_MOVEX2_EFFECT(d, p); }},
        {21, [&](int d) { p->PLAYER_ACTIVITY_IDLE(d, p); }},
        {22, [&](int d) { p->PLAYER_ACTIVITY_SUCCESS(d, p); }},
        {23, [&](int d) { p->PLAYER_ACTIVITY_FAIL(d, p); }},
        {24, [&](int d) { p->PLAYER_ACTIVITY_DICE(d, p); }},
        {25, [&](int d) { p->PLAYER_ACTIVITY_WIN(d, p); }},
        {26, [&](int d) { p->PLAYER_ACTIVITY_LOSE(d, p); }},
        {27, [&](int d) { p->PLAYER_REFRESH(d, p); }},
        {28, [&](int d) { p->PLAYER_EFFECT_SKILL_ITEM(d, p, 74, 3); }},
        {29, [&](int d) { p->PLAYER_FADE_ACTION(d, p); }},
        {30, [&](int d) { p->PLAYER_ADD_STUN_BUBBLE_EFFECT(d, p, 3); }},
        {31, [&](int d) { p->PLAYER_END_STUN_BUBBLE_EFFECT(d, p); }},
        {32, [&](int d) { p->PLAYER_LUCKY_ITEM_STUN_BUBBLE_UP_DOWN_ACTION(d, p, 3); }},
        {33, [&](int d) { p->PLAYER_ADVENTURE_LEVELUP_ALARM(d, p, 2, 1); }},
        {34, [&](int d) { p->PLAYER_ATTACK_ALARM(d, p, 1, 2); }},
        {35, [&](int d) { p->PLAYER_ALARM_MOVE_SPECIALRGN_CHOICE(d, p); }},
        {245, [&](int d) { p->PLAYER_BANKRUPT(d, p); }},
        {246, [&](int d) { p->PLAYER_BANKRUPT_END(d, p); }},
        {278, [&](int d) { p->PLAYER_ADD_JACKKNIFE_EX_EX_EFFECT(d, p); }},
        {279, [&](int d) { p->PLAYER_DEL_JACKKNIFE_EX_EX_EFFECT(d, p); }},
        {284, [&](int d) { p->PLAYER_EFFECT_LUCKY_ITEM_ONE_MOMENT_STOP_GET(d, p, 1, 2, false); }},
        {289, [&](int d) { p->PLAYER_EFFECT_LUCKY_ITEM_PASS_USER_PUSH(d, p, 5); }},
        {290, [&](int d) { p->PLAYER_EFFECT_LUCKY_ITEM_HOME_PARTY_INVITATION(d, p, 5); }},
        {291, [&](int d) { p->PLAYER_EFFECT_USER_COLLISION(d, p); }},
        {292, [&](int d) { p->PLAYER_EFFECT_USER_HOLD_EFFECT_ADD(d, p); }},
        {293, [&](int d) { p->PLAYER_EFFECT_USER_HOLD_EFFECT_DEL(d, p); }},
        {294, [&](int d) { p->PLAYER_EFFECT_USER_HOLD_EFFECT_ACTION(d, p); }},
        {295, [&](int d) { p->PLAYER_EFFECT_MINIGAME_IN(d, p); }},
        {296, [&](int d) { p->PLAYER_EFFECT_MINIGAME_OUT(d, p, 1); }},
        {301, [&](int d) { p->PLAYER_EMOTICON_PLAY(d, p, 74); }},
        {302, [&](int d) { p->PLAYER_MAIONETTE_EFFECT_START(d, p); }},
        {303, [&](int d) { p->PLAYER_MAIONETTE_EFFECT_MOVING(d, p); }},
        {304, [&](int d) { p->PLAYER_MAIONETTE_EFFECT_END(d, p); }},
        {305, [&](int d) { p->PLAYER_EFFECT_TOLL_ADD_MULTI(d, p, 150); }},
        {318, [&](int d) { p->PLAYER_EFFECT_LUCKY_ITEM_GAMBLERS_HIDDEN_TICKET(d, p, 2, 1); }},
        {1044, [&](int d) { p->PLAYER_MOTION_PLAY(d, p); }},
        {1045, [&](int d) { p->PLAYER_MOTION_STOP(d, p); }},
        {1050, [&](int d) { p->PLAYER_NOT_BE_DRAGGED(d, p); }},
    };
    for (const Case& c : cases) {
        // A telegram already waiting under this id could be found in place of the one the row
        // posts, so the id is cleared first.
        messenger->removeMessage(c.id, nullptr);
        // A non-zero delay makes the operation queue a telegram instead of acting at once. No
        // frame runs before the lookup, so the full 777 must still be left.
        c.call(777);
        // An operation posting under a wrong id leaves nothing with delay 777 here. The streamed
        // id names the failing row, and EXPECT lets the remaining rows run.
        EXPECT_EQ(777, messenger->GetMessageDelay(c.id)) << c.id;
        // Takes the telegram back so that it does not stay queued behind the later rows.
        messenger->removeMessage(c.id, nullptr);
    }
}

class TourArrival : public RegionSceneGame {
protected:
    // My piece walks from the start onto the travel square (16) with the given moving effect;
    // true when the tour is offered, the delay left then in *left.
    bool walkOntoTheTravelSquare(int movingSkill, int* left) {
        startMatch();
        seatPieces();
        cInGameHelper::sharedClass()->setNowTurnPNum(0);
        CObjectPlayer* mine = CInGameData::sharedClass()->getObjectPlayer(0);
        EXPECT_NE(nullptr, mine);
        // ASSERT_NE cannot be used in a function that returns bool, so the failure is recorded
        // above and the exit is written out.
        if (!mine) return false;
        // Set before the move is replayed, so that the effect is in place for the whole walk and
        // its landing.
        mine->setMovingSkillEff(static_cast<SKILL_TYPE>(movingSkill));
        // Sends the piece to square 16 and runs one frame. steps() then empties the received list,
        // so a 3112 found later was sent after this call.
        steps("send 4514 i32:2 i32:16 i32:0 u8:0 i32:-1 i32:0\nframe 1\n");
        // Until the walk is acknowledged, in frames of 16 ms.
        auto acknowledged = [this] {
            for (const gamepeer::PeerMessage& m : peer.Received())
                if (m.id == 3112) return true;
            return false;
        };
        // The check comes before each advance, so the loop stops right after the acknowledgement
        // and little of the tour's delay is used up. The limit is 400 * 16 = 6400 ms, while 16
        // jumps of 0.15 s need about 2400 ms.
        for (int i = 0; i < 400 && !acknowledged(); ++i) advance(16);
        // The loop also ends when its limit runs out, so this tells a finished walk from a
        // timeout.
        EXPECT_TRUE(acknowledged());
        EXPECT_EQ(16, mine->getCurBlockNum());
        // The delay is read with no further frame. It is written whether or not the telegram
        // exists, so *left means something only when the result is true.
        CMessenger* messenger = CMessenger::sharedClass();
        *left = messenger->GetMessageDelay(BOARD_TEL_POP_ARRIVE_TOUR_BLOCK);
        return messenger->isExistMessage(BOARD_TEL_POP_ARRIVE_TOUR_BLOCK);
    }
};

// My walk onto the travel square offers the tour half a second after it lands.
TEST_F(TourArrival, AWalkOntoTheTravelSquareOffersTheTourHalfASecondLater) {
    int left = 0;
    // ASSERT stops the test when no tour is offered, as the delay would then mean nothing.
    ASSERT_TRUE(walkOntoTheTravelSquare(SKILL_TYPE_MAX, &left));
    // The lower bound leaves room for frames that pass between the landing and the reading: three
    // of 16 ms leave 500 - 48 = 452, which passes, and a fourth leaves 436, which fails.
    EXPECT_GT(left, 450);
    EXPECT_LE(left, 500);
}

// A walk carried by the travel skill (moving effect 62) offers nothing.
TEST_F(TourArrival, TheTravelSkillsWalkOffersNoTour) {
    int left = 0;
    // A missing piece also returns false, but the helper has recorded a failure by then. Its
    // checks of the acknowledgement and of square 16 likewise keep an unfinished walk from passing
    // as one without an offer.
    EXPECT_FALSE(walkOntoTheTravelSquare(62, &left));
}

}  // namespace
}  // namespace ingamescene
