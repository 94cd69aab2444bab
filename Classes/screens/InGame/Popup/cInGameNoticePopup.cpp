/*
 * Opens a notice through the ingamenotice helpers, which receive the delay at initNoticePopUp, and
 * plays a command's sound before testing it for a close.
 */
#include "cInGameNoticePopup.h"

#include "CNoticePopUp.h"

cInGameNoticePopup* cInGameNoticePopup::node() {
    return finishNode(new cInGameNoticePopup);
}

bool cInGameNoticePopup::initNoticePopUp(const char* scene) {
    return ingamenotice::open(this, kKind, scene, m_AutoCloseDelay);
}

void cInGameNoticePopup::onCommand(engine::Node*, void* name) {
    if (!name) return;
    playCommandSound(name);
    if (ingamenotice::isCloseCommand(name)) closeUiPopUp();
}
