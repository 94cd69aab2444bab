/*
 * Hands out an autoreleased popup, or null when init fails, that carries two numbers from setType
 * to its getters; both stay 0 until setType stores them together.
 */
#pragma once
// The reward popup of the recompose event (order popup 49): its type and sub type.
#include "RenderBridge/CCZqPopupEx.h"

class cLuckyItemCompositeRecomposeRewardPop : public CCZqPopupEx {
public:
    // A caller that keeps the popup must retain it or give it to an owner.
    static cLuckyItemCompositeRecomposeRewardPop* node() {
        auto* popup = new cLuckyItemCompositeRecomposeRewardPop();
        if (!popup->init()) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }
    void setType(int type, int subType) {
        m_type = type;
        m_subType = subType;
    }
    int getType() const { return m_type; }
    int getSubType() const { return m_subType; }

protected:
    cLuckyItemCompositeRecomposeRewardPop() = default;

private:
    int m_type = 0;
    int m_subType = 0;
};
