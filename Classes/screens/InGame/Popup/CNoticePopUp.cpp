/*
 * Opens in-game notices that close by themselves after a delay, or earlier through a close or
 * cancel button. The ingamenotice helpers serve four popup types: open() loads the scene, connects
 * the type's own handler and starts the timer, and isCloseCommand() recognises the closing
 * buttons. CNoticePopUp builds on both.
 */
#include "CNoticePopUp.h"

#include <strings.h>

#include "CChanceNoticePopUp.h"
#include "CNoticePopUpMultiLine.h"
#include "cInGameNoticePopup.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {
constexpr int kDefaultOpenAction = 1;
}  // namespace

namespace ingamenotice {

// A template is needed because &T::onCommand must name the handler of the concrete type.
template <class T>
bool open(T* popup, int kind, const char* scene, float delay) {
    popup->setPopupKind(kind);
    if (!scene || !popup->initWithMultiSceneOfFileForIngame(CNoticePopUp::kFile, scene, false,
                                                            static_cast<ePopupOpenActionType>(kDefaultOpenAction)))
        return false;
    popup->setCommandTarget(popup, &T::onCommand);
    // The timer starts only after a successful load and runs as an action of the popup itself.
    popup->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                              engine::CallFuncN::create(popup, &CUIPopUp::autoClose), nullptr));
    return true;
}

// The template body is in a source file, so other files can link only to the types instantiated
// here.
template bool open<CNoticePopUp>(CNoticePopUp*, int, const char*, float);
template bool open<CChanceNoticePopUp>(CChanceNoticePopUp*, int, const char*, float);
template bool open<CNoticePopUpMultiLine>(CNoticePopUpMultiLine*, int, const char*, float);
template bool open<cInGameNoticePopup>(cInGameNoticePopup*, int, const char*, float);

bool isCloseCommand(const void* name) {
    const char* command = static_cast<const char*>(name);
    return command && (strcasecmp(command, "<btn>close") == 0 || strcasecmp(command, "<btn>Cancel") == 0);
}

}  // namespace ingamenotice

CNoticePopUp* CNoticePopUp::node() {
    return finishNode(new CNoticePopUp);
}

bool CNoticePopUp::initNoticePopUp(const char* scene) {
    return ingamenotice::open(this, kKind, scene, kAutoCloseSeconds);
}

void CNoticePopUp::onCommand(engine::Node*, void* name) {
    if (!name) return;
    playCommandSound(name);
    // Other buttons just make their sound, and the timer runs on.
    if (ingamenotice::isCloseCommand(name)) closeUiPopUp();
}
