// A replayed control turn on the whole road: the loopback peer starts a control match (map kind
// 9), the match scene builds the control map process and board, and the control messages reach
// them through the network client; the player's taps on a selectable square, the control dice,
// the function choice and the gauge go out as 6098, 6099, 6095 and 6096, and 6100 and 6097 follow
// on the virtual clock; an animal-choice round starts on 4712, its pick goes out as 3215 and 4713
// plays the picked animal.
#include <vector>

#include "Classes/InGame/Maps/VariantReplay.h"
#include "screens/InGame/CCZqPopupX.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Maps/Control/CControlPlayer.h"
#include "screens/InGame/Maps/Control/ControlRecords.h"
#include "screens/InGame/Maps/Control/cControlBlock.h"
#include "screens/InGame/Maps/Control/cControlBoard.h"
#include "screens/InGame/Maps/Control/cControlMap.h"
#include "screens/InGame/Maps/Control/cControlMiniGame.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqSpriteACT.h"
#include "ui/CCZqUILayerEx.h"

namespace ingamescene {
namespace {

class ControlReplay : public VariantReplay {
protected:
    void SetUp() override {
        SceneGame::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/control"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/oddeven"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/board"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/animalgame"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/bonus"));
        installRegions(control::kMapKind,
                       [](std::vector<stRgnInfo>& squares) { squares[8].iPosType = control::kPosTypeControlCenter; });
    }
    // Seats' server numbers and control pieces on square 0 (the fixture's players carry no piece
    // item, and the matching scene that numbers the seats is skipped).
    void seatPieces(cControlBoard* board) { VariantReplay::seatPieces<CControlPlayer>(board); }
    // The match's control objects, with pieces seated; false when the scene built others.
    bool controlObjects() {
        map = dynamic_cast<cControlMap*>(game()->getMapProcess());
        board = dynamic_cast<cControlBoard*>(g_pObjBoard);
        if (!map || !board) return false;
        seatPieces(board);
        return !HasFatalFailure();
    }

    cControlMap* map = nullptr;
    cControlBoard* board = nullptr;
};

TEST_F(ControlReplay, APositionChangeFromTheTapToTheControlDice) {
    ASSERT_TRUE(startMatch("game_start_control.replay")) << logs.text();
    ASSERT_TRUE(controlObjects()) << "map kind 9 builds the control map process and board";
    ASSERT_NE(cControlBoard::getControlBlock(0), nullptr) << "the board's squares are control squares";
    ASSERT_TRUE(deliver("control_position_change.replay", [&] { return map->getChoosingPNum() == 0; }));
    EXPECT_TRUE(map->getIsControlCenterActive());
    CObjectBlock* square = cControlMap::getControlBoard() ? cControlBoard::getControlBlock(0) : nullptr;
    ASSERT_NE(square, nullptr);
    ASSERT_TRUE(frameUntil([&] { return square->getState() == cControlBlock::kStatePositionChange; }));
    square->clickBlock();
    step("control_target.replay");
    ASSERT_TRUE(frameUntil([&] { return map->getDiceButtonMode() == cControlMap::kDiceModeControl; }));
    CCZqMenuItemSprite* dice = board->getDiceButton();
    ASSERT_NE(dice, nullptr);
    ASSERT_TRUE(dice->isEnabled());
    dice->activate();
    step("control_dice.replay");
    EXPECT_EQ(map->getChoosingPNum(), -1);
    // The dice result used the base: its target gets the stick mark 0.7 s on.
    bool marked = false;
    for (int i = 0; i < 120 && !marked; ++i) {
        advance(16);
        marked = board->getChildByTag(cControlBoard::tagSTICK_MARK) != nullptr;
    }
    EXPECT_TRUE(marked);
}

TEST_F(ControlReplay, AMagicBuildFromTheChoiceToTheBuildEffect) {
    ASSERT_TRUE(startMatch("game_start_control.replay")) << logs.text();
    ASSERT_TRUE(controlObjects());
    ASSERT_TRUE(deliver("control_function_choice.replay", [&] {
        return game()->getChildWithZorderTag(cControlMap::kChoiceLayer, cControlMap::kTagFunctionChoice) != nullptr;
    }));
    auto* popup = dynamic_cast<CCZqPopupEx*>(game()->getChildWithZorderTag(cControlMap::kChoiceLayer, cControlMap::kTagFunctionChoice));
    ASSERT_NE(popup, nullptr);
    CCZqMenuItemSprite* build = popup->getControlAsCCZqMenuItemSprite("<btn>btn2");
    ASSERT_NE(build, nullptr);
    build->activate();
    step("control_function_answer.replay");
    ASSERT_TRUE(frameUntil([&] { return map->getDiceButtonMode() == cControlMap::kDiceModeRandBuild; }));
    CCZqMenuItemSprite* dice = board->getDiceButton();
    ASSERT_NE(dice, nullptr);
    dice->activate();
    step("control_gauge.replay");
}

TEST_F(ControlReplay, AnAnimalPickFromTheStartToTheCatsSuccess) {
    ASSERT_TRUE(startMatch("game_start_control.replay")) << logs.text();
    ASSERT_TRUE(controlObjects());
    auto animals = [&] { return dynamic_cast<cControlMiniGame*>(game()->getChildByFrontBitTag(0x100000)); };
    ASSERT_TRUE(deliver("control_animal_start.replay", [&] { return animals() != nullptr; }));
    cControlMiniGame* round = animals();
    ASSERT_FALSE(round->getUserGame()->isVisible());  // this client plays
    // The start record's history row (1, 2, 3, 4, 0, 2): the fourth icon is the chicken.
    ASSERT_NE(round->getHistoryIcon(3), nullptr);
    EXPECT_STREQ(round->getHistoryIcon(3)->getSceneName(round->getHistoryIcon(3)->aniGetDrawingNo()), "HistoryIcon_chicken");
    ASSERT_NE(round->getMiniGameBg(), nullptr);
    auto* buttons =
        dynamic_cast<CCZqUILayerEx*>(round->getMiniGameBg()->getChildByTag(cControlMiniGame::kTagButtons));
    ASSERT_NE(buttons, nullptr);
    CCZqMenuItemSprite* cat = buttons->getControlAsCCZqMenuItemSprite("<btn>choice2");
    ASSERT_NE(cat, nullptr);
    ASSERT_TRUE(cat->isVisible());
    cat->activate();
    step("control_animal_pick.replay");
    auto animal = [&] { return dynamic_cast<CCZqSprite*>(round->getMiniGameBg()->getChildByTag(cControlMiniGame::kTagAnimal)); };
    ASSERT_TRUE(frameUntil([&] { return animals() && animal() != nullptr; }));
    CCZqSprite* shown = animal();
    EXPECT_STREQ(shown->getMultiSceneName(shown->aniGetDrawingNo()), "cat_success");
    EXPECT_FALSE(cat->isEnabled()) << "a picked animal stays out";
}

}  // namespace
}  // namespace ingamescene
