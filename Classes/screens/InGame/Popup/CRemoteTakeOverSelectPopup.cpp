/*
 * Shows a notice with a cancel button for a pending choice. The choice type given at init is kept
 * because it decides both the text shown and the message that cancelling sends.
 */
#include "CRemoteTakeOverSelectPopup.h"

#include "screens/InGame/MapProcess/cMapBase.h"
#include "ChoiceNotice.h"
#include "PopupQueries.h"
#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "model/cSoundManager.h"

namespace {
constexpr int kSoundButton = 7;
}

CRemoteTakeOverSelectPopup* CRemoteTakeOverSelectPopup::node() { return finishNode(new CRemoteTakeOverSelectPopup); }

bool CRemoteTakeOverSelectPopup::initRemoteTakeOverSelectPopup(int choiceType) {
    m_ChoiceType = choiceType;
    if (!choicenotice::build(this, choicenotice::kLuckyFile, "pop_receipt", true)) return false;
    m_PopupKind = kKind;
    setCommandTarget(this, &CRemoteTakeOverSelectPopup::onCommand);
    setSceneCtrlisVisible("<text>info_normal", true);
    // Only kTargetChoiceA replaces the text; other types keep the one from the layout.
    if (choiceType == kTargetChoiceA)
        if (CCZqFont* info = getControlAsCCZqFont("<text>info_normal"))
            info->setText(popupquery::text("v69_1018").c_str());
    return true;
}

void CRemoteTakeOverSelectPopup::onCommand(engine::Node*, void* command) {
    if (!command) return;
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
    // Any non-null command plays the button sound, but only cancel goes further.
    if (!choicenotice::is(command, "<btn>cancel")) return;
    // The two target choices answer the server directly, passing -1. Any other type goes through
    // the map process, if there is one, and also puts the squares back to normal.
    if (m_ChoiceType == kTargetChoiceA || m_ChoiceType == kTargetChoiceB) {
        cNet::sharedClass()->SendCS_TARGET_RGN_CHOICE_DONE(choicenotice::turnServerPnum(), m_ChoiceType, -1, 0);
    } else {
        if (cMapBase* map = popupquery::mapProcess()) map->SEND_NET_REMOTE_TAKE_OVER(0, nullptr, 0, true);
        choicenotice::allSquaresToNormal();
    }
    closeUiPopUp();
}
