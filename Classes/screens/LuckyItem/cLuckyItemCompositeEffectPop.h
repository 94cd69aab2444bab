#pragma once
// The composite effect (instant popup 462): the scene is picked by the result's and the main's
// grades; at the reveal time the owner shows the result, at the effect's end it ends composing.
#include "ui/CCZqPopupEx.h"
#include "model/Account/PlayerRecords.h"

class cLuckyItemCompositeLayer;

class cLuckyItemCompositeEffectPop : public CCZqPopupEx {
public:
    static cLuckyItemCompositeEffectPop* node();
    bool initEx(const OWNED_SKILL_INFO& result, long long mainUID, bool evolution);
    void ComposeEffectPlay(cLuckyItemCompositeLayer* owner);
    const char* getSceneName() const { return m_scene; }
    float getRevealTime() const { return m_reveal; }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onExit() override;
    // The back key: a frozen currency display is let go and the scene's currencies redrawn.
    void clickBackKeyCallBack();

protected:
    cLuckyItemCompositeEffectPop() = default;

private:
    OWNED_SKILL_INFO m_result{};
    const char* m_scene = "";
    float m_reveal = 0;
    cLuckyItemCompositeLayer* m_owner = nullptr;  // not owned: the tab outlives its popups
    bool m_done = false;
};
