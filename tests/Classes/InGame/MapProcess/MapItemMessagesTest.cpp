// Items a player installs on and removes from a square (20021, 20022): the record carries the
// player, the item type, the square and the range, and a magnet reaches the squares around it.
#include <gtest/gtest.h>

#include <vector>

#include "StagedMapFixture.h"

namespace {

using netclient::Bytes;

class MapItemMessagesTest : public maptest::StagedMap {
protected:
    void SetUp() override {
        maptest::StagedMap::SetUp();
        if (HasFatalFailure()) return;
        cGlobal::sharedClass()->getRoomInfo()->mapKind = 0;
        gGlobal = cGlobal::sharedClass();
        placeSquares(32);
        if (HasFatalFailure()) return;
        // The map process reads messages only while a board stands.
        CObjectBoard* board = CObjectBoard::node();
        ASSERT_NE(board, nullptr);
        stage->addChild(board);
        g_pObjBoard = board;
    }
    void TearDown() override {
        gGlobal = nullptr;
        maptest::StagedMap::TearDown();
    }
    static Bytes item(int player, int type, int square, int range) {
        Bytes body;
        body.i32(player).i32(type).i32(square).i32(range);
        return body;
    }
};

TEST_F(MapItemMessagesTest, AMagnetIsPlacedOnTheRecordsSquareWithItsRange) {
    receive(20021, item(1, 3, 5, 1));
    const cMapBase::MagnetRequest& placed = map->getLastMagnet();
    EXPECT_EQ(placed.square, 5);
    EXPECT_EQ(placed.range, 1);
    EXPECT_EQ(placed.type, 0);
    EXPECT_FALSE(placed.flag);
    EXPECT_EQ(placed.reached, (std::vector<int>{4, 5, 6}));

    Bytes removed = item(1, 3, 31, 2);
    removed.i32(1);
    receive(20022, removed);
    const cMapBase::MagnetRequest& gone = map->getLastMagnet();
    EXPECT_EQ(gone.square, 31);
    EXPECT_EQ(gone.type, 2);
    EXPECT_TRUE(gone.flag);
    EXPECT_EQ(gone.reached, (std::vector<int>{29, 30, 31, 0, 1}));
}

TEST_F(MapItemMessagesTest, OtherItemsAndSquaresOffTheBoardPlaceNoMagnet) {
    // The player number 3 and an item type that is a square number must not be taken for either.
    struct Case {
        int player, type, square;
    };
    for (const Case c : {Case{3, 2, 5}, Case{3, 3, 32}, Case{3, 3, -1}, Case{5, 5, 3}}) {
        receive(20021, item(c.player, c.type, c.square, 1));
        EXPECT_EQ(map->getLastMagnet().square, -1) << c.player << " " << c.type << " " << c.square;
    }
}

}  // namespace
