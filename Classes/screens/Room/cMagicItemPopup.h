#pragma once
// The gold card popups of the room: the first draw of a random chance card kept for the match
// (cMagicItemPopup), the drawn card with its rebuy and the angel card offer
// (cMagicItemResultPopup), and the warning before an angel card is drawn away
// (cCheckRebuyAngelCardPopup). All are instant popup 349 (the warning 352).
#include "ui/CCZqPopupEx.h"

class CCZqSprite;

class cMagicItemPopup : public CCZqPopupEx {
public:
    static cMagicItemPopup* node();
    void InitMagicItemPopup();
    void OnCommand(engine::Node* node, void* name);

private:
    cMagicItemPopup() = default;
    bool build();
};

class cCheckRebuyAngelCardPopup : public CCZqPopupEx {
public:
    static cCheckRebuyAngelCardPopup* node();
    void OnCommand(engine::Node* node, void* name);

private:
    cCheckRebuyAngelCardPopup() = default;
    bool build();
};

class cMagicItemResultPopup : public CCZqPopupEx {
public:
    static constexpr int kEffectTag = 101;
    static constexpr int kAngelLayerTag = 100;

    static cMagicItemResultPopup* node();
    // False when the popup must not be shown (no record, or an angel card purchase answered).
    bool InitMagicItemResultPopup(bool withEffect, int mapKind);
    void VisibleControl(bool visible);
    void SetEffect();
    void EndEffect(engine::Node* node);
    void ShowInfo();
    void effectSkip();
    void updateAngelChance();
    void EndAngelAni(float dt);
    void OnCommand(engine::Node* node, void* name);
    void closeMessageBox(engine::Node* node, void* name);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    CCZqSprite* getEffect() const;
    CCZqUILayer* getAngelLayer() const;

private:
    cMagicItemResultPopup() = default;
    bool build();
    void buyAngel(bool free);

    bool m_rebuyConfirmed = false;
};
