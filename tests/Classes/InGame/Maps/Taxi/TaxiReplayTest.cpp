// A replayed taxi ride on the whole road: the loopback peer starts a taxi map match and sends the
// taxi messages through the network client to the match scene: the opening, the taxi's creation,
// the call popup for this device's player, whose "ok" goes out as 21017, the called ride that lets
// the caller in and the forced ride that lets him out.
#include <string>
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
    // Runs the steps of a script text (the tokens of the replay files).
    void script(const std::string& text) {
        gamepeer::ReplayResult result = replayScript(gamepeer::ReplayScript::Parse(text));
        ASSERT_TRUE(result.ok) << text << ":" << result.line << " " << result.message << "\n" << logs.text();
    }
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
// A call asked for a taxi that already carries a passenger is the bad call; its other button
// declines with choice 0.
TEST_F(TaxiReplay, ACallForAnOccupiedTaxiIsTheBadCallAndItsCancelDeclines) {
    ASSERT_TRUE(startMatch("game_start_taxi.replay")) << logs.text();
    TaxiMapBoard* board = TaxiMap::getMapBoard();
    ASSERT_NE(board, nullptr);
    seatPieces(board);
    if (HasFatalFailure()) return;
    // This device's player's (server 2) turn; the taxi on square 5 with server 1 aboard; then
    // server 2 may call it.
    script("send 4511 i32:2 i32:20 i32:1000 i32:0\nframe 2\nsend 4508 i32:2 i32:4 i32:0 i32:0 u8:0\nframe 2\n"
           "send 20044 i32:0 i32:5 i32:1 i32:-1\nframe 2\nsend 20032 i32:2 i32:0 i32:0 i32:0 i32:0\nframe 2\n");
    if (HasFatalFailure()) return;
    TaxiMapObjectTaxi* taxi = TaxiMap::getTaxi();
    ASSERT_NE(taxi, nullptr);
    ASSERT_TRUE(taxi->hasPassengers());
    ASSERT_TRUE(frameUntil([&] {
        return board->getChildWithZorderTag(0x4000, TaxiMapFunctionChoicePopup::kTag) != nullptr;
    })) << logs.text();
    auto* popup = dynamic_cast<TaxiMapFunctionChoicePopup*>(
        board->getChildWithZorderTag(0x4000, TaxiMapFunctionChoicePopup::kTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_STREQ(popup->getMultiSceneName().c_str(), "tx_pop_bad_call");
    popup->retain();
    auto* cancel = popup->getControlAsCCZqMenuItemSprite("<btn>cancel");
    ASSERT_NE(cancel, nullptr);
    cancel->activate();
    script("expect 21017 i32:2 i32:0 i32:-1\n");
    for (int ms = 0; ms < 1000; ms += 16) advance(16);
    EXPECT_EQ(board->getChildWithZorderTag(0x4000, TaxiMapFunctionChoicePopup::kTag), nullptr);
    popup->release();
}

}  // namespace ingamescene
