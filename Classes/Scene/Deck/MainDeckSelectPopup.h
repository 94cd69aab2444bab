#pragma once
// The popup in which the lobby, the room, the leagues, the seed-limit popup and the dual-setting
// box let the player pick the main deck. It builds the popup and its close; it lists no deck
// rows.
#include "RenderBridge/CCZqPopupEx.h"

class MainDeckSelectPopup : public CCZqPopupEx {
public:
    static MainDeckSelectPopup* node();
    // False when the layout cannot be built.
    bool initPopup(int deckType, ePopupOpenActionType openAction);
    void setStartListScrollPos(float pos);
    float getStartListScrollPos() const { return m_startScrollPos; }
    int getDeckType() const { return m_deckType; }
    void OnCommand(engine::Node* sender, void* command);

private:
    MainDeckSelectPopup() = default;
    int m_deckType = 2;
    float m_startScrollPos = 0.0f;
};
