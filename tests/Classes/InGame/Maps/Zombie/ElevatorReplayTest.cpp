// Zombie matches on the whole road: the loopback peer starts a zombie match and sends its messages
// through the network client to the match scene, which made the zombie map process and board.
// An elevator round: 4712 and 4713, the player's floor tap goes out as request 3215 and the
// elevator rides to the server's floor. A zombie turn: the king of the game information, the
// attack turn whose roll button sends the attack 6062, its result acknowledged with 6063, and the
// king's run acknowledged with 6066.
#include <cstdlib>

#include "Classes/InGame/Maps/VariantReplay.h"
#include "screens/InGame/Maps/Zombie/CZombieEnemy.h"
#include "screens/InGame/Maps/Zombie/CZombiePlayer.h"
#include "screens/InGame/Maps/Zombie/cElevatorZombie.h"
#include "screens/InGame/Maps/Zombie/cZombieBoard.h"
#include "screens/InGame/Maps/Zombie/cZombieMap.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqSpriteACT.h"
#include "ui/CCZqUILayerEx.h"

namespace ingamescene {
namespace {

class ZombieReplay : public VariantReplay {
protected:
    void SetUp() override {
        SceneGame::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/zombie"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/bonus"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));
        ZqFileUtils::ClearSearchPath();
        installRegions(7);
    }
    cElevatorZombie* elevator() const {
        CSceneGame* scene = game();
        return scene ? dynamic_cast<cElevatorZombie*>(scene->getChildByFrontBitTag(0x100000)) : nullptr;
    }
};

TEST_F(ZombieReplay, TheServersRoundReachesTheElevatorAndThePlayersFloorGoesOut) {
    // A start floor other than 4, the floor the replay's player picks.
    long seed = 1;
    for (;; ++seed) {
        srand48(seed);
        if (lrand48() % 5 + 1 != 4) break;
    }
    ASSERT_TRUE(startMatch("game_start_zombie.replay")) << logs.text();
    ASSERT_NE(dynamic_cast<cZombieMap*>(game()->getMapProcess()), nullptr);
    srand48(seed);
    ASSERT_TRUE(deliver("zombie_elevator_start.replay", [&] { return elevator() != nullptr; }));
    cElevatorZombie* round = elevator();
    EXPECT_FALSE(round->getUserGame()->isVisible());  // this client plays
    EXPECT_NE(round->getCurrentFloor(), 4);
    // The start record's history row (3, 0, 5, 6, 1, 2): the third icon is floor 5.
    ASSERT_NE(round->getHistoryIcon(2), nullptr);
    EXPECT_STREQ(round->getHistoryIcon(2)->getSceneName(round->getHistoryIcon(2)->aniGetDrawingNo()), "HistoryIcon_5");
    CCZqUILayerEx* ready = round->elevatorScene(cElevatorZombie::kTagReady);
    ASSERT_NE(ready, nullptr);
    auto* four = dynamic_cast<CCZqMenuItemSprite*>(ready->getControl("<btn>Btn_4"));
    ASSERT_NE(four, nullptr);
    ASSERT_TRUE(four->isEnabled());
    four->activate();
    gamepeer::ReplayResult ride = replay("zombie_elevator_ride.replay");
    ASSERT_TRUE(ride.ok) << ride.line << " " << ride.message;
    ASSERT_TRUE(frameUntil([&] { return elevator() && elevator()->getCurrentFloor() == 4; }));
    EXPECT_NE(round->elevatorScene(cElevatorZombie::kTagMove), nullptr);
    // The ride (0.5 s), the win (0.6 s) and the restart (0.4 s): the next guess from floor 4.
    for (int ms = 0; ms < 1600; ms += 16) advance(16);
    ready = round->elevatorScene(cElevatorZombie::kTagReady);
    ASSERT_NE(ready, nullptr);
    EXPECT_FALSE(dynamic_cast<CCZqMenuItemSprite*>(ready->getControl("<btn>Btn_4"))->isEnabled());
    EXPECT_TRUE(dynamic_cast<CCZqMenuItemSprite*>(ready->getControl("<btn>Btn_1"))->isEnabled());
}

TEST_F(ZombieReplay, TheAttackButtonThrowsAtTheKingAndTheAttackAndTheRunAreAcknowledged) {
    ASSERT_TRUE(startMatch("game_start_zombie.replay")) << logs.text();
    auto* process = dynamic_cast<cZombieMap*>(game()->getMapProcess());
    ASSERT_NE(process, nullptr);
    auto* board = dynamic_cast<cZombieBoard*>(g_pObjBoard);
    ASSERT_NE(board, nullptr);
    seatPieces<CZombiePlayer>(board);
    if (HasFatalFailure()) return;
    gamepeer::ReplayResult turn = replay("zombie_attack_turn.replay");
    ASSERT_TRUE(turn.ok) << turn.line << " " << turn.message << "\n" << logs.text();
    // The attack notice (at most 0.3 s) plays first; the attacker's buttons follow it.
    for (int ms = 0; ms < 500; ms += 16) advance(16);
    // The attacker's roll button throws at the king.
    CCZqMenuItemSprite* roll = board->getDiceButton();
    ASSERT_NE(roll, nullptr);
    ASSERT_TRUE(roll->isEnabled());
    roll->activate();
    EXPECT_FALSE(roll->isEnabled());
    gamepeer::ReplayResult result = replay("zombie_attack_result.replay");
    ASSERT_TRUE(result.ok) << result.line << " " << result.message << "\n" << logs.text();
    EXPECT_EQ(process->getDiceButtonMode(), 5);
    CZombieEnemy* king = process->GetZombieEnemy();
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(king->getCurBlock(), 7);
    EXPECT_EQ(king->getPendingHp(), 286);
    EXPECT_EQ(board->getLocalQueue()[0], 7);
}

}  // namespace
}  // namespace ingamescene
