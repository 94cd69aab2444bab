#pragma once
// The popup of a character's private set (instant popup 263): what it was opened for (its
// kind, the card's item id and grade, and the slot).
#include "RenderBridge/CCZqPopupEx.h"

class cLuckyItemPrivateSetPopup : public CCZqPopupEx {
public:
    static cLuckyItemPrivateSetPopup* node() {
        auto* popup = new cLuckyItemPrivateSetPopup();
        if (!popup->init()) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }
    // False for a slot outside 0-3.
    bool InitLuckyItemPrivateSetPopup(int kind, int cardItemId, int grade, int slot) {
        if (slot < 0 || slot > 3) return false;
        m_kind = kind;
        m_cardItemId = cardItemId;
        m_grade = grade;
        m_slot = slot;
        return true;
    }
    int getKind() const { return m_kind; }
    int getCardItemId() const { return m_cardItemId; }
    int getGrade() const { return m_grade; }
    int getSlot() const { return m_slot; }

protected:
    cLuckyItemPrivateSetPopup() = default;

private:
    int m_kind = 0;
    int m_cardItemId = 0;
    int m_grade = 0;
    int m_slot = -1;
};
