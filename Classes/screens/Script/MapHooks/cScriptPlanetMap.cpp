/*
 * Answers the awaited tap on the planet map: the own square is reset to -1 first, so the same tap
 * cannot report twice, and the button is reported whether or not a board exists. The kind only
 * selects which notice closes.
 */
#include "cScriptPlanetMap.h"

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/Script/cScriptSystem.h"

void cScriptPlanetMap::ClickBlock(CStateMachine*, int tapKind, int square) {
    if (tapKind != kTapRemoteBuild && tapKind != kTapOrbit) return;
    cScriptSystem* script = g_pScriptSystem;
    if (!script || square != script->getOwnSquare()) return;
    script->setOwnSquare(-1);
    script->setButtonClick(11, true);
    CObjectBoard* board = g_pObjBoard;
    if (board) board->BOARD_ARRIVAL_MARK(0, nullptr, -1, 0, 0, nullptr);
    cScriptSystem::AllSquaresNormal();
    if (!board) return;
    board->removeChildWithZorderTag(CObjectBoard::LAYER_DECISION,
                                    tapKind == kTapRemoteBuild ? kNoticeRemoteBuild : kNoticeOrbit);
    board->removeChildByTag(-99, true);
}
