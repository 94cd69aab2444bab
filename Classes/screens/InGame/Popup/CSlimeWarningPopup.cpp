/*
 * Shows one of three slime warnings, chosen by kind, and starts the delay that closes it through
 * autoClose.
 */
#include "CSlimeWarningPopup.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

CSlimeWarningPopup* CSlimeWarningPopup::node() { return finishNode(new CSlimeWarningPopup); }

CSlimeWarningPopup::~CSlimeWarningPopup() = default;

bool CSlimeWarningPopup::initSlimeWarningPopup(int kind) {
    // A kind other than 0, 1 or 2 leaves scene null, so init returns false before a layout is
    // loaded or the delay started.
    const char* scene = kind == 1 ? "pop_paint_alram_01" : kind == 0 ? "pop_paint_alram_02" : kind == 2 ? "fs_kingslime_warning" : nullptr;
    if (!scene || !initWithMultiSceneOfFileForIngame("spr/pop_notice.zqspr", scene, false, kPopupOpenActionType_Default))
        return false;
    adjustUINodeToCenter();
    runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(kShowSeconds),
                                                     engine::CallFuncN::create(this, &CUIPopUp::autoClose)));
    return true;
}
