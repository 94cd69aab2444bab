// A replayed taxi ride on the whole road: the loopback peer starts a taxi map match and sends the
// taxi messages through the network client to the match scene: the opening, the taxi's creation,
// the call popup for this device's player, whose "ok" goes out as 21017, the called ride that lets
// the caller in and the forced ride that lets him out.
#include <vector>

#include "Classes/InGame/Maps/VariantReplay.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Maps/Taxi/TaxiMap.h"
#include "screens/InGame/Maps/Taxi/TaxiMapBoard.h"
#include "screens/InGame/Maps/Taxi/TaxiMapObjectTaxi.h"
#include "screens/InGame/Maps/Taxi/TaxiMapPlayer.h"
#include "screens/InGame/Maps/Taxi/TaxiMapPopups.h"
#include "ui/CCZqMenuItemSprite.h"

namespace ingamescene {
namespace {

class TaxiReplay : public VariantReplay {
protected:
    void SetUp() override {
        SceneGame::SetUp();
        if (HasFatalFailure()) return;
        // The taxi's notices before the match's shared ones of the same file name.
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/taxi"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
        ZqFileUtils::ClearSearchPath();
        installRegions(MapKind_TaxiMap);
    }
    // Seats' server numbers and taxi pieces on square 0 (the fixture's players carry no piece item).
    void seatPieces(TaxiMapBoard* board) { VariantReplay::seatPieces<TaxiMapPlayer>(board); }
};

TEST_F(TaxiReplay, TheCallerRidesTheTaxiAndGetsOutWhereTheForcedRideEnds) {
    ASSERT_TRUE(startMatch("game_start_taxi.replay")) << logs.text();
    ASSERT_NE(dynamic_cast<TaxiMap*>(game()->getMapProcess()), nullptr);
    TaxiMapBoard* board = TaxiMap::getMapBoard();
    ASSERT_NE(board, nullptr);
    seatPieces(board);
    if (HasFatalFailure()) return;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const int me = helper->GetPNum_ByServPN(2);
    ASSERT_GE(me, 0);
    ASSERT_TRUE(deliver("taxi.replay", [&] {
        return board->getChildWithZorderTag(0x4000, TaxiMapFunctionChoicePopup::kTag) != nullptr;
    }));
    TaxiMapObjectTaxi* taxi = TaxiMap::getTaxi();
    ASSERT_NE(taxi, nullptr);
    EXPECT_EQ(taxi->getCurrentSquare(), 5);
    EXPECT_FALSE(taxi->isVisible());  // until the opening brings it
    // 3 s after the turn state, the 1 s opening, then the taxi's 0.3 s arrival.
    for (int ms = 0; ms < 4500; ms += 16) advance(16);
    EXPECT_TRUE(taxi->isVisible());

    auto* popup = dynamic_cast<TaxiMapFunctionChoicePopup*>(board->getChildWithZorderTag(0x4000, TaxiMapFunctionChoicePopup::kTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_STREQ(popup->getMultiSceneName().c_str(), "tx_pop_line_call");
    auto* ok = popup->getControlAsCCZqMenuItemSprite("<btn>ok");
    ASSERT_NE(ok, nullptr);
    ok->activate();
    step("taxi_call.replay");
    // The called taxi sets off for the caller and lets him in on his square.
    ASSERT_TRUE(frameUntil([&] { return taxi->getNumberOfRunningActions() > 0; })) << logs.text();
    for (int ms = 0; ms < 4000 && !taxi->IsPassenger(me); ms += 16) advance(16);
    ASSERT_TRUE(taxi->IsPassenger(me));
    EXPECT_EQ(taxi->getCurrentSquare(), 12);
    auto* piece = TaxiMap::getMapPlayer(me);
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->isRiding());

    step("taxi_ride.replay");
    ASSERT_TRUE(frameUntil([&] { return taxi->getDestination() == 20; })) << logs.text();
    for (int ms = 0; ms < 4000 && taxi->IsPassenger(me); ms += 16) advance(16);
    EXPECT_FALSE(taxi->IsPassenger(me));
    EXPECT_EQ(taxi->getCurrentSquare(), 20);
    EXPECT_FALSE(piece->isRiding());
    EXPECT_EQ(piece->getCurBlockNum(), 20);
}

}  // namespace
}  // namespace ingamescene
