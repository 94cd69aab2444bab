#pragma once
// The popup that announces a completed private set, as the lucky-item manager drives it: it is
// built for a card's item id and grade and queued as order popup 12. It draws no screen of its
// own.
#include "RenderBridge/CCZqPopupEx.h"

class cLuckyItemPrivateSetGainPopup : public CCZqPopupEx {
public:
    static cLuckyItemPrivateSetGainPopup* node() {
        auto* popup = new cLuckyItemPrivateSetGainPopup();
        if (!popup->init()) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }
    // True when built: a positive item id and a grade 0-5.
    bool InitLuckyItemPrivateSetGainPopup(int itemId, int grade) {
        if (itemId <= 0 || grade < 0 || grade > 5) return false;
        m_itemId = itemId;
        m_grade = grade;
        return true;
    }
    int getItemId() const { return m_itemId; }
    int getGrade() const { return m_grade; }

protected:
    cLuckyItemPrivateSetGainPopup() = default;

private:
    int m_itemId = 0;
    int m_grade = -1;
};
