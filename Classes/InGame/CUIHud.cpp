/*
 * Makes an autoreleased HUD and gives it its two player numbers once init succeeds.
 */
#include "InGame/CUIHud.h"

CUIHud* CUIHud::create(int serverPNum, int clientPNum) {
    auto* hud = new CUIHud();
    if (!hud->init()) {
        hud->release();
        return nullptr;
    }
    hud->m_ServerPNum = serverPNum;
    hud->m_ClientPNum = clientPNum;
    hud->autorelease();
    return hud;
}
