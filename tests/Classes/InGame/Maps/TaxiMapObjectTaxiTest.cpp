// The taxi on a 32-square taxi map: pieces get in and out in order, a waiting pick-up and a
// get-in callback run once, a passenger leaving where the taxi stands skips the square's arrival
// effects, and the camera stays with a taxi that carries passengers to a bonus-game square.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/InGame/MapStageFixture.h"
#include "InGame/Board/CObjectBoard.h"
#include "InGame/CObjectBlock.h"
#include "InGame/CSceneGame.h"
#include "InGame/Framework/CInGameData.h"
#include "InGame/Framework/CInGameSceneLink.h"
#include "InGame/Framework/CMessenger.h"
#include "InGame/MapProcess/cMapBase.h"
#include "InGame/Maps/Taxi/TaxiMap.h"
#include "InGame/Maps/Taxi/TaxiMapObjectTaxi.h"
#include "InGame/Maps/Taxi/TaxiMapPlayer.h"
#include "InGame/cInGameHelper.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cPlayer.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

// A square that counts the tour arrival effects it is asked for.
class CountingBlock : public CObjectBlock {
public:
    static CountingBlock* make(int mapKind, int index) {
        auto* block = new CountingBlock();
        block->init();
        block->m_mapKind = mapKind;
        block->m_index = index;
        block->autorelease();
        return block;
    }
    void BLOCK_EFFECT_TOUR(int, CStateMachine*) override { ++tours; }
    int tours = 0;
};

// The region table's squares (kinds 0 and 17): 16 is the tour square, 5 a bonus-game square.
constexpr int kTour = 16;
constexpr int kBonus = 5;

class TaxiTest : public maptest::MapStage {
protected:
    void SetUp() override {
        regions.kinds = {0, MapKind_TaxiMap};
        regions.edit = [](std::vector<stRgnInfo>& squares) { squares[kBonus].iPosType = PosType_Macau; };
        openStage(MapKind_TaxiMap, &TaxiMap::createMapProcess);
        if (HasFatalFailure()) return;
        helper = cInGameHelper::sharedClass();
        gGlobal->GetMyPlayerInfoInLobby()->GetUserInfo()->userUID = 100;
        for (int slot = 0; slot < 3; ++slot) helper->GetPlayerInfo(slot)->GetUserInfo()->userUID = 100 + slot;
        helper->setNowTurnPNum(0);
        board = CObjectBoard::node();
        ASSERT_NE(board, nullptr);
        scene->addChild(board);
        g_pObjBoard = board;
        for (int i = 0; i < 32; ++i) {
            CountingBlock* block = CountingBlock::make(0, i);
            block->setPosition(engine::Vec2(100.0f * static_cast<float>(i), 0));
            board->addChild(block);
            CInGameData::sharedClass()->addObjectBlock(block);
            blocks.push_back(block);
        }
        for (int slot = 0; slot < 4; ++slot) {
            pieces[slot] = TaxiMapPlayer::node();
            pieces[slot]->setPnum(slot);
            board->addChild(pieces[slot]);
            CInGameData::sharedClass()->setObjectPlayer(slot, pieces[slot]);
        }
    }
    void TearDown() override {
        TaxiMap::setTaxi(nullptr);
        g_pObjBoard = nullptr;
        maptest::MapStage::TearDown();
    }
    TaxiMapObjectTaxi* taxiOn(int square) {
        TaxiMapObjectTaxi* taxi = TaxiMapObjectTaxi::createTaxi(square);
        if (!taxi) return nullptr;
        board->addChild(taxi);
        TaxiMap::setTaxi(taxi);
        return taxi;
    }
    bool riding(int slot) const { return pieces[slot]->isRiding(); }
    void resetRiders() {
        for (TaxiMapPlayer* piece : pieces) piece->rideTaxi(false);
    }

    cInGameHelper* helper = nullptr;
    CObjectBoard* board = nullptr;
    std::vector<CountingBlock*> blocks;
    TaxiMapPlayer* pieces[4] = {};
};

TEST_F(TaxiTest, ATaxiStandsHiddenOnItsSquareUntilShown) {
    TaxiMapObjectTaxi* taxi = taxiOn(9);
    ASSERT_NE(taxi, nullptr);
    EXPECT_EQ(TaxiMap::getTaxi(), taxi);
    EXPECT_EQ(taxi->getCurrentSquare(), 9);
    EXPECT_EQ(taxi->getDestination(), 9);
    EXPECT_EQ(taxi->getMover(), -1);
    EXPECT_EQ(taxi->getPickUp(), -1);
    EXPECT_EQ(taxi->getPosition(), blocks[9]->getBlockPositionByPlayer());
    EXPECT_FALSE(taxi->isVisible());
    // A client that reconnected into the match sees it at once.
    gGlobal->setReconnected(true);
    TaxiMapObjectTaxi* shown = TaxiMapObjectTaxi::createTaxi(3);
    gGlobal->setReconnected(false);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
}

