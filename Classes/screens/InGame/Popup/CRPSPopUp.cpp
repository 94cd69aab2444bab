/*
 * Dims and restores the match board by walking its squares and changing their state. The backdrop
 * is looked up by its tag, so no pointer to it is kept between the two calls.
 */
#include "CRPSPopUp.h"

#include "screens/InGame/Board/CObjectBoard.h"
#include "screens/InGame/CObjectBlock.h"
#include "screens/InGame/cInGameHelper.h"
#include "model/Data/RgnRecords.h"

namespace {
// Stops at the first index CheckBlock refuses, so the squares must be numbered from 0 without
// gaps; an index that passes but has no object is skipped.
template <class Fn>
void forEachSquare(Fn fn) {
    cInGameHelper* helper = cInGameHelper::sharedClass();
    for (int i = 0; i < RGN_MAX_SQUARES && helper->CheckBlock(i); ++i)
        if (CObjectBlock* square = helper->GetBlock(i)) fn(square);
}
}  // namespace

void CRPSPopUp::EnableDimmed() {
    if (g_pObjBoard && !g_pObjBoard->getChildByTag(kBackdropTag)) g_pObjBoard->addCenterPopBackNotAutoClose();
    forEachSquare([](CObjectBlock* square) {
        if (square->getState() != kDimmedState) square->changeState(kDimmedState);
    });
}

void CRPSPopUp::DisableDimmed() {
    if (g_pObjBoard) g_pObjBoard->removeChildByTag(kBackdropTag);
    // Another popup may have lit some squares meanwhile; those are left as they are.
    if (!cInGameHelper::sharedClass()->IsAllBlockState(kDimmedState)) return;
    forEachSquare([](CObjectBlock* square) {
        if (square->getState() != kNormalState) square->changeState(kNormalState);
    });
}
