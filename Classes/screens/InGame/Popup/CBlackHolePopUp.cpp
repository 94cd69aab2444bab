/*
 * Shows the black hole notice on the board and answers its button. The init builds the scene
 * before registering onCommand; a "<btn>taxOk" tap outside the tutorial sends the answer, resets
 * the squares and closes.
 */
#include "CBlackHolePopUp.h"

#include "screens/InGame/MapProcess/cMapBase.h"
#include "ChoiceNotice.h"
#include "PopupQueries.h"

CBlackHolePopUp* CBlackHolePopUp::node() { return finishNode(new CBlackHolePopUp); }

bool CBlackHolePopUp::initBlackHolePopUp() {
    m_PopupKind = kKind;
    if (!choicenotice::build(this, choicenotice::kNoticeFile, "popBlackHole", true)) return false;
    setCommandTarget(this, &CBlackHolePopUp::onCommand);
    return true;
}

void CBlackHolePopUp::onCommand(engine::Node*, void* command) {
    if (!command || !choicenotice::matchScene() || !choicenotice::mapData() || choicenotice::tutorial()) return;
    playCommandSound(command);
    if (!choicenotice::is(command, "<btn>taxOk")) return;
    // Without a map process nothing is sent, but the squares are still reset and the popup closes.
    if (cMapBase* map = popupquery::mapProcess()) map->NET_BLACKHOLE(0, nullptr, 0, false);
    choicenotice::squaresToNormal();
    closeUiPopUp();
}
