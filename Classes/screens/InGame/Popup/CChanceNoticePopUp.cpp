/*
 * Opens the named scene through the shared in-game notice helper with a three-second auto-close
 * time, and closes it early on a close command.
 */
#include "CChanceNoticePopUp.h"

#include "CNoticePopUp.h"

CChanceNoticePopUp* CChanceNoticePopUp::node() {
    return finishNode(new CChanceNoticePopUp);
}

bool CChanceNoticePopUp::initChanceNoticePopUp(const char* scene) {
    return ingamenotice::open(this, kKind, scene, kAutoCloseSeconds);
}

void CChanceNoticePopUp::onCommand(engine::Node*, void* name) {
    if (!name) return;
    playCommandSound(name);
    if (ingamenotice::isCloseCommand(name)) closeUiPopUp();
}