TEST_F(TaxiTest, PiecesGetInAndOutInTheOrderTheyBoarded) {
    TaxiMapObjectTaxi* taxi = taxiOn(9);
    ASSERT_NE(taxi, nullptr);
    taxi->GetIn(1, false);
    EXPECT_EQ(taxi->getPassengers(), std::vector<int>({1}));
    EXPECT_TRUE(riding(1));
    EXPECT_TRUE(pieces[1]->isHiddenPlayer());
    taxi->GetIn(2, true);  // joins the one riding
    EXPECT_EQ(taxi->getPassengers(), std::vector<int>({1, 2}));
    EXPECT_TRUE(taxi->IsPassenger(2));
    taxi->GetOut();  // the last one in leaves first
    EXPECT_EQ(taxi->getPassengers(), std::vector<int>({1}));
    EXPECT_FALSE(riding(2));
    EXPECT_FALSE(pieces[2]->isHiddenPlayer());
    taxi->GetIn(2, false);  // alone: the one riding gets out first
    EXPECT_EQ(taxi->getPassengers(), std::vector<int>({2}));
    EXPECT_FALSE(riding(1));
    // A seat without a player boards nobody.
    taxi->GetIn(3, true);
    EXPECT_EQ(taxi->getPassengers(), std::vector<int>({2}));
    taxi->GetOut();
    taxi->GetOut();  // nobody left: nothing happens
    EXPECT_FALSE(taxi->hasPassengers());
}

TEST_F(TaxiTest, AWaitingPickUpAndAGetInCallbackRunOnce) {
    TaxiMapObjectTaxi* taxi = taxiOn(9);
    ASSERT_NE(taxi, nullptr);
    int calls = 0;
    taxi->setGetInCallback([&calls] { ++calls; });
    taxi->MoveEnd();  // no pick-up waits
    EXPECT_EQ(calls, 0);
    taxi->setPickUp(1);
    taxi->MoveEnd();
    EXPECT_EQ(taxi->getPassengers(), std::vector<int>({1}));
    EXPECT_EQ(taxi->getPickUp(), -1);
    EXPECT_EQ(calls, 1);
    taxi->GetIn(2, true);
    EXPECT_EQ(calls, 1);
}

TEST_F(TaxiTest, APassengerArrivingWhereTheTaxiStandsSkipsTheSquaresArrivalEffects) {
    struct Case {
        int taxiSquare;
        bool passenger;
        int tours;
    } cases[] = {{kTour, true, 0}, {20, true, 1}, {kTour, false, 1}};
    for (const Case& c : cases) {
        resetRiders();
        TaxiMapObjectTaxi* taxi = taxiOn(c.taxiSquare);
        ASSERT_NE(taxi, nullptr);
        if (c.passenger) taxi->GetIn(1, false);
        blocks[kTour]->tours = 0;
        pieces[1]->setCurBlockNum(kTour);
        pieces[1]->moveEnd(nullptr);
        EXPECT_EQ(blocks[kTour]->tours, c.tours) << c.taxiSquare << " " << c.passenger;
    }
    // Getting out ends the move while the piece is still listed.
    TaxiMapObjectTaxi* taxi = taxiOn(kTour);
    taxi->GetIn(1, false);
    blocks[kTour]->tours = 0;
    taxi->GetOut();
    EXPECT_EQ(blocks[kTour]->tours, 0);
    // On another map the same passenger list changes nothing.
    gGlobal->getRoomInfo()->mapKind = 0;
    taxi->GetIn(1, false);
    pieces[1]->moveEnd(nullptr);
    EXPECT_EQ(blocks[kTour]->tours, 1);
}

TEST_F(TaxiTest, TheCameraStaysWhenTheTaxiCarriesPassengersToABonusGameSquare) {
    struct Case {
        bool carries;
        int destination;
        bool camera;
    } cases[] = {{true, kBonus, false}, {false, kBonus, true}, {true, 4, true}};
    for (const Case& c : cases) {
        resetRiders();
        TaxiMapObjectTaxi* taxi = taxiOn(20);
        ASSERT_NE(taxi, nullptr);
        if (c.carries) taxi->GetIn(2, false);
        board->stopAllActions();
        pieces[0]->setCurBlockNum(1);
        pieces[0]->setWalkTarget(1);
        pieces[0]->PLAYER_MOVE(0, nullptr, c.destination, 0, false, 0);
        EXPECT_EQ(board->getNumberOfRunningActions() > 0, c.camera) << c.carries << " " << c.destination;
        pieces[0]->stopAllActions();
    }
}

}  // namespace
