// A frozen centre's ice install on the whole road: the loopback peer starts a frozen match, the
// match scene makes the frozen map process and board, the server's messages arrive through the
// network client, and the player's taps on the function choice and on a square go out as 6109
// and 6110.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "Classes/InGame/Maps/VariantReplay.h"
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
#include "ui/CCZqUILayerEx.h"
#include "ui/cImgNumber.h"
#include "zqrender/ZqFileUtils.h"

namespace ingamescene {
namespace {

class FrozenReplay : public VariantReplay {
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
        installRegions(frozen::kMapKind,
                       [](std::vector<stRgnInfo>& squares) { squares[6].iPosType = PosType_FrozenCenter; });
    }
    // Frozen pieces, every one on the frozen centre.
    void seatPieces(CFrozenBoard* board) {
        VariantReplay::seatPieces<CFrozenPlayer>(board, [](int) { return 6; });
    }
};

TEST_F(FrozenReplay, TheIceInstallFromTheCentresChoiceToTheTappedSquare) {
    ASSERT_TRUE(startMatch("game_start_frozen.replay")) << logs.text();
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
    ASSERT_TRUE(startMatch("game_start_frozen.replay")) << logs.text();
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
    ASSERT_TRUE(deliver("frozen_slide.replay", [&] { return piece->getWalkTarget() == 6; }));
    EXPECT_NE(square4->GetIceSprite(), nullptr);
    const auto acksSent = [&] {
        const auto& got = peer.Received();
        return std::count_if(got.begin(), got.end(),
                             [](const gamepeer::PeerMessage& m) { return m.id == netid::CS_DONE_MOVE_PLAYER; });
    };
    const auto acks = acksSent();
    // The counts the ice rip-offs on the board show, from their digits ("num<count>").
    std::set<int> ripoffs;
    const auto noteRipoffs = [&] {
        for (engine::Node* child : board->getChildren())
            for (engine::Node* inner : child->getChildren())
                if (auto* ui = dynamic_cast<CCZqUILayerEx*>(inner))
                    if (cImgNumber* number = ui->getControlAsImgNumber("<_imgNum>total_num")) {
                        const std::string digits = number->getMultiSceneName().c_str();
                        if (digits.rfind("num", 0) == 0) ripoffs.insert(std::atoi(digits.c_str() + 3));
                    }
    };
    int waited = 0;
    while (piece->getCurBlockNum() != 6 && waited < 5000) {
        advance(16);
        noteRipoffs();
        waited += 16;
    }
    ASSERT_EQ(piece->getCurBlockNum(), 6);
    EXPECT_EQ(square4->GetIceSprite(), nullptr);
    // The hop and two breaking slides each show the count so far on the board; the landing
    // counts a fourth, which only a landing on another player's square shows.
    EXPECT_EQ(ripoffs, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(acksSent(), acks) << "the landing holds the acknowledgement";
    for (int t = 0; t < 1500; t += 16) advance(16);
    ASSERT_TRUE(frameUntil([&] { return acksSent() == acks + 1; }));
}

}  // namespace
}  // namespace ingamescene
