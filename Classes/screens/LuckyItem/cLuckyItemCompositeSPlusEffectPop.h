#pragma once
// The S+ arrival effect (instant popup 461): after a recompose, or for an S+ item received by
// mail, it plays "combine_ss_bg" (or "combine_ss_bg_small" over the composite tab) and shows the
// item's sub ability from the effect's "<text>s+" track time on.
#include "ui/CCZqPopupEx.h"
#include "model/Account/PlayerRecords.h"

class cLuckyItemCompositeLayer;

class cLuckyItemCompositeSPlusEffectPop : public CCZqPopupEx {
public:
    static cLuckyItemCompositeSPlusEffectPop* node();
    bool initEffect();
    // Plays the effect for the item; with an owner its end continues the owner's composing.
    void ComposeSPlusEffectPlay(engine::Node* owner, const OWNED_SKILL_INFO& item);
    const OWNED_SKILL_INFO& getItem() const { return m_item; }
    void EndEffect();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

protected:
    cLuckyItemCompositeSPlusEffectPop() = default;

private:
    cLuckyItemCompositeLayer* m_owner = nullptr;  // not owned: the tab outlives its popups
    OWNED_SKILL_INFO m_item{};
    bool m_playing = false;
};
