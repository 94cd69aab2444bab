/*
 * Builds a notice from a shared scene and handles its buttons. Cancel reports the choice as done
 * with zero values, returns the squares to normal and closes the popup.
 */
#include "CControlNoticeChoosePopUp.h"

#include "cControlMap.h"
#include "screens/InGame/Popup/ChoiceNotice.h"
#include "screens/Script/cScriptSystem.h"
#include "model/cSoundManager.h"

namespace {
constexpr int kSoundButton = 7;
}

CControlNoticeChoosePopUp* CControlNoticeChoosePopUp::node() { return finishNode(new CControlNoticeChoosePopUp); }

CControlNoticeChoosePopUp::~CControlNoticeChoosePopUp() = default;

bool CControlNoticeChoosePopUp::initControlNoticeChoosePopUp(int kind) {
    m_kind = kind;
    if (!choicenotice::build(this, choicenotice::kNoticeFile, "pop_bdX2", true)) return false;
    setCommandTarget(this, &CControlNoticeChoosePopUp::onCommand);
    return true;
}

void CControlNoticeChoosePopUp::onCommand(engine::Node*, void* name) {
    // Clicks under a script layer are dropped before the sound, so they have no effect at all.
    if (!name || (g_pScriptSystem && g_pScriptSystem->IsScriptLayer())) return;
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
    // Other buttons stop here, having played only the click sound.
    if (!choicenotice::is(name, "<btn>cancel")) return;
    if (cControlMap* map = cControlMap::getMapProcess()) map->SEND_NET_CONTROL_MYLAND_PASSMONEYX2_CHOICE_DONE(0, nullptr, 0, 0);
    choicenotice::squaresToNormal();
    closeUiPopUp();
}
