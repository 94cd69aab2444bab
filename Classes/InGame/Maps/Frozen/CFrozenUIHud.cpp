/*
 * Creates the frozen map's player HUD, autoreleased, or null if allocation or init fails; display
 * comes from CUIHud.
 */
#include "InGame/Maps/Frozen/CFrozenUIHud.h"

#include <new>

CFrozenUIHud* CFrozenUIHud::node() {
    auto* hud = new (std::nothrow) CFrozenUIHud();
    if (!hud) return nullptr;
    if (!hud->init()) {
        delete hud;
        return nullptr;
    }
    hud->autorelease();
    return hud;
}

CFrozenUIHud::~CFrozenUIHud() = default;
