// The squares of a running match: which toll-increase effect a new record asks for and the
// monopoly answers of the paint warning.
#include <gtest/gtest.h>

#include <cstring>

#include "RegionSceneGame.h"
#include "screens/InGame/CObjectBlock.h"

namespace ingamescene {
namespace {

using TollChecks = RegionSceneGame;

stSTRUCT_INFO blankRecord() {
    stSTRUCT_INFO info;
    std::memset(&info, 0, sizeof(info));
    return info;
}

// The first change in the record's order decides: doubling 1, firecracker 2, none -1.
TEST_F(TollChecks, TollUpEffectFollowsTheRecordOrder) {
    startMatch();
    CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(3);
    ASSERT_NE(nullptr, block);
    block->setStructInfo(blankRecord());
    struct Case {
        const char* name;
        void (*change)(stSTRUCT_INFO&);
        int effect;
    } cases[] = {
        {"none", [](stSTRUCT_INFO&) {}, -1},
        {"drowned", [](stSTRUCT_INFO& i) { i.cBeDrowned = 1; }, 1},
        {"skill land x2", [](stSTRUCT_INFO& i) { i.cSkillMyLandPassMoneyToX2 = 1; }, 1},
        {"island x2", [](stSTRUCT_INFO& i) { i.cSkillDesertIslandToAllPassMoneyX2 = 2; }, 1},
        {"start x2", [](stSTRUCT_INFO& i) { i.cPassStartRandRgnX2Cnt = 1; }, 1},
        {"take over x2", [](stSTRUCT_INFO& i) { i.cTakeOverMoneyDefX2 = 1; }, 1},
        {"firecracker", [](stSTRUCT_INFO& i) { i.cFestivalFirecrakerMultiCnt = 1; }, 2},
        {"chance x2", [](stSTRUCT_INFO& i) { i.cChanceMyLandPassMoneyToX2 = 1; }, 1},
        {"multi", [](stSTRUCT_INFO& i) { i.ucPassMoneyMultiCnt = 3; }, 1},
        {"firecracker before chance",
         [](stSTRUCT_INFO& i) {
             i.cFestivalFirecrakerMultiCnt = 1;
             i.cChanceMyLandPassMoneyToX2 = 1;
         },
         2},
        {"take over before firecracker",
         [](stSTRUCT_INFO& i) {
             i.cTakeOverMoneyDefX2 = 1;
             i.cFestivalFirecrakerMultiCnt = 1;
         },
         1},
        {"other fields", [](stSTRUCT_INFO& i) { i.cFestivalFirecrakerCnt = 4; }, -1},
    };
    for (const Case& c : cases) {
        stSTRUCT_INFO next = blankRecord();
        c.change(next);
        EXPECT_EQ(c.effect, block->checkTollUpEffectType(next)) << c.name;
    }
    // A count that goes to zero, or stays, is no increase.
    stSTRUCT_INFO current = blankRecord();
    current.ucPassMoneyMultiCnt = 2;
    current.cFestivalFirecrakerMultiCnt = 1;
    block->setStructInfo(current);
    EXPECT_EQ(-1, block->checkTollUpEffectType(current));
    EXPECT_EQ(-1, block->checkTollUpEffectType(blankRecord()));
}

class MonopolyChecks : public TollChecks {
protected:
    void own(int square, int serverPnum, int colourGroupMonopoly = 0) {
        CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(square);
        ASSERT_NE(nullptr, block);
        stSTRUCT_INFO info = blankRecord();
        info.bOwnerFlag = 1;
        info.OwnerServPNum = serverPnum;
        info.bMonopolyFlag = static_cast<uint8_t>(colourGroupMonopoly);
        block->setStructInfo(info);
    }
    int myServer() { return cInGameHelper::sharedClass()->GetServPNum_ByPN(0); }
};

// Qualifying squares of groups A, B, A in index order count three groups; A, B only two.
TEST_F(MonopolyChecks, TripleCountsEveryChangeOfGroup) {
    regions.edit = [](std::vector<stRgnInfo>& squares) {
        const uint8_t groups[] = {0, 1, 1, 2, 1, 3, 3, 3};
        for (int i = 1; i < 8; ++i) squares[i].cColorGroup = groups[i];
    };
    ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
    startMatch();
    const int me = myServer();
    std::vector<int> a{99}, b{99};
    CObjectBlock* given = CInGameData::sharedClass()->getObjectBlock(1);
    stSTRUCT_INFO info = blankRecord();
    info.bOwnerFlag = 1;
    info.OwnerServPNum = me;
    info.bBackOwnerPNum = me;
    given->setStructInfo(info);
    own(2, me);
    own(3, me, 1);
    EXPECT_FALSE(given->checkMonopolyTriple(me, 1, &a, &b));
    own(4, me);
    EXPECT_TRUE(given->checkMonopolyTriple(me, 1, &a, &b));
}

// A side is a monopoly when every city and tourist spot on it is the player's.
TEST_F(MonopolyChecks, LineNeedsEveryOwnableSquareOfTheSide) {
    startMatch();
    const int me = myServer();
    std::vector<int> a{99}, b{99};
    for (int i = 1; i < 8; ++i) own(i, me);
    CObjectBlock* block = CInGameData::sharedClass()->getObjectBlock(5);
    EXPECT_TRUE(block->checkMonopolyLine(me, 5, &a, &b));
    EXPECT_TRUE(block->checkMonopolyfinish(me, 5));
    CInGameData::sharedClass()->getObjectBlock(6)->setStructInfo(blankRecord());
    EXPECT_FALSE(block->checkMonopolyLine(me, 5, &a, &b));
    // Out of range squares and unknown players are no monopoly.
    EXPECT_FALSE(block->checkMonopolyLine(me, 32, &a, &b));
    EXPECT_FALSE(block->checkMonopolyLine(me, -1, &a, &b));
    EXPECT_FALSE(block->checkMonopolyTourism(9, 5, &a, &b));
}

}  // namespace
}  // namespace ingamescene
