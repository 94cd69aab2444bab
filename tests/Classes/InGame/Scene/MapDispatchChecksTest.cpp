// Match messages as the match scene hands them to the map process: the per-turn marks of a
// turn change, the dice buttons of a throw invitation, the buff state, auto-play before and
// after the game over, the play reward, the play order, the square offers of two skills and the
// timing of chance-card outcomes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RegionSceneGame.h"
#include "screens/InGame/Board/BlockTelegrams.h"
#include "screens/InGame/Board/BoardTelegrams.h"
#include "screens/InGame/Board/PlayerTelegrams.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/MapProcess/cMapBase.h"

namespace ingamescene {
namespace {

using MapDispatchChecks = RegionSceneGame;

// Both marks are first set to values that differ from the expected ones, 5 and true, so the checks
// can pass only if the message resets them.
TEST_F(MapDispatchChecks, ATurnChangeClearsThePerTurnMarks) {
    startMatch();
    game()->setTurnCounter(5);
    g_pObjBoard->setPreventAutoPlayTurn(true);
    steps("send 4511 i32:0 i32:15 i32:900 i32:0\nframe 3\n");
    EXPECT_EQ(0, game()->getTurnCounter());
    EXPECT_FALSE(g_pObjBoard->getPreventAutoPlayTurn());
    // The message carries a server seat while the helper keeps a local player number. The two
    // differ (my seat 2 is player 0), so the comparison goes through GetPNum_ByServPN.
    EXPECT_EQ(cInGameHelper::sharedClass()->GetPNum_ByServPN(0), cInGameHelper::sharedClass()->getNowTurnPNum());
}

// The order of the two invitations matters. Seat 0 is another player and must leave mode 2 alone;
// seat 2 is mine and resets it to 0. Sent the other way round, the mode would already be 0 and the
// first check would prove nothing.
TEST_F(MapDispatchChecks, AThrowInvitationResetsTheDiceButtonsOnlyForMyPlayer) {
    startMatch();
    cMapBase* map = game()->getMapProcess();
    map->setDiceButtonMode(2);
    steps("send 4512 i32:0 u8:0 u8:0 @42\nframe 3\n");
    EXPECT_EQ(2, map->getDiceButtonMode());
    steps("send 4512 i32:2 u8:0 u8:0 @42\nframe 3\n");
    EXPECT_EQ(0, map->getDiceButtonMode());
}

TEST_F(MapDispatchChecks, TheBuffStateGoesToThePlayersRecord) {
    startMatch();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // After the seat, the three fields carry the distinct values 55, 4 and 1, so a mix-up between
    // value, count and flag would show.
    steps("send 20007 i32:3 i32:55 i16:4 u8:1\nframe 2\n");
    const cPlayer* player = helper->GetPlayerInfo(helper->GetPNum_ByServPN(3));
    EXPECT_EQ(55, player->GetBuffStateValue());
    EXPECT_EQ(4, player->GetBuffStateCount());
    EXPECT_EQ(1, player->GetBuffStateFlag());
}

TEST_F(MapDispatchChecks, AutoPlayChangesMyChoicesUntilTheMatchEnds) {
    startMatch();
    cPlayer* me = cInGameHelper::sharedClass()->GetPlayerInfo(0);
    ASSERT_NE(nullptr, g_pObjBoard->getUIHud(0));
    // Cleared first, so that the true expected below must come from the message.
    g_pObjBoard->setPreventAutoPlayTurn(false);
    steps("send 4624 i32:2 u8:0\nframe 2\n");
    EXPECT_TRUE(g_pObjBoard->getPreventAutoPlayTurn());
    engine::Node* choice = engine::Node::create();
    game()->addChild(choice, 0x4000 | 7, 0x4000 | 7);
    steps("send 4624 i32:2 u8:2\nframe 2\n");
    EXPECT_EQ(2, me->GetAutoPlay());
    EXPECT_EQ(nullptr, game()->getChildByTag(0x4000 | 7));
    // After the game over only the record follows.
    steps("send 4310 i64:1001 \"me\" @73 u8:2 u8:0 u8:1 @413 i64:900 @798 i64:2001 \"other\" @871 u8:0 u8:1 u8:2 "
          "@3192 i32:1 @3276\nexpect 3003 *\n");
    // The flag is cleared again and the message that set it earlier is repeated. This time the
    // record goes from 2 to 0 while the flag stays false, which shows the message arrived but no
    // longer acts on the board.
    g_pObjBoard->setPreventAutoPlayTurn(false);
    steps("send 4624 i32:2 u8:0\nframe 2\n");
    EXPECT_EQ(0, me->GetAutoPlay());
    EXPECT_FALSE(g_pObjBoard->getPreventAutoPlayTurn());
}

TEST_F(MapDispatchChecks, APlayRewardReachesTheResultAfterATenthOfASecond) {
    startMatch();
    steps("send 8022 i32:40\nframe 1\n");
    // The frames of a script pass no virtual time, so the whole 100 ms is still left when the
    // delay is read.
    EXPECT_EQ(100, CMessenger::sharedClass()->GetMessageDelay(1024));
}

// The play order walks the seat list from the first player, wrapping after the fourth seat.
TEST_F(MapDispatchChecks, ThePlayOrderStartsAtTheFirstPlayersSeat) {
    startMatch();
    seatPieces();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    steps("send 4509 i32:1\nframe 2\n");
    // Indexed by server seat: with seat 1 first, seat 1 has order 0, seat 2 has 1, seat 3 has 2,
    // and seat 0 wraps round to 3.
    const int orderOfServer[4] = {3, 0, 1, 2};
    for (int server = 0; server < 4; ++server) {
        CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(helper->GetPNum_ByServPN(server));
        ASSERT_NE(nullptr, piece);
        EXPECT_EQ(orderOfServer[server], piece->getTurnOrder()) << server;
        EXPECT_EQ(server == 1 ? 1 : 0, piece->getFirstPlayer()) << server;
    }
    EXPECT_EQ(helper->GetPNum_ByServPN(1), helper->getNowTurnPNum());
}

// Squares 5, 6 and 7 of my piece's side and square 20 of another side, owned as given (server
// seat, landmark); my piece stands on square 3.
class SquareChoices : public RegionSceneGame {
protected:
    // The owner is a server seat, not a player number, so 2 means me and 0 an enemy. Entry 0 of
    // the structures is set on each owned square; entry 4 is what makes it a landmark.
    void own(int square, int owner, bool landmark) {
        stSTRUCT_INFO info{};
        info.bOwnerFlag = 1;
        info.OwnerServPNum = owner;
        info.stStruct[0] = 1;
        if (landmark) info.stStruct[4] = 1;
        CInGameData::sharedClass()->getObjectBlock(square)->setOwnerStructInfo(info);
    }
    int state(int square) const { return CInGameData::sharedClass()->getObjectBlock(square)->getState(); }
    // The pieces must be seated before the move, since the move is made on the piece of player 0.
    void prepare() {
        startMatch();
        seatPieces();
        cInGameHelper::sharedClass()->setNowTurnPNum(0);
        CInGameData::sharedClass()->getObjectPlayer(0)->PLAYER_FORCEMOVE(0, nullptr, 3, 101);
    }
};

TEST_F(SquareChoices, AForcedLandmarkIsOfferedOnMyCitiesWithoutOne) {
    prepare();
    own(5, 2, false);
    own(6, 2, true);
    own(7, 0, false);
    steps("send 8150 i32:0 i32:2\nframe 2\n");
    // Square 5 is mine without a landmark and gets the offer, state 23. Square 6 already has its
    // landmark, 7 belongs to an enemy and 20 has not been given an owner, so they go to state 20,
    // which marks a square as not offered. In the last check the first 20 is that state and the
    // second the square.
    EXPECT_EQ(23, state(5));
    EXPECT_EQ(20, state(6));
    EXPECT_EQ(20, state(7));
    EXPECT_EQ(20, state(20));
}

TEST_F(SquareChoices, ARemoteTakeOverIsOfferedOnEnemyCitiesOfMySide) {
    prepare();
    own(5, 0, false);
    own(6, 0, true);
    own(7, 2, false);
    own(20, 0, false);
    steps("send 8177 i32:2\nframe 2\n");
    // Square 5 is an enemy city on my side and is offered as state 25. The landmark on 6 and my
    // own city 7 are refused, and so is square 20, which has the same owner and buildings as 5 but
    // lies on another side.
    EXPECT_EQ(25, state(5));
    EXPECT_EQ(20, state(6));
    EXPECT_EQ(20, state(7));
    EXPECT_EQ(20, state(20));
}

// Outcomes of chance cards between server seats 0 (winner) and 1 (loser) on square 5: each
// effect starts at its own time after the message.
TEST_F(MapDispatchChecks, ChanceCardOutcomesTimeTheirEffects) {
    startMatch();
    seatPieces();
    CMessenger* messenger = CMessenger::sharedClass();
    // The time is the delay in milliseconds left on the virtual clock right after the message.
    struct Tel {
        int id, at;
    };
    // The lists name the telegrams that are checked and do not rule out others. In the earthquake
    // case the icon and both player reactions wait 400, and the bounce follows a second later at
    // 1400.
    struct Case {
        const char* name;
        const char* body;
        std::vector<Tel> pending;
    } cases[] = {
        {"earthquake", "send 4701 i32:0 i32:1 i32:5 @120",
         {{BLOCK_TEL_EARTHQUAKE_BOUNCE, 1400}, {BLOCK_TEL_EFFECT_CHANCECARD_ICON, 400},
          {PLAYER_TEL_ACTIVITY_FAIL, 400}, {PLAYER_TEL_ACTIVITY_SUCCESS, 400}}},
        {"square A", "send 4705 i32:0 i32:1 i32:5 @120",
         {{BLOCK_TEL_ALARM, 2900}, {BLOCK_TEL_EFFECT_CHANCECARD_ICON, 400}, {PLAYER_TEL_ACTIVITY_FAIL, 400}}},
        {"square B", "send 4706 i32:0 i32:1 i32:5 @120",
         {{BLOCK_TEL_ALARM, 2900}, {BLOCK_TEL_EFFECT_CHANCECARD_ICON, 400}, {PLAYER_TEL_ACTIVITY_SUCCESS, 400}}},
        {"exchange", "send 4703 i32:0 i32:1 i32:5 @120 i32:9 @240",
         {{BOARD_TEL_CITY_DEED_PAPER_EFFECT, 600}, {BLOCK_TEL_UPDATE_STRUCT_COLOR, 400},
          {BLOCK_TEL_EFFECT_CHANCECARD_ICON, 400}, {BLOCK_TEL_EFFECT_TOLL_MULTI_STEAL_LOCK, 400}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share telegram ids such as the card icon, so one left by the previous case
        // could otherwise be read as this one's.
        messenger->clear();
        steps(std::string(c.body) + "\n");
        for (const Tel& t : c.pending) {
            EXPECT_EQ(t.at, messenger->GetMessageDelay(t.id)) << t.id;
        }
    }
}

}  // namespace
}  // namespace ingamescene
