#pragma once
// The level a lucky item's face draws on its level cover, read as a user sees it.
#include <cstdlib>
#include <cstring>

#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/LuckyItem/cLuckyItemInfoSceneCover.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"

namespace luckyitemtest {

// The level an item's face draws on its level cover ("levelN" of the "Slot_level" layout), 0 when none.
inline int drawnLevel(const cLuckyItemInfoScene* face) {
    cLuckyItemInfoSceneCover* cover = face ? face->getLuckyItemInfoSceneCover() : nullptr;
    if (!cover) return 0;
    for (engine::Node* child : cover->getChildren()) {
        auto* layer = dynamic_cast<CCZqUILayer*>(child);
        if (!layer || layer->getMultiSceneName() != "Slot_level") continue;
        CCZqSprite* mark = layer->getControlAsCCZqSprite("<scene>level");
        if (!mark || mark->aniGetDrawingType() != CCZqSprite::kDrawingTypeScene) return 0;
        const char* name = mark->getSceneName(mark->aniGetDrawingNo());
        return name && std::strncmp(name, "level", 5) == 0 ? std::atoi(name + 5) : 0;
    }
    return 0;
}

}  // namespace luckyitemtest
