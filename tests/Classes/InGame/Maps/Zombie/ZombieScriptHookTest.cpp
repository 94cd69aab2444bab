// The zombie map in the scripted match: the map process hands its telegrams to the script
// system, whose zombie hook makes the king, announces the dash with its path and plays the end of
// the attack dice in two halves; the dash path's length comes from the options.
#include <vector>

#include "ZombieFixture.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/Maps/Zombie/cZombieBlock.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "screens/Script/MapHooks/cScriptZombieMap.h"
#include "ui/cImgNumber.h"

namespace zombietest {
namespace {

using namespace zombie;

class ScriptedZombie : public Zombie {
protected:
    void SetUp() override {
        Zombie::SetUp();
        if (HasFatalFailure()) return;
        addBonusArt();
        setDashLengths(3, 40);
    }
    // The in-game script runs the match with its layer up.
    void script() {
        raiseScriptLayer();
        CScriptMgr::sharedClass()->SetUseInGameScript(true);
    }
    // The board's squares as the zombie map makes them, which draw the dash path's marks from
    // the squares' art (searched after the map's own, which keeps the king's).
    void zombieSquares() {
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/zombiepieces"));
        ZqFileUtils::ClearSearchPath();
        makeZombieSquares();
    }
    // Whether the square shows the dash path's warning mark (its board layer).
    bool dashMarked(int square) const {
        cZombieBlock* block = cZombieBlock::at(square);
        return block && zombieBoard->getChildByTag(block->getBaseZorder() + cZombieBlock::kLayerDashWarning) != nullptr;
    }
    std::vector<int> squares(const std::vector<cZombieMap::DashStep>& path) {
        std::vector<int> out;
        for (const auto& step : path) out.push_back(step.square);
        return out;
    }
};

TEST_F(ScriptedZombie, TheDashPathTakesTheOptionsLengthAndWrapsBothWays) {
    EXPECT_EQ(squares(cZombieMap::dashPath(1, 30, 1, false, 32)), (std::vector<int>{31, 0, 1}));
    EXPECT_TRUE(cZombieMap::dashPath(1, 30, 1, false, 32)[2].last);
    EXPECT_FALSE(cZombieMap::dashPath(1, 30, 1, false, 32)[1].last);
    EXPECT_EQ(squares(cZombieMap::dashPath(1, -1, 33, true, 32)), (std::vector<int>{30, 29, 28}));
    EXPECT_TRUE(cZombieMap::dashPath(1, 2, 32, true, 32)[1].last);  // the end 32 is square 0
    // Grade 3 marks nothing; a length beyond the board walks it once.
    EXPECT_TRUE(cZombieMap::dashPath(3, 4, 8, false, 32).empty());
    EXPECT_EQ(cZombieMap::dashPath(2, 4, 8, false, 32).size(), 32u);
}

TEST_F(ScriptedZombie, TheHookMakesTheKingOnItsSquareWithoutAMove) {
    script();
    receive(netid::SC_ZOMBI_KING_CREATE, king(2, 1000, 1000).i32(1).i32(5));
    // Four players: 4800 ms; the appearance notice 0.4 s, then the transform.
    runFor(4820);
    CZombieEnemy* made = theKing();
    ASSERT_NE(made, nullptr);
    CObjectBlock* square = CInGameData::sharedClass()->getObjectBlock(2);
    EXPECT_EQ(made->getParent(), zombieBoard);
    EXPECT_EQ(made->getLocalZOrder(), square->getPlayerZorder());
    EXPECT_EQ(made->getRefreshBlock(), 5);
    EXPECT_TRUE(made->getReverse());
    runFor(420);
    EXPECT_EQ(made->getState(), CZombieEnemy::kTransform);
    runFor(1500);
    EXPECT_EQ(made->getPosition(), square->getBlockPositionByPlayer());
    EXPECT_NE(gaugeOf(zombieBoard, kBoardGaugeZ), nullptr);
    // No server: nothing is acknowledged.
    EXPECT_EQ(count(netid::CS_ZOMBIKING_MOVE_EFFECT), 0);
}

TEST_F(ScriptedZombie, TheDashAnnouncementShowsItsWarningAndThenThePath) {
    zombieSquares();
    if (HasFatalFailure()) return;
    receiveGameInfo(4, 500, 300);
    script();
    receive(netid::SC_DASH_BEGIN_TARGET, ints({1, 30, 1, 0}));
    runFor(20);
    EXPECT_TRUE(theKing()->getDashReady());
    EXPECT_EQ(theKing()->getDashKind(), 1);
    auto* warning = dynamic_cast<CCZqPopupX*>(stageNode->getChildByTag(0x4000));
    ASSERT_NE(warning, nullptr);
    runFor(1100);
    EXPECT_EQ(theKing()->getState(), CZombieEnemy::kDashReady);
    EXPECT_NE(theKing()->getChildByTag(CZombieEnemy::kTagDashWarning), nullptr);
    // The path's marks (31, 0, 1) follow the "Zombie_Dash" warning (1 s) and the king's "!"
    // (0.6 s): from 1.6 s on, a square every 0.25 s.
    for (int square : {31, 0, 1}) EXPECT_FALSE(dashMarked(square)) << square;
    runFor(500);  // 1.62 s
    EXPECT_TRUE(dashMarked(31));
    EXPECT_FALSE(dashMarked(0));
    runFor(500);  // 2.12 s
    for (int square : {31, 0, 1}) EXPECT_TRUE(dashMarked(square)) << square;
    for (int square : {30, 2}) EXPECT_FALSE(dashMarked(square)) << square;
}

// The end number 0.1 s; the counts of a (7, 7, 0) queue 0.8 s; the close 0.4 s; the line attack 2 s.
TEST_F(ScriptedZombie, TheEndOfTheAttackDicePlaysInTwoHalves) {
    receiveGameInfo(4, 5000, 2000);
    const int queue[3] = {7, 7, 0};
    zombieBoard->setLocalQueue(queue);
    zombieBoard->setNextDice(3, 4);
    zombieBoard->setAttackDamage(300);
    script();
    zombieBoard->BOARD_ZOMBIEKING_ATTACK_DICE_THROW_DONE(10, process);
    runFor(40);
    cScriptZombieMap* hook = g_pScriptSystem->getScriptZombie();
    ASSERT_NE(hook, nullptr);
    hook->throwAttackDiceDoneSecond();
    // The second half waits for the first one's 1 s of effects: the total shows 1 s + 1.4 s on.
    auto totalShown = [&] {
        auto* total = dynamic_cast<cImgNumber*>(gaugeOf(theKing(), kKingGaugeZ)->getControlX("<_imgNum>total_damage"));
        return total ? std::string(total->getText().c_str()) : std::string("<none>");
    };
    runFor(1400 + 1000 - 100);
    EXPECT_NE(totalShown(), "-300");
    runFor(200);
    EXPECT_EQ(totalShown(), "-300");
    runFor(2500);
    // The scripted end sends nothing and frees the odd/even choice.
    EXPECT_EQ(count(netid::CS_ZOMBIKING_ATTACK_EFFECT), 0);
    EXPECT_EQ(zombieBoard->getOddEvenState().recordChoice, 1);
}

}  // namespace
}  // namespace zombietest
