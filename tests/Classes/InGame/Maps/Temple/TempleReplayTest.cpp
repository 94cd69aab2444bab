// A replayed build-up and land-up on the whole road: the loopback peer starts a temple match and
// sends the temple messages through the network client to the match scene, which made the temple
// map process and board; the player's tap on the offer's build button and on an offered square
// go out as 6091 and 6092, and the raised square's acknowledgement 6093 follows on the virtual
// clock.
#include <vector>

#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "Classes/InGame/Scene/SceneGameFixture.h"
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

class TempleReplay : public SceneGame {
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
        regions.kinds = {0, temple::kMapKind};
        regions.edit = [](std::vector<stRgnInfo>& squares) {
            for (int square : {4, 12, 20, 28}) squares[square].iPosType = PosType_Temple;
        };
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        gGlobal = cGlobal::sharedClass();
    }
    void TearDown() override {
        SceneGame::TearDown();
        g_pObjBoard = nullptr;  // the destroyed match scene does not clear it
        gGlobal = nullptr;
    }
    // Seats' server numbers and temple pieces on square 0 (the fixture's players carry no piece
    // item, and the matching scene that numbers the seats is skipped).
    void seatPieces(cTempleBoard* board) {
        cInGameHelper* helper = cInGameHelper::sharedClass();
        for (int slot = 0; slot < 4; ++slot) {
            if (cPlayer* player = helper->GetPlayerInfo(slot)) player->SetPlayerNum(helper->GetServPNum_ByPN(slot));
            if (CInGameData::sharedClass()->getObjectPlayer(slot)) continue;
            CTemplePlayer* piece = CTemplePlayer::node();
            ASSERT_NE(piece, nullptr);
            piece->setPnum(slot);
            board->addChild(piece);
            CInGameData::sharedClass()->setObjectPlayer(slot, piece);
        }
    }
    void step(const char* name) {
        gamepeer::ReplayResult result = replay(name);
        ASSERT_TRUE(result.ok) << name << ":" << result.line << " " << result.message << "\n" << logs.text();
    }
    boardtest::RegionTable regions;
};

TEST_F(TempleReplay, ABuildUpChoiceAndARaisedSquareOnTheWholeRoad) {
    gamepeer::ReplayResult start = replay("game_start_temple.replay");
    ASSERT_TRUE(start.ok) << start.message << "\n" << logs.text();
    ASSERT_TRUE(frameUntil([&] { return cInGameHelper::sharedClass()->GetPlayerInfo(1)->GetUserInfo()->userUID == 2001; }));
    testsupport::finishSceneTransition();
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_INGAME);
    auto* map = dynamic_cast<cTempleMap*>(game()->getMapProcess());
    auto* board = dynamic_cast<cTempleBoard*>(g_pObjBoard);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(cTempleMap::getMapBlock(1), nullptr);  // the board made temple squares
    seatPieces(board);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(deliver("temple_offer.replay", [&] { return map->getBuildUpRange() == 3; }));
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
    EXPECT_TRUE(cTempleMap::getMapBlock(3)->isDrawnRaised());
}

}  // namespace
}  // namespace ingamescene
