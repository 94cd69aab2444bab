/*
 * Answers the tap the script is waiting for by driving the frozen map directly and then reporting
 * a button to the script system. A tap must pass the kind check and match the script system's own
 * square, which is cleared at once so that a second tap on it finds no match. Both ice cases
 * change the map's picture and the square's record together, while the remote build sends a
 * request instead. The map, the board and the square's block are looked up per tap and checked for
 * null.
 */
#include "cScriptFrozenMap.h"

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Maps/Frozen/CFrozenMap.h"
#include "screens/InGame/cInGameHelper.h"
#include "screens/Script/cScriptSystem.h"

namespace {

constexpr int kPopupZ = 0x4000;
constexpr int kTagGuide = -99;
constexpr int kNoticeBreakIce = 76;
constexpr int kNoticeRemoteBuild = 73;

CFrozenMap* frozenMap() {
    CInGameData* data = CInGameData::instanceIfAny();
    auto* scene = data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr;
    return scene ? dynamic_cast<CFrozenMap*>(scene->getMapProcess()) : nullptr;
}

// Copies the whole record, changes the one flag and writes it back, so the square's other fields
// keep their values. A square without a block is left alone.
void setFrozen(int square, bool frozen) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    CObjectBlock* block = helper ? helper->GetBlock(square) : nullptr;
    if (!block) return;
    stSTRUCT_INFO info = block->getStructInfo();
    info.bIsFrozen = frozen ? 1 : 0;
    block->setStructInfo(info);
}

}  // namespace

void cScriptFrozenMap::ClickBlock(CStateMachine*, int tapKind, int square) {
    if (tapKind != kTapRemoteBuild && tapKind != kTapInstallIce && tapKind != kTapBreakIce) return;
    cScriptSystem* script = g_pScriptSystem;
    if (!script || square != script->getOwnSquare()) return;
    script->setOwnSquare(-1);
    CFrozenMap* map = frozenMap();
    CObjectBoard* board = g_pObjBoard;
    switch (tapKind) {
    case kTapInstallIce:
        if (!map) return;
        // The sixth argument carries the state: 1 here, 0 when the ice breaks.
        map->RECV_NET_FROZEN_FROZEN_ROAD_STATE(0, map, 0, square, square, 1, 0, 0);
        setFrozen(square, true);
        script->setButtonClick(110, true);
        if (board) {
            board->removeChildByTag(kTagGuide, true);
            board->removeChildByFrontBitTag(kPopupZ);
        }
        return;
    case kTapBreakIce:
        if (map) map->RECV_NET_FROZEN_FROZEN_ROAD_STATE(0, map, 0, square, square, 0, 0, 0);
        setFrozen(square, false);
        cScriptSystem::AllSquaresNormal();
        script->setButtonClick(111, true);
        if (board) {
            board->removeChildWithZorderTag(kPopupZ, kNoticeBreakIce);
            board->removeChildByTag(kTagGuide, true);
        }
        return;
    // Only the remote build gets here, since the first check turned every other kind away.
    default:
        script->setButtonClick(11, true);
        if (map) map->SEND_NET_FROZEN_REMOTEBUILD(0, nullptr, square, 0);
        cScriptSystem::AllSquaresNormal();
        if (board) {
            board->removeChildWithZorderTag(kPopupZ, kNoticeRemoteBuild);
            board->removeChildByTag(kTagGuide, true);
        }
        return;
    }
}
