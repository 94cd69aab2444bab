/*
 * Shows a notice popup that goes away by itself or when a close command arrives, with the loaded
 * scene's commands routed to onCommand.
 */
#include "TaxiMapNoLapCountUserPopup.h"

#include "screens/InGame/Popup/CNoticePopUp.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

TaxiMapNoLapCountUserPopup* TaxiMapNoLapCountUserPopup::node() { return finishNode(new TaxiMapNoLapCountUserPopup); }

bool TaxiMapNoLapCountUserPopup::initPopup() {
    if (!initWithMultiSceneOfFileForIngame(kFile, kScene, false, static_cast<ePopupOpenActionType>(1))) return false;
    setCommandTarget(this, &TaxiMapNoLapCountUserPopup::onCommand);
    // The timer starts only once the scene has loaded, so a failed load leaves no close pending.
    runAction(engine::Sequence::create(engine::DelayTime::create(kAutoCloseSeconds),
                                       engine::CallFuncN::create(this, &CUIPopUp::autoClose), nullptr));
    return true;
}

void TaxiMapNoLapCountUserPopup::onCommand(engine::Node*, void* name) {
    if (!name) return;
    playCommandSound(name);
    if (ingamenotice::isCloseCommand(name)) closeUiPopUp();
}
