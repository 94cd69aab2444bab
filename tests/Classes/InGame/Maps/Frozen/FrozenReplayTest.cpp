// A frozen centre's ice install on the whole road: the loopback peer starts a frozen match, the
// match scene makes the frozen map process and board, the server's messages arrive through the
// network client, and the player's taps on the function choice and on a square go out as 6109
// and 6110.
#include <algorithm>
#include <vector>

#include "Classes/InGame/Board/BoardRegionFixture.h"
#include "Classes/InGame/Scene/SceneGameFixture.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Maps/Frozen/CFrozenBlock.h"
#include "screens/InGame/Maps/Frozen/CFrozenBoard.h"
#include "screens/InGame/Maps/Frozen/CFrozenFunctionChoicePopup.h"
#include "screens/InGame/Maps/Frozen/CFrozenInstallIcePopup.h"
#include "screens/InGame/Maps/Frozen/CFrozenMap.h"
#include "screens/InGame/Maps/Frozen/CFrozenPlayer.h"
#include "screens/InGame/Maps/Frozen/FrozenRecords.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqMenuItemSprite.h"
#include "zqrender/ZqFileUtils.h"

namespace ingamescene {
namespace {

class FrozenReplay : public SceneGame {
protected:
    void SetUp() override {
        SceneGame::SetUp();
        if (HasFatalFailure()) return;
        // The frozen notices come before the shared popups' file of the same name.
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/frozen"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
        ZqFileUtils::ClearSearchPath();
        regions.kinds = {0, frozen::kMapKind};
        regions.edit = [](std::vector<stRgnInfo>& squares) { squares[6].iPosType = PosType_FrozenCenter; };
        ASSERT_TRUE(regions.install(cGlobal::sharedClass()));
        gGlobal = cGlobal::sharedClass();
    }
    void TearDown() override {
        SceneGame::TearDown();
        g_pObjBoard = nullptr;  // the destroyed match scene does not clear it
        gGlobal = nullptr;
    }
    // Seats' server numbers and frozen pieces (the fixture's players carry no piece item), this
    // device's piece on the frozen centre.
    void seatPieces(CFrozenBoard* board) {
        cInGameHelper* helper = cInGameHelper::sharedClass();
        for (int slot = 0; slot < 4; ++slot) {
            if (cPlayer* player = helper->GetPlayerInfo(slot)) player->SetPlayerNum(helper->GetServPNum_ByPN(slot));
            CObjectPlayer* piece = CInGameData::sharedClass()->getObjectPlayer(slot);
            if (!piece) {
                piece = CFrozenPlayer::node();
                ASSERT_NE(piece, nullptr);
                piece->setPnum(slot);
                board->addChild(piece);
                CInGameData::sharedClass()->setObjectPlayer(slot, piece);
            }
            piece->setCurBlockNum(6);
        }
    }
    void step(const char* name) {
        gamepeer::ReplayResult result = replay(name);
        ASSERT_TRUE(result.ok) << name << ":" << result.line << " " << result.message << "\n" << logs.text();
    }
    boardtest::RegionTable regions;
};

TEST_F(FrozenReplay, TheIceInstallFromTheCentresChoiceToTheTappedSquare) {
    gamepeer::ReplayResult start = replay("game_start_frozen.replay");
    ASSERT_TRUE(start.ok) << start.message;
    ASSERT_TRUE(frameUntil([&] { return cInGameHelper::sharedClass()->GetPlayerInfo(1)->GetUserInfo()->userUID == 2001; }));
    testsupport::finishSceneTransition();
    ASSERT_EQ(scenes->getCurSceneID(), SCENE_INGAME);
    auto* map = dynamic_cast<CFrozenMap*>(game()->getMapProcess());
    auto* board = dynamic_cast<CFrozenBoard*>(g_pObjBoard);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(board, nullptr);
    seatPieces(board);
    if (HasFatalFailure()) return;
    auto* square5 = dynamic_cast<CFrozenBlock*>(CInGameData::sharedClass()->getObjectBlock(5));
    auto* square7 = dynamic_cast<CFrozenBlock*>(CInGameData::sharedClass()->getObjectBlock(7));
    ASSERT_NE(square5, nullptr);
    ASSERT_NE(square7, nullptr);
    ASSERT_TRUE(deliver("frozen_install.replay", [&] {
        return game()->getChildWithZorderTag(frozen::kPopupZ, frozen::kTagFunctionChoice) != nullptr;
    }));
    EXPECT_NE(square5->getStructInfo().bIsFrozen, 0);
    EXPECT_NE(square5->GetIceSprite(), nullptr);
    auto* choice = dynamic_cast<CFrozenFunctionChoicePopup*>(
        game()->getChildWithZorderTag(frozen::kPopupZ, frozen::kTagFunctionChoice));
    ASSERT_NE(choice, nullptr);
    CCZqMenuItemSprite* ice = choice->getControlAsCCZqMenuItemSprite("<btn>btn2");
    ASSERT_NE(ice, nullptr);
    for (int ms = 0; ms < 600; ms += 16) advance(16);  // the popup's opening
    ice->activate();
    step("frozen_install_answer.replay");
    ASSERT_TRUE(frameUntil([&] { return board->getChildWithZorderTag(frozen::kPopupZ, frozen::kTagInstallIce) != nullptr; }));
    EXPECT_NE(dynamic_cast<CFrozenInstallIcePopup*>(board->getChildWithZorderTag(frozen::kPopupZ, frozen::kTagInstallIce)),
              nullptr);
    // Square 5 is iced already: only the piece's square and 7 take ice.
    EXPECT_EQ(square5->getState(), frozen::kStateDimmed);
    ASSERT_EQ(square7->getState(), frozen::kStateInstallIce);
    square7->clickBlock();
    step("frozen_install_tap.replay");
    EXPECT_NE(board->getChildWithZorderTag(frozen::kPopupZ, frozen::kTagInstallIce), nullptr);
}

TEST_F(FrozenReplay, ASlideFromTheServersRangeBreaksTheIceLandsAndAcknowledges) {
    gamepeer::ReplayResult start = replay("game_start_frozen.replay");
    ASSERT_TRUE(start.ok) << start.message;
    ASSERT_TRUE(frameUntil([&] { return cInGameHelper::sharedClass()->GetPlayerInfo(1)->GetUserInfo()->userUID == 2001; }));
    testsupport::finishSceneTransition();
    auto* board = dynamic_cast<CFrozenBoard*>(g_pObjBoard);
    ASSERT_NE(board, nullptr);
    seatPieces(board);
    if (HasFatalFailure()) return;
    auto* piece = dynamic_cast<CFrozenPlayer*>(CInGameData::sharedClass()->getObjectPlayer(0));
    ASSERT_NE(piece, nullptr);
    piece->setCurBlockNum(1);
    piece->setWalkTarget(1);
    auto* square4 = dynamic_cast<CFrozenBlock*>(CInGameData::sharedClass()->getObjectBlock(4));
    ASSERT_NE(square4, nullptr);
    ASSERT_TRUE(deliver("frozen_slide.replay", [&] { return !piece->getSlipSteps().empty(); }));
    EXPECT_NE(square4->GetIceSprite(), nullptr);
    const auto acksSent = [&] {
        const auto& got = peer.Received();
        return std::count_if(got.begin(), got.end(),
                             [](const gamepeer::PeerMessage& m) { return m.id == netid::CS_DONE_MOVE_PLAYER; });
    };
    const auto acks = acksSent();
    int waited = 0;
    while (piece->getCurBlockNum() != 6 && waited < 5000) {
        advance(16);
        waited += 16;
    }
    ASSERT_EQ(piece->getCurBlockNum(), 6);
    EXPECT_EQ(square4->GetIceSprite(), nullptr);
    // Hop, two breaking slides and the landing: the rip-off count 4.
    EXPECT_EQ(piece->getSlipCount(), 4);
    EXPECT_EQ(acksSent(), acks) << "the landing holds the acknowledgement";
    for (int t = 0; t < 1500; t += 16) advance(16);
    ASSERT_TRUE(frameUntil([&] { return acksSent() == acks + 1; }));
}

}  // namespace
}  // namespace ingamescene
