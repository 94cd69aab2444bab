#pragma once
// The lobby's button HUD (child 36 of the lobby). (So far the state of its management sub-menu,
// which the lobby's "<btn>management" toggles; its buttons and locks come with the HUD's work.)
#include "RenderBridge/CCZqUILayer.h"

class LobbyInteractionHud : public CCZqUILayer {
public:
    static LobbyInteractionHud* create() {
        auto* hud = new LobbyInteractionHud();
        if (!hud->init()) {
            delete hud;
            return nullptr;
        }
        hud->autorelease();
        return hud;
    }
    bool GetManagementMenuEnable() const { return m_managementMenu; }
    void SetManagementMenuEnable(bool on) { m_managementMenu = on; }

protected:
    LobbyInteractionHud() = default;

private:
    bool m_managementMenu = false;
};
