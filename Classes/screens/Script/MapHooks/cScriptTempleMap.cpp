/*
 * Answers the awaited tap on the temple map in up to three stages: report the button, close the
 * notice, then raise the square. The first stages are common to the three kinds; a choice ends
 * there, a raise lifts the square alone, and a select adds the board's effects and focus. The
 * square's raised flag is checked before lifting, so a square that is already up does not play its
 * effect again.
 */
#include "cScriptTempleMap.h"

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Maps/Temple/CTemplePlayer.h"
#include "screens/InGame/Maps/Temple/cTempleBlock.h"
#include "screens/InGame/Maps/Temple/cTempleBoard.h"
#include "screens/InGame/Maps/Temple/cTempleMap.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/Script/cScriptSystem.h"

namespace {

constexpr int kPopupZ = 0x4000;
constexpr int kTagGuide = -99;
constexpr int kNoticeRaise = 73;
constexpr int kNoticeChoice = 74;

cTempleMap* templeMap() {
    CInGameData* data = CInGameData::instanceIfAny();
    auto* scene = data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr;
    return scene ? dynamic_cast<cTempleMap*>(scene->getMapProcess()) : nullptr;
}

// Null also when the block exists but is not a temple one, so callers need a single check.
cTempleBlock* templeSquare(int square) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    return helper ? dynamic_cast<cTempleBlock*>(helper->GetBlock(square)) : nullptr;
}

void closeGuides(CObjectBoard* board) {
    if (!board) return;
    board->removeChildByTag(kTagGuide, true);
    board->removeChildByFrontBitTag(kPopupZ);
}

}  // namespace

void cScriptTempleMap::ClickBlock(CStateMachine*, int tapKind, int square) {
    if (tapKind != kTapSelect && tapKind != kTapChoice && tapKind != kTapRaise) return;
    cScriptSystem* script = g_pScriptSystem;
    if (!script || square != script->getOwnSquare()) return;
    // Cleared before the work below, so a repeated tap no longer matches the awaited square.
    script->setOwnSquare(-1);
    script->setButtonClick(11, true);
    CObjectBoard* board = g_pObjBoard;
    // Select and raise share notice 73; only the choice has 74.
    if (board) board->removeChildWithZorderTag(kPopupZ, tapKind == kTapChoice ? kNoticeChoice : kNoticeRaise);
    cScriptSystem::AllSquaresNormal();
    if (tapKind == kTapChoice) return closeGuides(board);
    cTempleMap* map = templeMap();
    // Without a temple map the block stays null, which skips both raising branches below.
    cTempleBlock* block = map ? templeSquare(square) : nullptr;
    if (tapKind == kTapRaise) {
        if (block && !block->getLandUp()) {
            block->setLandUp(true);
            block->BLOCK_LAND_UP(0, block);
        }
        return;
    }
    auto* templeBoard = dynamic_cast<cTempleBoard*>(board);
    if (block && templeBoard && !block->getLandUp()) {
        block->setLandUp(true);
        templeBoard->BOARD_SELECT_LAND_UP_EFFECT(0, map, square);
        cInGameHelper* helper = cInGameHelper::sharedClass();
        // With no helper the side is -1 and no piece is looked up, yet the square still rises.
        const int side = helper ? helper->getNowTurnPNum() : -1;
        templeBoard->BOARD_SELECT_RGN_GARGOYLE_EFFECT(0, map, side, square, nullptr);
        if (auto* piece = helper ? dynamic_cast<CTemplePlayer*>(helper->GetPlayer(side, false)) : nullptr)
            piece->setPlayerReZoder();
        templeBoard->BOARD_BLOCK_FOCUS(0, templeBoard, square, 300, 100);
    }
    // Runs even when the square was already up, so the guides do not outlive the tap.
    closeGuides(board);
}
