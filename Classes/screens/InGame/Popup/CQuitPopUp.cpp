/*
 * Builds the give-up question from a notice layout and answers its two buttons. The buttons and
 * the back key both end in onCommand, which compares command names without regard to case; the
 * back key simply passes in the cancel button's name. Confirming sends a request at most and
 * leaves the popup open, while cancelling closes it.
 */
#include "CQuitPopUp.h"

#include <strings.h>

#include "client/cNet.h"
#include "ui/CCZqNodeUtil.h"
#include "model/Account/cGlobal.h"
#include "engine/Event.h"

namespace {
constexpr int kDefaultOpenAction = 1;
}  // namespace

CQuitPopUp* CQuitPopUp::node() {
    return finishNode(new CQuitPopUp);
}

bool CQuitPopUp::initQuitPopUp() {
    m_PopupKind = kKind;
    if (!initWithMultiSceneOfFileForIngame(kFile, kScene, false, static_cast<ePopupOpenActionType>(kDefaultOpenAction)))
        return false;
    preventTouchInside(true);
    preventTouchOutside(true);
    setCommandTarget(this, &CQuitPopUp::onCommand);
    setPopupTitleEffect();
    return true;
}

void CQuitPopUp::onCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    if (!command) return;
    playCommandSound(command);
    if (strcasecmp(command, "<btn>btnOk") == 0) {
        // The server ends the match after a give-up; the question stays until then.
        cGlobal* global = cGlobal::sharedClass();
        if (global && global->getAiPlayFlag()) cNet::sharedClass()->SendCCS_SINGLE_MATCH_GIVEUP();
    } else if (strcasecmp(command, "<btn>cancle") == 0) {
        closeUiPopUp();
    }
}

void CQuitPopUp::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    // A back key that arrives while the popup is hidden is left alone, and its event stays free to
    // travel on to other listeners.
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK || !cczqGetIsVisibleFromAncestor(this)) return;
    retain();  // the command closes the popup
    onCommand(static_cast<engine::Node*>(nullptr), static_cast<void*>(const_cast<char*>("<btn>cancle")));
    if (event) event->stopPropagation();
    release();
}
