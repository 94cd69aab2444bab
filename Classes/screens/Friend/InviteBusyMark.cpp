/*
 * Plays one timed bubble on an invitation row. An earlier bubble under the same tag is removed
 * first, then one action sequence opens the new one, holds it, closes it and reports back, 1.3
 * seconds in all (0.15 + 1.0 + 0.15).
 */
#include "InviteBusyMark.h"

#include "ui/CCZqSprite.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace invitebusy {

bool show(engine::Node* row, const char* file, int reason, const engine::Callback<engine::Node*>& onEnd) {
    if (!row) return false;
    row->removeChildByTag(kTag, true);
    CCZqSprite* mark =
        CCZqSprite::spriteMultiSceneWithFile(file, reason == kReasonInOtherRoom ? "flistSlot2_d" : "flistSlot_d");
    if (!mark) return false;
    row->addChild(mark, kZOrder, kTag);
    // Starts flat, since the first action scales the height up to 1.
    mark->setScaleY(0.0f);
    engine::Node* owner = row;
    mark->runAction(engine::Sequence::create(
        engine::EaseSineOut::create(engine::ScaleTo::create(kOpenSeconds, 1.0f, 1.0f)),
        engine::DelayTime::create(kStaySeconds), engine::ScaleTo::create(kOpenSeconds, 1.0f, 0.0f),
        engine::CallFunc::create([owner, onEnd] { onEnd(owner); }), nullptr));
    return true;
}

}  // namespace invitebusy
