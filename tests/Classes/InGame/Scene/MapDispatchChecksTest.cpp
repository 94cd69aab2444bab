// Match messages as the match scene hands them to the map process: the per-turn marks of a
// turn change, the dice buttons of a throw invitation, the buff state, auto-play before and
// after the game over, the play reward and the play order.
#include <gtest/gtest.h>

#include <string>

#include "RegionSceneGame.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Framework/CMessenger.h"
#include "screens/InGame/MapProcess/cMapBase.h"

namespace ingamescene {
namespace {

using MapDispatchChecks = RegionSceneGame;

TEST_F(MapDispatchChecks, ATurnChangeClearsThePerTurnMarks) {
    startMatch();
    game()->setTurnCounter(5);
    g_pObjBoard->setPreventAutoPlayTurn(true);
    steps("send 4511 i32:0 i32:15 i32:900 i32:0\nframe 3\n");
    EXPECT_EQ(0, game()->getTurnCounter());
    EXPECT_FALSE(g_pObjBoard->getPreventAutoPlayTurn());
    EXPECT_EQ(cInGameHelper::sharedClass()->GetPNum_ByServPN(0), cInGameHelper::sharedClass()->getNowTurnPNum());
}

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
    g_pObjBoard->setPreventAutoPlayTurn(false);
    steps("send 4624 i32:2 u8:0\nframe 2\n");
    EXPECT_EQ(0, me->GetAutoPlay());
    EXPECT_FALSE(g_pObjBoard->getPreventAutoPlayTurn());
}

TEST_F(MapDispatchChecks, APlayRewardReachesTheResultAfterATenthOfASecond) {
    startMatch();
    steps("send 8022 i32:40\nframe 1\n");
    EXPECT_EQ(100, CMessenger::sharedClass()->GetMessageDelay(1024));
}

// The play order walks the seat list from the first player, wrapping after the fourth seat.
TEST_F(MapDispatchChecks, ThePlayOrderStartsAtTheFirstPlayersSeat) {
    startMatch();
    seatPieces();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    steps("send 4509 i32:1\nframe 2\n");
    const int orderOfServer[4] = {3, 0, 1, 2};
    for (int server = 0; server < 4; ++server) {
        CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(helper->GetPNum_ByServPN(server));
        ASSERT_NE(nullptr, piece);
        EXPECT_EQ(orderOfServer[server], piece->getTurnOrder()) << server;
        EXPECT_EQ(server == 1 ? 1 : 0, piece->getFirstPlayer()) << server;
    }
    EXPECT_EQ(helper->GetPNum_ByServPN(1), helper->getNowTurnPNum());
}

}  // namespace
}  // namespace ingamescene
