// Warnings that a player is one square from a monopoly: tour spots, a side of the board and
// colour groups of cities, on a 32-square region table whose squares the test hands out.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "model/Data/PosType.h"
#include "wire/StructInfo.h"
#include "screens/InGame/CObjectBlock.h"
#include "MapFixture.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

// Tour spots sit in the middle of each side; a colour group is four squares in a row
// (i / 4 + 1), so the cities 1-3 form group 1, 5-7 group 2, 9-11 group 3 and so on.
constexpr int kTours[] = {4, 12, 20, 28};

class MapThreatTest : public maptest::MapRequests {
protected:
    void SetUp() override {
        maptest::MapRequests::SetUp();
        if (HasFatalFailure()) return;
        engine::Director::destroyInstance();
        regions.edit = [](std::vector<stRgnInfo>& squares) {
            for (int tour : kTours) squares[tour].iPosType = PosType_Tour;
            squares[24].iPosType = PosType_Start;  // corners other than 0, 8, 16 are no cities
            for (int i = 0; i < 32; ++i) squares[i].cColorGroup = static_cast<uint8_t>(i / 4 + 1);
        };
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
        room->mapKind = 0;
        room->seedType = 0;
        room->cTeamFlag = 0;
        gGlobal = cGlobal::sharedClass();
        stage = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(stage);
        for (int i = 0; i < 32; ++i) {
            CObjectBlock* block = CObjectBlock::createBlock(0, i);
            ASSERT_NE(block, nullptr);
            stage->addChild(block);
            CInGameData::sharedClass()->addObjectBlock(block);
            squares.push_back(block);
        }
    }
    void TearDown() override {
        gGlobal = nullptr;
        cGlobal::sharedClass()->setRgnInfo(nullptr);
        cGlobal::sharedClass()->getRoomInfo()->mapKind = -1;
        maptest::MapRequests::TearDown();
    }
    void own(const std::vector<int>& list, int serverPnum) {
        for (int i : list) {
            stSTRUCT_INFO info = squares[i]->getStructInfo();
            info.bOwnerFlag = 1;
            info.OwnerServPNum = serverPnum;
            squares[i]->setStructInfo(info);
        }
    }
    void block(int i) {
        stSTRUCT_INFO info = squares[i]->getStructInfo();
        info.bDisable = 1;
        squares[i]->setStructInfo(info);
    }
    boardtest::RegionTable regions;
    engine::Scene* stage = nullptr;
    std::vector<CObjectBlock*> squares;
};

TEST_F(MapThreatTest, AllTourSpotsButOneAskedOnASpot) {
    own({4, 12, 20}, 1);
    std::vector<int> mine, missing;
    EXPECT_EQ(map->checkMonopolyTourism(1, 12, &mine, &missing), cMapBase::kThreatTourism);
    EXPECT_EQ(mine, (std::vector<int>{4, 12, 20}));
    EXPECT_EQ(missing, (std::vector<int>{28}));
    struct Case {
        const char* what;
        int asker;
        int square;
    } none[] = {{"asked on a city", 1, 13}, {"another player", 2, 12}};
    for (const Case& c : none) {
        SCOPED_TRACE(c.what);
        mine.clear();
        missing.clear();
        EXPECT_EQ(map->checkMonopolyTourism(c.asker, c.square, &mine, &missing), cMapBase::kThreatNone);
        EXPECT_TRUE(missing.empty());
    }
    // Two missing spots are no threat.
    own({12}, 3);
    EXPECT_EQ(map->checkMonopolyTourism(1, 4, &mine, &missing), cMapBase::kThreatNone);
    // A blocked spot does not count: with 28 blocked, 12 alone is missing.
    block(28);
    EXPECT_EQ(map->checkMonopolyTourism(1, 4, &mine, &missing), cMapBase::kThreatTourism);
    EXPECT_EQ(missing, (std::vector<int>{12}));
}

TEST_F(MapThreatTest, ASideWithOneEligibleSquareLeft) {
    // The first side: 0 start and 8 island are not eligible; 1-7 are (4 a tour spot).
    own({1, 2, 3, 4, 5, 6}, 1);
    std::vector<int> mine, missing;
    EXPECT_EQ(map->checkMonopolyLine(1, 3, &mine, &missing), cMapBase::kThreatLine);
    EXPECT_EQ(missing, (std::vector<int>{7}));
    EXPECT_EQ(mine.size(), 6u);
    mine.clear();
    missing.clear();
    // Asked on another side, the first side's state does not matter.
    EXPECT_EQ(map->checkMonopolyLine(1, 10, &mine, &missing), cMapBase::kThreatNone);
    // The last square blocked: nothing is missing on the side.
    block(7);
    EXPECT_EQ(map->checkMonopolyLine(1, 3, &mine, &missing), cMapBase::kThreatNone);
}

TEST_F(MapThreatTest, TwoOwnedColourGroupsWithOneSquareMissing) {
    // Groups are the squares' i / 4 + 1: {1, 2, 3} group 1, {5, 6, 7} group 2, {9, 10, 11} group 3.
    own({1, 2, 5}, 1);
    std::vector<int> mine, missing;
    EXPECT_EQ(map->checkMonopolyTriple(1, 2, &mine, &missing), cMapBase::kThreatTriple);
    EXPECT_EQ(missing, (std::vector<int>{3}));
    mine.clear();
    missing.clear();
    // Asked on a square of a colour neither listed nor owned.
    EXPECT_EQ(map->checkMonopolyTriple(1, 10, &mine, &missing), cMapBase::kThreatNone);
    // Three owned groups: no triple threat.
    own({9}, 1);
    EXPECT_EQ(map->checkMonopolyTriple(1, 2, &mine, &missing), cMapBase::kThreatNone);
}

TEST_F(MapThreatTest, TheThreatWarnsTheMissingSquareWithItsAlarm) {
    own({4, 12, 20}, 1);
    own({1, 2, 3, 5, 6, 7}, 1);  // the first side lacks nothing but is checked after the tour spots
    EXPECT_EQ(map->checkMonopoly(1, 4), cMapBase::kThreatTourism);
    EXPECT_EQ(squares[28]->getGameOverWarning(), 0);
    EXPECT_EQ(squares[28]->getAlarmKind(), 35);
    EXPECT_EQ(squares[28]->getAlarmTime(), 4000);
    EXPECT_EQ(squares[12]->getGameOverWarning(), 1);
    EXPECT_EQ(squares[1]->getGameOverWarning(), -1);  // a city is no part of the tour threat
    // Asked on a city of the second side, where 13-15 and 9-11 are free: no threat.
    EXPECT_EQ(map->checkMonopoly(1, 13), cMapBase::kThreatNone);
    EXPECT_EQ(map->checkMonopolyColor(1, 4), cMapBase::kThreatNone);
}

}  // namespace
