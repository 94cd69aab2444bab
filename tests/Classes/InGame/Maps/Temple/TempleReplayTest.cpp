// A replayed build-up and land-up on the whole road: the loopback peer starts a temple match and
// sends the temple messages through the network client to the match scene, which made the temple
// map process and board; the player's tap on the offer's build button and on an offered square
// go out as 6091 and 6092, and the raised square's acknowledgement 6093 follows on the virtual
// clock.
#include <vector>

#include "Classes/InGame/Maps/VariantReplay.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Maps/Temple/CTemplePlayer.h"
#include "screens/InGame/Maps/Temple/CTemplePopups.h"
#include "screens/InGame/Maps/Temple/TempleRecords.h"
#include "screens/InGame/Maps/Temple/cTempleBlock.h"
#include "screens/InGame/Maps/Temple/cTempleBoard.h"
#include "screens/InGame/Maps/Temple/cTempleMap.h"
#include "ui/CCZqMenuItemSprite.h"

namespace ingamescene {
namespace {

class TempleReplay : public VariantReplay {
protected:
    void SetUp() override {
        SceneGame::SetUp();
        if (HasFatalFailure()) return;
        // The temple's art comes before the shared popups' files of the same names.
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/temple"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
        ZqFileUtils::ClearSearchPath();
        installRegions(temple::kMapKind, [](std::vector<stRgnInfo>& squares) {
            for (int square : {4, 12, 20, 28}) squares[square].iPosType = PosType_Temple;
        });
    }
    // Seats' server numbers and temple pieces on square 0 (the fixture's players carry no piece
    // item, and the matching scene that numbers the seats is skipped).
    void seatPieces(cTempleBoard* board) { VariantReplay::seatPieces<CTemplePlayer>(board); }
};

TEST_F(TempleReplay, ABuildUpChoiceAndARaisedSquareOnTheWholeRoad) {
    ASSERT_TRUE(startMatch("game_start_temple.replay")) << logs.text();
    auto* map = dynamic_cast<cTempleMap*>(game()->getMapProcess());
    auto* board = dynamic_cast<cTempleBoard*>(g_pObjBoard);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(cTempleMap::getMapBlock(1), nullptr);  // the board made temple squares
    seatPieces(board);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(deliver("temple_offer.replay", [&] {
        return game()->getChildWithZorderTag(temple::kLayerTurnPopup, temple::kTagChoicePopup) != nullptr;
    }));
    auto* popup = dynamic_cast<CTempleLandUpORBuildUpChoosePopUp*>(
        game()->getChildWithZorderTag(temple::kLayerTurnPopup, temple::kTagChoicePopup));
    ASSERT_NE(popup, nullptr) << logs.text();
    CCZqMenuItemSprite* build = popup->getControlAsCCZqMenuItemSprite("<btn>btn2");
    ASSERT_NE(build, nullptr);
    build->activate();
    step("temple_build_up.replay");
    cTempleBlock* square = cTempleMap::getMapBlock(1);
    ASSERT_TRUE(frameUntil([&] { return square->getState() == temple::kStateBuildUpChoice; }));
    EXPECT_NE(board->getChildWithZorderTag(temple::kLayerTurnPopup, temple::kNoticeBuildUp), nullptr);
    EXPECT_NE(cTempleMap::getMapBlock(0)->getState(), temple::kStateBuildUpChoice);  // the piece's own square
    square->clickBlock();
    step("temple_land_up.replay");
    EXPECT_TRUE(cTempleMap::getMapBlock(3)->getLandUp());
    // Drawn raised: one above its base z-order on the board.
    cTempleBlock* raised = cTempleMap::getMapBlock(3);
    EXPECT_EQ(raised->getLocalZOrder(), raised->getBaseZorder() + 1);
}

}  // namespace
}  // namespace ingamescene
