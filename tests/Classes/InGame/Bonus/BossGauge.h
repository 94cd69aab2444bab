#pragma once
// The boss's HP gauge as the boss drew it: the popup child that holds the "<layer>gauge_hp"
// layer, and its bars found by the scene they show ("gauge_hp", "gauge_hp2", "gauge_hp3"); and
// the activity sprite it shows.
#include <cstring>

#include "screens/InGame/Bonus/CBossMonster.h"
#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqSpriteACT.h"

namespace bosstest {

inline CCZqPopupX* bossGauge(engine::Node* boss) {
    for (engine::Node* child : boss->getChildren())
        if (auto* popup = dynamic_cast<CCZqPopupX*>(child))
            if (popup->getControlX("<layer>gauge_hp")) return popup;
    return nullptr;
}

inline CCZqSprite* bossGaugeBar(engine::Node* boss, const char* scene) {
    CCZqPopupX* gauge = bossGauge(boss);
    engine::Node* bars = gauge ? gauge->getControlX("<layer>gauge_hp") : nullptr;
    if (!bars) return nullptr;
    for (engine::Node* child : bars->getChildren())
        if (auto* bar = dynamic_cast<CCZqSprite*>(child)) {
            const char* name = bar->getMultiSceneName(bar->aniGetDrawingNo());
            if (name && std::strcmp(name, scene) == 0) return bar;
        }
    return nullptr;
}

// The activity the boss shows: its sprite child drawn at the activity order (4), other than the
// gauge's plus mark; null when none.
inline CCZqSpriteACT* bossActivity(engine::Node* boss) {
    for (engine::Node* child : boss->getChildren())
        if (auto* sprite = dynamic_cast<CCZqSpriteACT*>(child))
            if (child->getLocalZOrder() == 4 && child->getTag() != CBossMonster::tagGAUGE_PLUS) return sprite;
    return nullptr;
}

// The shown activity's opacity, -1 without one.
inline int bossActivityOpacity(engine::Node* boss) {
    CCZqSpriteACT* sprite = bossActivity(boss);
    return sprite ? sprite->getOpacity() : -1;
}

}  // namespace bosstest
