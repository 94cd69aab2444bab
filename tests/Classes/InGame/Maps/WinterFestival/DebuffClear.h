#pragma once
// Whether clearing a winter piece's debuffs takes off an effect child with the tag, which it does
// only while the matching debuff is set (the clear drops the debuff).
#include "engine/Node.h"
#include "screens/InGame/Maps/WinterFestival/WinterFestivalMapPlayer.h"

namespace winterdebuff {

inline bool clearTakesOff(WinterFestivalMapPlayer* piece, int tag) {
    engine::Node* effect = engine::Node::create();
    piece->addChild(effect, 5, tag);
    piece->removeDebuffEffect();
    const bool taken = effect->getParent() == nullptr;
    if (!taken) effect->removeFromParentAndCleanup(true);
    return taken;
}

}  // namespace winterdebuff
