#pragma once
// The lucky-item enhance effects and the multi-enhance result popup, as a reconnect drives
// them: the two effects can be ended at once (the effects stop and the result stands) and say
// whether something was skipped; the result popup is known by its class. They draw nothing
// and show no results of their own.
#include "RenderBridge/CCZqPopupEx.h"

class CLuckyItemEnhanceEffectBase : public CCZqPopupEx {
public:
    // Ends the running effect; true when it was running.
    bool SkipEffect() {
        const bool running = m_running;
        m_running = false;
        return running;
    }
    void startEffect() { m_running = true; }
    bool isEffectRunning() const { return m_running; }

protected:
    CLuckyItemEnhanceEffectBase() { setTypePopupEx(type_CCZqPopupEx_Effect_Popup); }
    bool m_running = false;
};

class CLuckyItemMultiExpansionEnhanceEffect : public CLuckyItemEnhanceEffectBase {
public:
    static CLuckyItemMultiExpansionEnhanceEffect* node() { return make(new CLuckyItemMultiExpansionEnhanceEffect()); }

protected:
    CLuckyItemMultiExpansionEnhanceEffect() = default;
    template <class T>
    static T* make(T* popup) {
        if (!popup->init()) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }
};

class CLuckyItemMultiEnhanceEffect : public CLuckyItemEnhanceEffectBase {
public:
    static CLuckyItemMultiEnhanceEffect* node() {
        auto* popup = new CLuckyItemMultiEnhanceEffect();
        if (!popup->init()) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }

protected:
    CLuckyItemMultiEnhanceEffect() = default;
};

class CLuckyItemMultiEnhanceResulPopup : public CCZqPopupEx {
public:
    static CLuckyItemMultiEnhanceResulPopup* node() {
        auto* popup = new CLuckyItemMultiEnhanceResulPopup();
        if (!popup->init()) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }

protected:
    CLuckyItemMultiEnhanceResulPopup() = default;
};
