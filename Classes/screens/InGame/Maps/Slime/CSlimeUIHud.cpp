/*
 * Lets the base build the HUD, then shows and reskins one of its buttons for the local player.
 */
#include "CSlimeUIHud.h"
#include "screens/InGame/MapProcess/MapFactory.h"

#include <new>

#include "screens/InGame/CCZqPopupX.h"
#include "ui/CCZqMenuItemSprite.h"

namespace {
constexpr const char* kHudFile = "spr/hud.zqspr";
}

CSlimeUIHud* CSlimeUIHud::node() { return mapfactory::initialised(new (std::nothrow) CSlimeUIHud()); }

CSlimeUIHud::~CSlimeUIHud() = default;

void CSlimeUIHud::doHud(const _ITEM_INFO* card, int serverPNum, int position, bool noPopup) {
    CUIHud::doHud(card, serverPNum, position, noPopup);
    // Client slot 0 is the local player; the HUDs of the other slots stay as the base made them.
    if (getClientPNum() != 0) return;
    CCZqPopupX* popup = getHudPopup();
    auto* button = popup ? dynamic_cast<CCZqMenuItemSprite*>(popup->getControlX("<btn>blackhole")) : nullptr;
    if (!button) return;
    button->setVisible(true);
    button->setSceneOfFile(kHudFile, "btn_FlySlime", nullptr, nullptr);
}
