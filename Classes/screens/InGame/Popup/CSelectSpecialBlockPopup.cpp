/*
 * Builds the special-square notice inside init() rather than in a separate init call, so the popup
 * is ready once node() returns it. Its cancel button sends the turn player's give-up through cNet
 * and then closes the popup.
 */
#include "CSelectSpecialBlockPopup.h"

#include "ChoiceNotice.h"
#include "PopupQueries.h"
#include "screens/InGame/cInGameHelper.h"
#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "model/cSoundManager.h"

namespace {
constexpr int kSoundButton = 7;
}

CSelectSpecialBlockPopup* CSelectSpecialBlockPopup::node() { return finishNode(new CSelectSpecialBlockPopup); }

bool CSelectSpecialBlockPopup::init() {
    // build() below enters init() again on this same object. With m_building set, that inner pass
    // stops at the base initialisation instead of building without end.
    if (m_building) return CUIPopUp::init();
    if (!CUIPopUp::init()) return false;
    // The plain file name: this notice is not mapped to the match's variant of the file.
    m_building = true;
    const bool built = choicenotice::build(this, choicenotice::kLuckyFile, "pop_transfer2", false, true);
    m_building = false;
    if (!built) return false;
    m_PopupKind = kKind;
    if (CCZqFont* info = getControlAsCCZqFont("<text>info_normal")) info->setText(popupquery::text("v62_1063").c_str());
    setCommandTarget(this, &CSelectSpecialBlockPopup::onCommand);
    return true;
}

void CSelectSpecialBlockPopup::onCommand(engine::Node*, void* command) {
    if (!command) return;
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
    if (!choicenotice::exactly(command, "<btn>cancel")) return;
    // The send needs a running map process and the own player in the match; the popup closes with
    // or without it.
    if (popupquery::mapProcess() && cInGameHelper::sharedClass()->GetMyPlayerInfoInGame())
        cNet::sharedClass()->SendCS_SPECIAL_RGN_MOVE_CHOICE(choicenotice::turnServerPnum(), 0, 1);
    closeUiPopUp();
}
