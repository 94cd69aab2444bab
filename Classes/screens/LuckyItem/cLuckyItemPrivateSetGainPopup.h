#pragma once
// The popup that announces a completed private set (queued by the lucky-item manager as order
// popup 12): the player's best card of the character and, on "equip", the card scene's equip tab
// with the set's automatic equipping.
#include "ui/CCZqPopupEx.h"

class cLuckyItemPrivateSetGainPopup : public CCZqPopupEx {
public:
    static constexpr int kCardScene = 12;

    static cLuckyItemPrivateSetGainPopup* node();
    // False for an item id of 0 or below, a grade outside 0-5, or no owned card of the character.
    bool InitLuckyItemPrivateSetGainPopup(int cardKind, int grade);
    void OnCommand(engine::Node* node, void* data);
    int getItemId() const { return m_itemId; }
    int getGrade() const { return m_grade; }

protected:
    cLuckyItemPrivateSetGainPopup() = default;

private:
    int m_itemId = 0;
    int m_grade = -1;
};
