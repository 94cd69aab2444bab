/*
 * Reports a tap that matches both the fixed kind and the fixed square, and ignores all others.
 */
#include "cScriptPosControlMap.h"

#include "screens/Script/cScriptSystem.h"

void cScriptPosControlMap::ClickBlock(CStateMachine*, int tapKind, int square) {
    if (tapKind != kTapKind || square != kTargetSquare || !g_pScriptSystem) return;
    g_pScriptSystem->setButtonClick(kReportedButton, false);
    cScriptSystem::AllSquaresNormal();
}
