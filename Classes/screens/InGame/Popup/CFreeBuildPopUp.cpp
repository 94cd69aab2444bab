/*
 * Shows the free building notice; its cancel button starts a fade, resets the squares and tells
 * the map process that no site was chosen.
 */
#include "CFreeBuildPopUp.h"

#include "screens/InGame/MapProcess/cMapBase.h"
#include "ChoiceNotice.h"
#include "PopupQueries.h"
#include "ui/CCZqSpriteAction.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

CFreeBuildPopUp* CFreeBuildPopUp::node() { return finishNode(new CFreeBuildPopUp); }

bool CFreeBuildPopUp::initFreeBuildPopUp() {
    m_PopupKind = kKind;
    if (!choicenotice::build(this, choicenotice::kNoticeFile, "popFreeBuild", true)) return false;
    setCommandTarget(this, &CFreeBuildPopUp::onCommand);
    return true;
}

void CFreeBuildPopUp::onCommand(engine::Node*, void* command) {
    if (!command) return;
    playCommandSound(command);
    // The sound has already played here, so in the tutorial Cancel is heard but changes nothing.
    if (!choicenotice::is(command, "<btn>Cancel") || choicenotice::tutorial()) return;
    // It fades out and removes itself rather than closing through the base.
    runAction(engine::Sequence::create(CCZqRecurseFadeTo::create(kFadeOut, 0, false), engine::RemoveSelf::create(),
                                       nullptr));
    // The reset and the message do not wait for the fade: both run while the popup is still on the
    // scene.
    choicenotice::squaresToNormal();
    if (cMapBase* map = popupquery::mapProcess()) map->NET_CHANGE_STRUCT_SHOW(0, nullptr, 0, false);
}
