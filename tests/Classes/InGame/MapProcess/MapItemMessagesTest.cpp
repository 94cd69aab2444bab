// Items a player installs on and removes from a square (20021, 20022): the record carries the
// player, the item type, the square and the range, and a magnet reaches the squares around it.
#include <gtest/gtest.h>

#include <vector>

#include "StagedMapFixture.h"
#include "model/Account/cInventory.h"
#include "model/Data/MissionTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "support/SourcePaths.h"
#include "support/TempDir.h"
#include "ui/CCZqSpriteACT.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqSprite.h"

namespace {

using netclient::Bytes;

bool shows(engine::Node* node, const char* scene) {
    auto* sprite = dynamic_cast<CCZqSpriteACT*>(node);
    return sprite && sprite->aniGetDrawingType() == CCZqSprite::kDrawingTypeMultiScene &&
           sprite->getMultiSceneNo(scene) >= 0 && sprite->aniGetDrawingNo() == sprite->getMultiSceneNo(scene);
}

class MapItemMessagesTest : public maptest::StagedMap {
protected:
    void SetUp() override {
        maptest::StagedMap::SetUp();
        if (HasFatalFailure()) return;
        cGlobal::sharedClass()->getRoomInfo()->mapKind = 0;
        gGlobal = cGlobal::sharedClass();
        // The board's effect sprites come from the piece effects only.
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/figureeffects"));
        ZqFileUtils::ClearSearchPath();
        // The magnets draw on the board.
        board = standBoard();
        ASSERT_NE(board, nullptr);
        for (int i = 0; i < 32; ++i) {
            CObjectBlock* block = CObjectBlock::createBlock(0, i);
            ASSERT_NE(block, nullptr);
            block->setUserData(&perLine);  // eight squares a side, as the board's record says
            block->BLOCK_INIT(0, board);
            board->addChild(block);
            CInGameData::sharedClass()->addObjectBlock(block);
        }
    }
    void TearDown() override {
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::ClearSearchPath();
        gGlobal = nullptr;
        maptest::StagedMap::TearDown();
    }
    static Bytes item(int player, int type, int square, int range) {
        Bytes body;
        body.i32(player).i32(type).i32(square).i32(range);
        return body;
    }
    // The squares whose magnet floor the board shows.
    std::vector<int> floors() const {
        std::vector<int> squares;
        for (int i = 0; i < 32; ++i)
            if (board->getChildByTag(CObjectBlock::kTagMagnetFloor + i)) squares.push_back(i);
        return squares;
    }
    // The board's untagged children that play the scene.
    int playing(const char* scene) const {
        int count = 0;
        for (engine::Node* child : board->getChildren())
            if (child->getTag() == engine::Node::INVALID_TAG && shows(child, scene)) ++count;
        return count;
    }

    CObjectBoard* board = nullptr;
    int perLine = 8;
};

TEST_F(MapItemMessagesTest, AMagnetShowsOnTheRecordsSquareAndItsFloorOnTheSquaresInRange) {
    receive(20021, item(1, 3, 5, 1));
    EXPECT_TRUE(shows(board->getChildByTag(CObjectBlock::kTagMagnet), "magnet_install_start1"));
    EXPECT_EQ(floors(), (std::vector<int>{4, 5, 6}));
    EXPECT_TRUE(shows(board->getChildByTag(CObjectBlock::kTagMagnetFloor + 5), "magnet_bg1_install"));

    // Taken away with its trap: the floors under it play their removal and go.
    Bytes removed = item(1, 3, 5, 1);
    removed.i32(1);
    receive(20022, removed);
    EXPECT_EQ(board->getChildByTag(CObjectBlock::kTagMagnet), nullptr);
    EXPECT_EQ(playing("magnet_remove1"), 1);
    EXPECT_TRUE(floors().empty());
    EXPECT_EQ(playing("magnet_bg1_remove"), 3);
}

TEST_F(MapItemMessagesTest, AMagnetsRangeWrapsRoundTheBoardAndAWholeRoundReachesEachSquareOnce) {
    receive(20021, item(1, 3, 31, 2));
    EXPECT_TRUE(shows(board->getChildByTag(CObjectBlock::kTagMagnet), "magnet_install_start4"));
    EXPECT_EQ(floors(), (std::vector<int>{0, 1, 29, 30, 31}));
    EXPECT_TRUE(shows(board->getChildByTag(CObjectBlock::kTagMagnetFloor + 0), "magnet_bg5_install"));  // a corner

    receive(20021, item(1, 3, 8, 2000000000));
    EXPECT_EQ(floors().size(), 32u);
}

TEST_F(MapItemMessagesTest, OtherItemsAndSquaresOffTheBoardPlaceNoMagnet) {
    // The player number 3 and an item type that is a square number must not be taken for either.
    struct Case {
        int player, type, square;
    };
    for (const Case c : {Case{3, 2, 5}, Case{3, 3, 32}, Case{3, 3, -1}, Case{5, 5, 3}}) {
        receive(20021, item(c.player, c.type, c.square, 1));
        EXPECT_EQ(board->getChildByTag(CObjectBlock::kTagMagnet), nullptr) << c.player << " " << c.type << " " << c.square;
        EXPECT_TRUE(floors().empty()) << c.player << " " << c.type << " " << c.square;
    }
}

// The event map's currencies, shown at once in a single game: each square of the board plays the
// start of its currency's first stage, with the image the map's event record names.
class EventMapCurrencies : public MapItemMessagesTest {
protected:
    void SetUp() override {
        MapItemMessagesTest::SetUp();
        if (HasFatalFailure()) return;
        MAP_EVENT_INFO event{};
        event.iSerialNum = 77;
        event.iMapKind = 99;
        std::snprintf(event.cCurrencyImg1, sizeof event.cCurrencyImg1, "coin");
        event.iBaseValue1 = 100;
        event.iBaseTermValue1 = 50;
        ASSERT_TRUE(tables.write("Data/mapevent.dat",
                                 std::string(reinterpret_cast<const char*>(&event), sizeof event)));
        ZqFileUtils::AddSearchPath(tables.path().c_str());
        ZqFileUtils::ClearSearchPath();
        ASSERT_TRUE(items.LoadMapEventInfo("Data/mapevent.dat"));
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(&items);
        cGlobal::sharedClass()->getRoomInfo()->cTeamFlag = 2;
    }
    void TearDown() override {
        cGlobal::sharedClass()->getRoomInfo()->cTeamFlag = 0;
        cGlobal::sharedClass()->getInventory()->setRondelItemManager(nullptr);
        MapItemMessagesTest::TearDown();
    }
    // The squares whose currency start the board shows.
    std::vector<int> currencies() const {
        std::vector<int> squares;
        for (int i = 0; i < 32; ++i)
            if (shows(board->getChildByTag(CObjectBlock::kTagCurrencyAmount + i), "coin_1"))
                squares.push_back(i);
        return squares;
    }

    testsupport::TempDir tables;
    RondelItemManager items;
};

TEST_F(EventMapCurrencies, EverySquareOfTheBoardShowsTheRecordsCurrency) {
    map->EVENT_MAP_ACTIVE_NOTICE(77);
    EXPECT_EQ(currencies().size(), 32u);
}

TEST_F(EventMapCurrencies, AnEventWithoutItsRecordShowsNothing) {
    map->EVENT_MAP_ACTIVE_NOTICE(78);
    EXPECT_TRUE(currencies().empty());
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(board->getChildByTag(CObjectBlock::kTagCurrencyBar + i), nullptr) << i;
}

}  // namespace
