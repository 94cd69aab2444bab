// An orbit change on the whole road: the loopback peer starts a planet match, the match scene
// makes the planet map process and board (the squares' sub-orbit points read from the
// background's tracks), the turn state opens the board gear 3 s later, the special choice's
// orbit button answers 21017, the offered squares rise, a tap answers 21018, 20035 sends the
// square to its sub orbit, and a later throw jumps the gap with the orbit table's row.
#include <algorithm>
#include <array>
#include <vector>

#include "Classes/InGame/Maps/VariantReplay.h"
#include "Classes/Util/Data/DataTestSupport.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Maps/Planet/CPlanetBlock.h"
#include "screens/InGame/Maps/Planet/CPlanetBoard.h"
#include "screens/InGame/Maps/Planet/CPlanetMap.h"
#include "screens/InGame/Maps/Planet/CPlanetPlayer.h"
#include "screens/InGame/Maps/Planet/CPlanetPopups.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqMenuItemSprite.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "zqrender/ZqFileUtils.h"

namespace ingamescene {
namespace {

using namespace planet;

class PlanetReplay : public VariantReplay {
protected:
    void SetUp() override {
        SceneGame::SetUp();
        if (HasFatalFailure()) return;
        {
            // The jump after a gap of one square: 75 high in 450 ms.
            datatest::ContentRoot root;
            root.putRecords("Data/OrbitMoveInfo.dat", std::vector<std::array<int32_t, 3>>{{1, 75, 450}});
            ASSERT_TRUE(cDataFileManager::sharedClass()->LoadOrbitMoveInfo("Data/OrbitMoveInfo.dat"));
        }
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/planet"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
        ZqFileUtils::ClearSearchPath();
        installRegions(kMapKind, [](std::vector<stRgnInfo>& squares) {
            for (int square : {4, 12, 20, 28}) squares[square].iPosType = PosType_Special;
        });
    }
    void seatPieces(CPlanetBoard* board) {
        VariantReplay::seatPieces<CPlanetPlayer>(board, [](int slot) { return slot == 0 ? 4 : 20; });
    }
    void run(int ms) {
        for (int t = 0; t < ms; t += 16) advance(16);
    }
};

TEST_F(PlanetReplay, AnOrbitChangeFromTheSpecialChoiceToTheGapJump) {
    ASSERT_TRUE(startMatch("game_start_planet.replay")) << logs.text();
    auto* map = dynamic_cast<CPlanetMap*>(game()->getMapProcess());
    auto* board = dynamic_cast<CPlanetBoard*>(g_pObjBoard);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(board, nullptr);
    auto* square6 = dynamic_cast<CPlanetBlock*>(CInGameData::sharedClass()->getObjectBlock(6));
    ASSERT_NE(square6, nullptr);
    EXPECT_NE(square6->getSubOrbitPos(), engine::Vec2()) << "read from the background's track";
    seatPieces(board);
    if (HasFatalFailure()) return;

    // The turn: the gear idles, then opens 3 s after the decision effect.
    ASSERT_TRUE(deliver("planet.replay", [&] { return board->GetBoardEffectState() == kGearIdle; }));
    run(2900);
    EXPECT_EQ(board->GetBoardEffectState(), kGearIdle);
    run(200);
    EXPECT_EQ(board->GetBoardEffectState(), kGearOpening);

    // The special choice: the orbit button.
    ASSERT_TRUE(deliver("planet_choice.replay", [&] {
        return game()->getChildWithZorderTag(kPopupZ, kTagFunctionChoice) != nullptr;
    }));
    auto* choice = dynamic_cast<CPlanetFunctionChoicePopup*>(game()->getChildWithZorderTag(kPopupZ, kTagFunctionChoice));
    ASSERT_NE(choice, nullptr);
    CCZqMenuItemSprite* orbit = choice->getControlAsCCZqMenuItemSprite("<btn>btn2");
    ASSERT_NE(orbit, nullptr);
    run(600);  // the popup's opening
    orbit->activate();
    step("planet_orbit.replay");
    ASSERT_TRUE(frameUntil([&] { return square6->getState() == kStateOrbitChoice; }));
    EXPECT_NE(board->getChildWithZorderTag(kPopupZ, kTagOrbitChoice), nullptr);
    EXPECT_NE(CInGameData::sharedClass()->getObjectBlock(4)->getState(), kStateOrbitChoice) << "the special square";

    // The tap and the orbit change: the square flies to its sub orbit and greys.
    square6->clickBlock();
    step("planet_tap.replay");
    ASSERT_TRUE(frameUntil([&] { return square6->isOnSubOrbit(); }));
    EXPECT_EQ(board->GetBoardEffectState(), kGearLaunch);
    run(2600);  // 1 s of work, the move 0.5 s later for 0.5 s, the re-tint a second after
    EXPECT_LT(square6->getPosition().distance(square6->getAnchor(0) + square6->getOrbitOffset()), 1.0f);

    // A later throw: 5, (6 passed), 7, 8; the jump onto 7 is the gap's.
    auto* piece = dynamic_cast<CPlanetPlayer*>(CInGameData::sharedClass()->getObjectPlayer(0));
    ASSERT_NE(piece, nullptr);
    ASSERT_TRUE(deliver("planet_move.replay", [&] { return !piece->getPath().empty(); }));
    EXPECT_EQ(piece->getPath(), (std::vector<int>{5, -1, 7, 8}));
    // Two steps of 0.2 s and the gap's jump of 0.45 s (over three ordinary steps it would be 0.6 s).
    int ms = 0;
    for (; ms < 3000 && piece->getCurBlockNum() != 8; ms += 16) advance(16);
    EXPECT_NEAR(ms, 850, 40);
    run(2000);
    EXPECT_EQ(piece->getCurBlockNum(), 8);
}

}  // namespace
}  // namespace ingamescene
