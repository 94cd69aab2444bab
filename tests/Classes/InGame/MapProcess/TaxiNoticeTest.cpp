// The taxi map's game notices: the refused pick of a player without a lap count closes the pick
// layer and any earlier notice and eases the camera back, only for this device's player and
// only on the taxi map.
#include <gtest/gtest.h>

#include <vector>

#include "ClientRoad.h"
#include "wire/NetProtocol.h"
#include "Classes/Net/NetTestUtil.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "screens/InGame/Maps/Taxi/TaxiMapBoard.h"
#include "screens/InGame/Maps/Taxi/TaxiMap.h"
#include "screens/InGame/Maps/Taxi/TaxiMapPlayer.h"
#include "MapFixture.h"
#include "model/Account/GlobalRecords.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

using netclient::Bytes;

// SetUp writes this kind into the room info; the second test puts 0 there instead to stand for a
// match on another map.
constexpr int kTaxiMap = 17;

// One object plays both parts here: as a state machine node it holds the pick layer and the
// notices as children, and as a scene link it can be registered with CInGameData as the running
// game scene.
class NodeScene : public CStateMachine, public CInGameSceneLink {
public:
    // The scene comes back autoreleased, so the caller has to add it to a parent, as SetUp does,
    // to keep it alive.
    static NodeScene* make() {
        auto* scene = new NodeScene();
        scene->init();
        scene->autorelease();
        return scene;
    }
    bool getInVisibleProcess() const override { return false; }
};

// Records the delay of each focus call instead of moving a camera, so a test sees both how often
// the focus was asked for and with which delay.
class FocusBoard : public TaxiMapBoard {
public:
    static FocusBoard* make() {
        auto* board = new FocusBoard();
        board->init();
        board->autorelease();
        return board;
    }
    void BOARD_DEFAULT_FOCUS(int delayMs, CStateMachine*) override { focuses.push_back(delayMs); }
    std::vector<int> focuses;
};

class TaxiNoticeTest : public maptest::MapRequests {
protected:
    void SetUp() override {
        maptest::MapRequests::SetUp();
        // A fatal failure in the base set-up only returns from that function, so this check keeps
        // the rest from running on a half-built match.
        if (HasFatalFailure()) return;
        engine::Director::destroyInstance();
        stage = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(stage);
        cGlobal::sharedClass()->getRoomInfo()->mapKind = kTaxiMap;
        helper->setMyPosPNum(kServer);
        for (int slot = 1; slot < 4; ++slot) helper->GetPlayerInfo(slot)->GetUserInfo()->userUID = 500 + slot;
        matchScene = NodeScene::make();
        stage->addChild(matchScene);
        CInGameData::sharedClass()->setSceneGame(matchScene);
        board = FocusBoard::make();
        stage->addChild(board);
        g_pObjBoard = board;
    }
    void TearDown() override {
        // The stage holds the board, so the global pointer is cleared before the base takes the
        // match down; otherwise it could outlive the board it points to.
        g_pObjBoard = nullptr;
        cGlobal::sharedClass()->getRoomInfo()->mapKind = -1;
        maptest::MapRequests::TearDown();
    }
    void notify(int serverPnum, int kind) {
        Bytes body;
        // The body is three 32-bit integers: the server number of the player concerned, the notice
        // kind and a zero.
        body.i32(serverPnum).i32(kind).i32(0);
        gamepeer::WireOptions options;
        options.sendSeq = 3;
        options.compress = false;
        ASSERT_TRUE(gamepeer::DeliverTo(*map, netid::SC_GAME_NOTIFY, body, options));
    }
    // The pick layer and an earlier notice, as the scene holds them before the refusal.
    void openPickLayerAndNotice() {
        matchScene->addChildWithZorderTag(engine::Node::create(), TaxiMapBoard::kFrontPickLayer, 3);
        matchScene->addChildWithZorderTag(engine::Node::create(), TaxiMapBoard::kPopupZ, TaxiMapBoard::kTagNoLapCountPopup);
    }
    bool pickLayerOpen() const { return matchScene->getChildByFrontBitTag(TaxiMapBoard::kFrontPickLayer) != nullptr; }
    bool earlierNoticeOpen() const {
        return matchScene->getChildWithZorderTag(TaxiMapBoard::kPopupZ, TaxiMapBoard::kTagNoLapCountPopup) != nullptr;
    }

    engine::Scene* stage = nullptr;
    NodeScene* matchScene = nullptr;
    FocusBoard* board = nullptr;
};

TEST_F(TaxiNoticeTest, ARefusedPickClosesThePickLayerAndEasesTheCameraBack) {
    openPickLayerAndNotice();
    notify(kServer, 46);
    EXPECT_FALSE(pickLayerOpen());
    // Without the notice file no new notice opens in its place.
    EXPECT_FALSE(earlierNoticeOpen());
    // Comparing the whole list asks for exactly one focus call with delay 0; a second call would
    // fail the test too.
    EXPECT_EQ(board->focuses, std::vector<int>({0}));
}

TEST_F(TaxiNoticeTest, TheRefusalIsOnlyForThisDevicesPlayerOnTheTaxiMap) {
    openPickLayerAndNotice();
    notify(0, 46);  // slot 1, another device's player
    EXPECT_TRUE(pickLayerOpen());
    EXPECT_TRUE(board->focuses.empty());
    // The second delivery names this device's own player, so the map kind is the one condition
    // left that can hold the refusal back.
    cGlobal::sharedClass()->getRoomInfo()->mapKind = 0;
    notify(kServer, 46);
    EXPECT_TRUE(pickLayerOpen());
    EXPECT_TRUE(earlierNoticeOpen());
    EXPECT_TRUE(board->focuses.empty());
}

TEST_F(TaxiNoticeTest, AFinalMissionFailureWithoutAColourRecordShowsNothing) {
    TaxiMapPlayer* piece = TaxiMapPlayer::node();
    ASSERT_NE(piece, nullptr);
    piece->setPnum(0);
    stage->addChild(piece);
    CInGameData::sharedClass()->setObjectPlayer(0, piece);
    notify(kServer, 44);
    EXPECT_EQ(piece->getChildByTag(TaxiMapPlayer::kTagFinalMission), nullptr);
    EXPECT_EQ(TaxiMap::getMapPlayer(0), piece);
    // The pieces sit in slots 0 to 3, so slot 4 lies just past the end and has to give null.
    EXPECT_EQ(TaxiMap::getMapPlayer(4), nullptr);
}

}  // namespace
