/*
 * Shows the notice for a move to a mini-game square; its cancel button answers the server directly
 * and closes the popup.
 */
#include "CMiniGameMovePopup.h"

#include "ChoiceNotice.h"
#include "PopupQueries.h"
#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "model/cSoundManager.h"

namespace {
constexpr int kSoundButton = 7;
constexpr int kMiniGameChoice = 185;
}  // namespace

CMiniGameMovePopup* CMiniGameMovePopup::node() { return finishNode(new CMiniGameMovePopup); }

bool CMiniGameMovePopup::initMiniGameMovePopup() {
    if (!choicenotice::build(this, choicenotice::kLuckyFile, "pop_transfer2", true)) return false;
    m_PopupKind = kKind;
    // The text is filled in at run time; a scene without this control still opens.
    if (CCZqFont* info = getControlAsCCZqFont("<text>info_normal")) info->setText(popupquery::text("v69_1039").c_str());
    setCommandTarget(this, &CMiniGameMovePopup::onCommand);
    return true;
}

void CMiniGameMovePopup::onCommand(engine::Node*, void* command) {
    if (!command) return;
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
    if (!choicenotice::is(command, "<btn>cancel")) return;
    // The answer needs a match scene, a map process and a turn player. If one is absent it is
    // skipped, while the squares are reset and the popup closes either way.
    if (choicenotice::matchScene() && popupquery::mapProcess() && choicenotice::turnPlayer())
        cNet::sharedClass()->SendCS_TARGET_RGN_CHOICE_DONE(choicenotice::turnServerPnum(), kMiniGameChoice, -1, 0);
    choicenotice::allSquaresToNormal();
    closeUiPopUp();
}
