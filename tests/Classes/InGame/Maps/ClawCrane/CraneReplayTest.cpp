// A replayed pull-out on the whole road: the loopback peer starts a claw crane match and sends
// the crane messages through the network client to the match scene; the player's taps on the
// goods button and on a selectable square go out as 21000 and 21002, and the answers 21001, 21003
// and 21004 follow on the virtual clock.
#include <cstring>
#include <vector>

#include "Classes/InGame/Maps/VariantReplay.h"
#include "Classes/Util/Data/DataTestSupport.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Maps/ClawCrane/CClawCraneMap.h"
#include "screens/InGame/Maps/ClawCrane/CClawCraneMapBlock.h"
#include "screens/InGame/Maps/ClawCrane/CClawCraneMapPlayer.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Maps/ClawCrane/cClawCranBoard.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Data/GlobalGameConstants.h"
#include "model/Data/cDataFileManager.h"

namespace ingamescene {
namespace {

stCraneProbability row(int kind, int value) {
    stCraneProbability r{};
    r.iGachaType = kind;
    r.iValue = value;
    for (int& w : r.iLineWeight) w = 1;
    std::strncpy(r.szSoundName, "-1", sizeof r.szSoundName);
    return r;
}

class CraneReplay : public VariantReplay {
protected:
    void SetUp() override {
        SceneGame::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/crane"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
        regions.extraFiles = [](const std::function<void(const std::string&, const std::string&)>& put) {
            const std::vector<stCraneProbability> rows = {row(0, 3), row(0, 1), row(1, 10), row(1, 5), row(2, 1), row(2, 2)};
            put("Data/CraneProbability.dat", datatest::ContentRoot::bytesOf(rows));
            std::vector<stCraneOption> options(17, stCraneOption{{2, 2, 2, 2}});
            put("Data/CraneOption.dat", datatest::ContentRoot::bytesOf(options));
        };
        installRegions(clawcrane::kMapKind);
    }
    void TearDown() override {
        BLOCKING_START_TURN = 0;
        VariantReplay::TearDown();
    }
    // Seats' server numbers and crane pieces on square 0 (the fixture's players carry no piece
    // item, and the matching scene that numbers the seats is skipped).
    void seatPieces(cClawCranBoard* board) { VariantReplay::seatPieces<CClawCraneMapPlayer>(board); }
};

TEST_F(CraneReplay, APullOutFromTheDoorToTheDrop) {
    ASSERT_TRUE(startMatch("game_start_crane.replay")) << logs.text();
    auto* map = dynamic_cast<CClawCraneMap*>(game()->getMapProcess());
    auto* board = dynamic_cast<cClawCranBoard*>(g_pObjBoard);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(board, nullptr);
    seatPieces(board);
    if (HasFatalFailure()) return;
    BLOCKING_START_TURN = 1000;
    ASSERT_TRUE(deliver("crane.replay", [&] { return map->getCraneStep() == 1; }));
    CCZqUILayerEx* layout = board->getGoodsLayout();
    ASSERT_NE(layout, nullptr);
    // The shuffled order, and each button's goods image in its kind's colour.
    const int kinds[3] = {2, 1, 0};
    CCZqMenuItemSprite* buttons[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "<btn>" + std::to_string(i + 1);
        buttons[i] = layout->getControlAsCCZqMenuItemSprite(name.c_str());
        ASSERT_NE(buttons[i], nullptr) << name;
        EXPECT_EQ(reinterpret_cast<intptr_t>(buttons[i]->getUserData()), kinds[i]) << name;
        auto* image = dynamic_cast<CCZqSprite*>(buttons[i]->getChildByTag(cClawCranBoard::kTagSecondDoll + kinds[i]));
        ASSERT_NE(image, nullptr) << name;
        EXPECT_STREQ(image->getMultiSceneName(image->aniGetDrawingNo()), ("Goods_" + std::to_string(kinds[i])).c_str());
        EXPECT_FALSE(buttons[i]->isEnabled()) << "pressable before the door opened: " << name;
    }
    for (int ms = 0; ms < 600; ms += 16) advance(16);
    for (CCZqMenuItemSprite* button : buttons) EXPECT_TRUE(button->isEnabled());
    buttons[0]->activate();
    step("crane_catch.replay");
    auto* one = dynamic_cast<CClawCraneMapBlock*>(CClawCraneMap::getMapBlock(1));
    ASSERT_NE(one, nullptr);
    ASSERT_TRUE(frameUntil([&] { return one->getState() == CClawCraneMapBlock::kStateSelectable; }));
    EXPECT_EQ(map->getCraneStep(), 4);
    one->clickBlock();
    step("crane_drop.replay");
    EXPECT_EQ(map->getTargetSquare(), 1);
    for (int ms = 0; ms < 600; ms += 16) advance(16);
    EXPECT_EQ(map->getCraneStep(), 0);  // the crane ended 0.5 s after the drop
}

TEST_F(CraneReplay, AnOpponentDisturbsWithTheButtonWhileTheCraneTravels) {
    ASSERT_TRUE(startMatch("game_start_crane.replay")) << logs.text();
    auto* map = dynamic_cast<CClawCraneMap*>(game()->getMapProcess());
    auto* board = dynamic_cast<cClawCranBoard*>(g_pObjBoard);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(board, nullptr);
    seatPieces(board);
    if (HasFatalFailure()) return;
    BLOCKING_START_TURN = -1000;  // disturbing is possible from the first turn
    cGlobal::sharedClass()->getRoomInfo()->startUserNum = 4;  // the crane options' column of four players
    gDataFileMan = cDataFileManager::sharedClass();
    gDataFileMan->setClientOption(1, 78);
    CCZqMenuItemSprite* roll = board->getDisturbButton();
    ASSERT_NE(roll, nullptr);
    EXPECT_FALSE(board->getDisturbLayout()->isVisible());
    step("crane_disturb.replay");
    ASSERT_EQ(map->getCraneStep(), 5);
    EXPECT_TRUE(board->getDisturbLayout()->isVisible());
    EXPECT_EQ(CClawCraneMap::usedBlockingCount(cInGameHelper::sharedClass()->GetMyPlayerInfoInGame()), 2);
    EXPECT_TRUE(roll->isEnabled());
    EXPECT_TRUE(map->isAccelerometerEnabled());  // on exactly while the button is pressable
    roll->activate();
    step("crane_disturb_press.replay");
    auto* mine = dynamic_cast<CClawCraneMapPlayer*>(CInGameData::sharedClass()->getObjectPlayer(0));
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->getDisturbPresses(), 1);
    EXPECT_FALSE(roll->isEnabled());
    EXPECT_FALSE(map->isAccelerometerEnabled());
    // The disturbance succeeded: the drop's end shakes and drops the crane.
    step("crane_disturbed_fall.replay");
    EXPECT_EQ(map->getCraneStep(), 7);
    gDataFileMan->setClientOption(0, 78);
    gDataFileMan = nullptr;
}

}  // namespace
}  // namespace ingamescene
