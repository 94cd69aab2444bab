// The in-game registry: the per-match reset, the globals into it and the board-side rule.
#include <gtest/gtest.h>

#include "screens/InGame/Board/CAlarmBoard.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "model/Account/cGlobal.h"

namespace {

class Scene : public CInGameSceneLink {
public:
    bool getInVisibleProcess() const override { return false; }
};

// Fills a player slot, the square list and the alarm board global, then checks that Init empties
// all three while the scene pointer survives.
TEST(InGameDataTest, InitForgetsTheMatchButKeepsTheScene) {
    Scene scene;
    CInGameData* data = CInGameData::sharedClass();
    EXPECT_EQ(CInGameData::sharedClass(), data);
    data->setSceneGame(&scene);
    auto* piece = reinterpret_cast<CObjectPlayer*>(&scene);  // identities only, never used
    auto* square = reinterpret_cast<CObjectBlock*>(&scene);
    data->setObjectPlayer(2, piece);
    data->setObjectPlayer(4, piece);  // outside the slots: ignored
    data->addObjectBlock(square);
    // A null square is stored as well, which is why the size below is 2 and index 2 is the first
    // one past the end.
    data->addObjectBlock(nullptr);
    g_pAlarmBoard = reinterpret_cast<CAlarmBoard*>(&scene);
    ASSERT_EQ(g_pObjPlayer[2], piece);
    ASSERT_EQ(g_pObjBlock->size(), 2u);
    EXPECT_EQ((*g_pObjBlock)[0], square);
    EXPECT_EQ(data->getObjectBlock(0), square);
    EXPECT_EQ(data->getObjectBlock(2), nullptr);
    EXPECT_EQ(data->getObjectBlock(-1), nullptr);
    EXPECT_EQ(data->getObjectPlayer(-1), nullptr);

    data->Init();
    EXPECT_EQ(data->getObjectPlayer(2), nullptr);
    EXPECT_TRUE(data->getObjectBlocks().empty());
    EXPECT_EQ(g_pAlarmBoard, nullptr);
    EXPECT_EQ(data->getSceneGame(), &scene);

    // Only the returned address is compared. Afterwards instanceIfAny answers null instead of
    // making a new registry, and the player global is null too.
    EXPECT_EQ(CInGameData::purgeSharedClassNull(), data);
    EXPECT_EQ(CInGameData::instanceIfAny(), nullptr);
    EXPECT_EQ(g_pObjPlayer, nullptr);
}

// With 8 squares to a side the board has 32, numbered from 0. Square 9 gives 9 / 8 = 1, so it lies
// on side 2 only; square 8 divides evenly, so it starts side 2 and also ends side 1. Square 0
// starts side 1 and wraps round to end side 4.
TEST(InGameDataTest, ASquareLiesOnItsSideAndACornerAlsoOnTheSideBefore) {
    struct Case {
        int square, line;
        bool on;
    } cases[] = {{8, 1, true}, {8, 2, true}, {0, 4, true}, {0, 1, true}, {9, 1, false}, {9, 2, true},
                 {16, 2, true}, {16, 3, true}, {24, 4, true}, {31, 4, true}, {31, 1, false}, {0, 2, false},
                 {-1, 4, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CInGameData::checkBlockNumInLineNum(c.square, c.line, 8), c.on) << c.square << " on " << c.line;
    // A side length of zero answers false, even for a corner.
    EXPECT_FALSE(CInGameData::checkBlockNumInLineNum(8, 1, 0));
    // Without a region table nothing lies anywhere.
    gGlobal = cGlobal::sharedClass();
    EXPECT_EQ(CInGameData::getMapData(), nullptr);
    EXPECT_FALSE(CInGameData::checkBlockNumInLineNum(8, 1));
    // The second case has no global object at all, and it also leaves the pointer null for later
    // tests.
    gGlobal = nullptr;
    EXPECT_FALSE(CInGameData::checkBlockNumInLineNum(8, 1));
}

}  // namespace
