// A cannon turn on the whole road: the loopback peer starts a water cannon match, the match scene
// makes the water cannon map process and board, the server's messages arrive through the network
// client, the player's taps on the function choice and on a square go out as 21006 and 21007,
// the jet is acknowledged with 21008 750 ms after it shows, and the slide of 4514 carries the
// piece along it, wet to its end.
#include <algorithm>
#include <vector>

#include "Classes/InGame/Maps/VariantReplay.h"
#include "Classes/Util/Data/DataTestSupport.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Maps/WaterCannon/CWaterCannonBlock.h"
#include "screens/InGame/Maps/WaterCannon/CWaterCannonBoard.h"
#include "screens/InGame/Maps/WaterCannon/CWaterCannonFunctionChoicePopup.h"
#include "screens/InGame/Maps/WaterCannon/CWaterCannonMap.h"
#include "screens/InGame/Maps/WaterCannon/CWaterCannonPlayer.h"
#include "screens/InGame/Maps/WaterCannon/WaterCannonRecords.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqMenuItemSprite.h"
#include "model/Data/ClientTableRecords.h"
#include "model/Data/cDataFileManager.h"
#include "zqrender/ZqFileUtils.h"

namespace ingamescene {
namespace {

using namespace watercannon;

class WaterCannonReplay : public VariantReplay {
protected:
    void SetUp() override {
        SceneGame::SetUp();
        if (HasFatalFailure()) return;
        {
            datatest::ContentRoot root;
            root.putRecords("Data/WaterMoveInfo.dat",
                            std::vector<_stWaterCannonMoveInfo>{{2, 60, 300, 200, 1, 30, 3, 40, 500, 100}});
            ASSERT_TRUE(cDataFileManager::sharedClass()->LoadWaterCannonMoveInfo("Data/WaterMoveInfo.dat"));
        }
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/watercannon"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/popups"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
        ZqFileUtils::ClearSearchPath();
        installRegions(kMapKind, [](std::vector<stRgnInfo>& squares) {
            for (int square : {4, 12, 20, 28}) squares[square].iPosType = PosType_CannonCenter;
        });
    }
    void seatPieces(CWaterCannonBoard* board) {
        VariantReplay::seatPieces<CWaterCannonPlayer>(board, [](int slot) { return slot == 0 ? 4 : 20; });
    }
};

TEST_F(WaterCannonReplay, ACannonTurnFromTheCentresChoiceToTheSlideAlongTheJet) {
    ASSERT_TRUE(startMatch("game_start_watercannon.replay")) << logs.text();
    auto* map = dynamic_cast<CWaterCannonMap*>(game()->getMapProcess());
    auto* board = dynamic_cast<CWaterCannonBoard*>(g_pObjBoard);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(board, nullptr);
    seatPieces(board);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(deliver("watercannon.replay", [&] {
        return game()->getChildWithZorderTag(kPopupZ, kTagFunctionChoice) != nullptr;
    }));
    auto* choice = dynamic_cast<CWaterCannonFunctionChoicePopup*>(game()->getChildWithZorderTag(kPopupZ, kTagFunctionChoice));
    ASSERT_NE(choice, nullptr);
    CCZqMenuItemSprite* cannon = choice->getControlAsCCZqMenuItemSprite("<btn>btn2");
    ASSERT_NE(cannon, nullptr);
    for (int ms = 0; ms < 600; ms += 16) advance(16);  // the popup's opening
    cannon->activate();
    step("watercannon_choice.replay");
    auto* square7 = dynamic_cast<CWaterCannonBlock*>(CInGameData::sharedClass()->getObjectBlock(7));
    ASSERT_NE(square7, nullptr);
    ASSERT_TRUE(frameUntil([&] { return square7->getState() == kStateJetTarget; }));
    EXPECT_NE(board->getChildWithZorderTag(kPopupZ, kTagInstall), nullptr);
    square7->clickBlock();
    step("watercannon_tap.replay");
    ASSERT_TRUE(frameUntil([&] { return board->getChildByTag(kTagJet + 0) != nullptr; }));
    const auto acks = [&] {
        const auto& got = peer.Received();
        return std::count_if(got.begin(), got.end(),
                             [](const gamepeer::PeerMessage& m) { return m.id == netid::CS_WATERCANNON_EFFECT_DONE; });
    };
    for (int ms = 0; ms < 700; ms += 16) advance(16);
    EXPECT_EQ(acks(), 0) << "21008 waits 750 ms";
    for (int ms = 0; ms < 100; ms += 16) advance(16);
    auto* piece = dynamic_cast<CWaterCannonPlayer*>(CInGameData::sharedClass()->getObjectPlayer(0));
    ASSERT_NE(piece, nullptr);
    ASSERT_TRUE(deliver("watercannon_slide.replay", [&] { return !piece->getSlideSteps().empty(); }));
    EXPECT_EQ(piece->getSlideSteps().size(), 3u);
    int waited = 0;
    while (piece->getCurBlockNum() != 7 && waited < 5000) {
        advance(16);
        waited += 16;
    }
    ASSERT_EQ(piece->getCurBlockNum(), 7);
    for (int ms = 0; ms < 800; ms += 16) advance(16);
    EXPECT_NE(piece->getChildByTag(CWaterCannonPlayer::kTagCover), nullptr) << "the piece ends wet in the jet";
}

}  // namespace
}  // namespace ingamescene
