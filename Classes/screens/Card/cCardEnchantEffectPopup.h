#pragma once
// The enchant result animation (instant popup 527): the materials fly in, the target panel's
// experience gauge fills level by level, the banner plays, the ability gains appear as digits,
// newly opened sockets light up, an S+ skill gain is announced; then taps close it and it fades
// and closes by itself, opening the maximum-level or item-buff follow-up popup when due. A tap
// before the final effect jumps straight to it. The popup swallows every touch while it runs.
//
// Files: set-up, gauge and skip in cCardEnchantEffectPopup.cpp; the final show, gains, sockets
// and end in cCardEnchantEffectEnd.cpp.
#include <cstdint>

#include "ui/CCZqPopupEx.h"
#include "model/Account/PlayerRecords.h"

class CCZqFont;
class CCZqSprite;
class CCZqUILayer;
class CCZqUILayerEx;
class cRondelItem;

class cCardEnchantEffectPopup : public CCZqPopupEx {
public:
    static constexpr int kInstantTag = 527;
    static constexpr const char* kFile = "spr/lobby_card_enchant_effect.zqspr";
    static constexpr const char* kGuideFile = "spr/lobby_bg.zqspr";
    static constexpr int kSuccess = 1;
    static constexpr int kGood = 2;
    static constexpr int kExcellent = 3;
    static constexpr int kMaxCardCount = 4;
    static constexpr int kAbilityRows = 13;

    // Autoreleased; null on failure.
    static cCardEnchantEffectPopup* node();
    ~cCardEnchantEffectPopup() override;

    // The card is already updated to its new state; prevSockets (three, may be null) are its
    // sockets before the answer. False, and nothing runs, without the card's records or scene.
    bool InitCardEnchant(int cardCount, cRondelItem* card, int prevExp, int prevBuffApplyLevel, CCZqUILayerEx* targetPanel,
                         int resultKind, const stSOCKET_INFO* prevSockets);

    // ---- the sequence, chained by actions and end callbacks ----
    void ShowLevelEffect();
    void EndLevelEffect(engine::Node* node);
    void SetGaugeEffect();
    void CheckGaugeEffect();
    void EndGaugeEffect();
    void EndPowerRemove(engine::Node* node);
    void ShowLastEffect();
    void ShowAbilityIncEffect();
    void SetSocketExtendEffect(engine::Node* node);
    void PlayCreateSocketAni(engine::Node* node);
    void AniStopExpectSocket(engine::Node* node);
    void EndLastEffect(engine::Node* node);
    void CloseEffect();
    void RemoveSelectEnchantCardList();
    void SocketExtendEndToTutorial(engine::Node* node);
    void AutoCloseByTouch(engine::Node* node) { (void)node; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void update(float dt) override;
    void onClosePopup() override;

    // ---- members ----
    CCZqSprite* getEffect() const { return m_effect; }
    void setEffect(CCZqSprite* v) { m_effect = v; }
    CCZqSprite* getPowerEffect() const { return m_powerEffect; }
    void setPowerEffect(CCZqSprite* v) { m_powerEffect = v; }
    CCZqSprite* getPowerRemoveEffect() const { return m_powerRemoveEffect; }
    void setPowerRemoveEffect(CCZqSprite* v) { m_powerRemoveEffect = v; }
    CCZqSprite* getFinalEffect() const { return m_finalEffect; }
    void setFinalEffect(CCZqSprite* v) { m_finalEffect = v; }
    CCZqSprite* getLevelUpEffect() const { return m_levelUpEffect; }
    void setLevelUpEffect(CCZqSprite* v) { m_levelUpEffect = v; }
    CCZqSprite* getSuccessEffect() const { return m_successEffect; }
    void setSuccessEffect(CCZqSprite* v) { m_successEffect = v; }
    CCZqSprite* getGauge() const { return m_gauge; }
    void setGauge(CCZqSprite* v) { m_gauge = v; }
    CCZqSprite* getMax() const { return m_max; }
    void setMax(CCZqSprite* v) { m_max = v; }
    CCZqFont* getLevel() const { return m_level; }
    void setLevel(CCZqFont* v) { m_level = v; }
    CCZqUILayerEx* getParentUILayer() const { return m_parentUILayer; }
    void setParentUILayer(CCZqUILayerEx* v) { m_parentUILayer = v; }
    CCZqSprite* getLuckyItemEffect() const { return m_luckyItemEffect; }
    void setLuckyItemEffect(CCZqSprite* v) { m_luckyItemEffect = v; }
    CCZqUILayer* getLuckyItemInfo() const { return m_luckyItemInfo; }
    void setLuckyItemInfo(CCZqUILayer* v) { m_luckyItemInfo = v; }
    int64_t getSelectCardOwnItemUID() const { return m_selectCardUID; }
    void setSelectCardOwnItemUID(int64_t v) { m_selectCardUID = v; }
    int getCardCount() const { return m_cardCount; }
    void setCardCount(int v) { m_cardCount = v; }
    int getPrevExp() const { return m_prevExp; }
    void setPrevExp(int v) { m_prevExp = v; }
    int getPrevLevel() const { return m_prevLevel; }
    void setPrevLevel(int v) { m_prevLevel = v; }
    int getCurLevel() const { return m_curLevel; }
    void setCurLevel(int v) { m_curLevel = v; }
    int getPrevBuffApplyLevel() const { return m_prevBuffApplyLevel; }
    void setPrevBuffApplyLevel(int v) { m_prevBuffApplyLevel = v; }
    cRondelItem* getSelectCard() const { return card(); }
    void setSelectCard(cRondelItem* v) { m_selectCard = v; }

protected:
    cCardEnchantEffectPopup() = default;

private:
    // The enchanted card while it is still owned (or the tutorial's dummy card), else null.
    cRondelItem* card() const;
    // A hidden, stopped effect of the popup's file on the UI root; null when missing.
    CCZqSprite* addEffect(const char* scene, bool loop, int z);
    void restart(CCZqSprite* sprite);
    void stopAndHide(CCZqSprite* sprite);
    int maxLevel() const;
    // The gauge fill the card's experience gives (1 at the maximum level).
    float finalFill() const;
    void setLevelText(int level, bool withMax);
    void resetGaugeBelowMax();
    void setupTutorialCard();
    void setupSPlusGuide();
    bool cardSceneOnEnchantTab() const;
    void openFollowUp();
    float socketDelay(int socket, const char* name) const;

    // Not owned: children of the popup or of the target panel, which outlives the popup.
    CCZqSprite* m_effect = nullptr;
    CCZqSprite* m_powerEffect = nullptr;
    CCZqSprite* m_powerRemoveEffect = nullptr;
    CCZqSprite* m_finalEffect = nullptr;
    CCZqSprite* m_levelUpEffect = nullptr;
    CCZqSprite* m_successEffect = nullptr;
    CCZqSprite* m_gauge = nullptr;
    CCZqSprite* m_max = nullptr;
    CCZqFont* m_level = nullptr;
    CCZqUILayerEx* m_parentUILayer = nullptr;
    CCZqSprite* m_luckyItemEffect = nullptr;
    CCZqUILayer* m_luckyItemInfo = nullptr;
    int64_t m_selectCardUID = 0;
    int m_cardCount = 1;
    int m_prevExp = 0;
    int m_prevLevel = 0;
    int m_curLevel = 0;
    int m_prevBuffApplyLevel = 0;
    cRondelItem* m_selectCard = nullptr;  // owned by the inventory
    int m_gaugeStep = 0;
    stSOCKET_INFO m_prevSockets[3] = {};
    bool m_ended = false;
    bool m_tapCloses = false;
};
