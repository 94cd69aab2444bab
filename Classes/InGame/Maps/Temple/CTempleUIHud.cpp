/*
 * Creates the temple HUD autoreleased, or gives null when allocation or init fails.
 */
#include "InGame/Maps/Temple/CTempleUIHud.h"

#include <new>

CTempleUIHud* CTempleUIHud::node() {
    auto* hud = new (std::nothrow) CTempleUIHud();
    if (!hud) return nullptr;
    if (!hud->init()) {
        delete hud;
        return nullptr;
    }
    hud->autorelease();
    return hud;
}

CTempleUIHud::~CTempleUIHud() = default;
