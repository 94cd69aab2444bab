// The taxi map's HUD names and the call popup on the whole road: the call asked for a taxi that
// already carries a passenger is the bad call, and its other button declines with choice 0.
#include <string>

#include "Classes/InGame/Maps/VariantReplay.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Maps/Taxi/TaxiMap.h"
#include "screens/InGame/Maps/Taxi/TaxiMapBoard.h"
#include "screens/InGame/Maps/Taxi/TaxiMapObjectTaxi.h"
#include "screens/InGame/Maps/Taxi/TaxiMapPlayer.h"
#include "screens/InGame/Maps/Taxi/TaxiMapPopups.h"
#include "screens/InGame/Maps/Taxi/TaxiMapUIHud.h"
#include "ui/CCZqMenuItemSprite.h"

namespace ingamescene {
namespace {

TEST(TaxiHudNames, TheHudAndItsPopularityEffectsAreNamedByPosition) {
    TaxiMapUIHud* hud = TaxiMapUIHud::node();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->getHudMSceneName(0).str(), "hud_1_taxi");
    EXPECT_EQ(hud->getHudMSceneName(3).str(), "hud_4_taxi");
    EXPECT_EQ(hud->getPopularPointRecvEffect(2).str(), "hud_watch_eft_3_Type_4");
    EXPECT_EQ(hud->getPopularPointBubble(1).str(), "hud_watch_bubble_2_Type_2");
}

class TaxiHudChecks : public VariantReplay {
protected:
    void SetUp() override {
        SceneGame::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/taxi"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
        ZqFileUtils::ClearSearchPath();
        installRegions(MapKind_TaxiMap);
    }
    void script(const std::string& text) {
        gamepeer::ReplayResult result = replayScript(gamepeer::ReplayScript::Parse(text));
        ASSERT_TRUE(result.ok) << text << ":" << result.line << " " << result.message << "\n" << logs.text();
    }
};

TEST_F(TaxiHudChecks, ACallForAnOccupiedTaxiIsTheBadCallAndItsCancelDeclines) {
    ASSERT_TRUE(startMatch("game_start_taxi.replay")) << logs.text();
    TaxiMapBoard* board = TaxiMap::getMapBoard();
    ASSERT_NE(board, nullptr);
    seatPieces<TaxiMapPlayer>(board);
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

}  // namespace
}  // namespace ingamescene
