#pragma once
// The S-plus composite effect popup (instant popup 461): the item whose arrival it plays.
#include "RenderBridge/CCZqPopupEx.h"
#include "Util/Account/PlayerRecords.h"

class cLuckyItemCompositeSPlusEffectPop : public CCZqPopupEx {
public:
    static cLuckyItemCompositeSPlusEffectPop* node() {
        auto* popup = new cLuckyItemCompositeSPlusEffectPop();
        if (!popup->init()) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }
    // Plays the effect for the item (the parent, when given, receives the end of the effect).
    void ComposeSPlusEffectPlay(engine::Node* parent, const OWNED_SKILL_INFO& item) {
        m_parent = parent;
        m_item = item;
    }
    const OWNED_SKILL_INFO& getItem() const { return m_item; }

protected:
    cLuckyItemCompositeSPlusEffectPop() = default;

private:
    engine::Node* m_parent = nullptr;
    OWNED_SKILL_INFO m_item{};
};
