#pragma once
// A map process (see MapFixture.h) over the region fixture's board tables, with a stage run by
// a fresh director: the squares a test places there are the game data's squares, and the
// board it sets in g_pObjBoard is taken down with the stage.
#include <vector>

#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "ClientRoad.h"
#include "Classes/Net/NetTestUtil.h"
#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "MapFixture.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace maptest {

class StagedMap : public MapRequests {
protected:
    void SetUp() override {
        MapRequests::SetUp();
        if (HasFatalFailure()) return;
        engine::Director::destroyInstance();
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        stage = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(stage);
    }
    void TearDown() override {
        g_pObjBoard = nullptr;
        cGlobal::sharedClass()->setRgnInfo(nullptr);
        cGlobal::sharedClass()->getRoomInfo()->mapKind = -1;
        MapRequests::TearDown();
    }
    // Squares 0 … count-1 on the stage, the region file's 32 squares over again past 31.
    void placeSquares(int count) {
        for (int i = 0; i < count; ++i) {
            CObjectBlock* block = CObjectBlock::createBlock(0, i % 32);
            ASSERT_NE(block, nullptr);
            stage->addChild(block);
            CInGameData::sharedClass()->addObjectBlock(block);
        }
    }
    // An empty board on the stage, set in g_pObjBoard: the map process reads messages only while
    // a board stands.
    CObjectBoard* standBoard() {
        CObjectBoard* board = CObjectBoard::node();
        EXPECT_NE(board, nullptr);
        if (!board) return nullptr;
        stage->addChild(board);
        g_pObjBoard = board;
        return board;
    }
    // The other three seats' players get user numbers 501 … 503.
    void seatOthers() {
        for (int slot = 1; slot < 4; ++slot) helper->GetPlayerInfo(slot)->GetUserInfo()->userUID = 500 + slot;
    }
    void receive(int id, const std::vector<char>& body) {
        gamepeer::WireOptions options;
        options.sendSeq = 3;
        options.compress = false;
        ASSERT_TRUE(gamepeer::DeliverTo(*map, id, body, options));
    }

    boardtest::RegionTable regions;
    engine::Scene* stage = nullptr;
};

}  // namespace maptest
