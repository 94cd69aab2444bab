#pragma once
// The popups that show a multi enhance: the step-by-step effect revealing each material's
// result (instant popup 501), the combined effect of the special mode (500), the result popup
// (order popup 50) and the max-enchant event's entrance and leaving animations (502, 503). They
// draw from "spr/lobby_Luckyitem_UI.zqspr" and send nothing.
#include <cstdint>
#include <vector>

#include "ui/CCZqPopupEx.h"
#include "LuckyItemRecords.h"

class CCZqSprite;
class cSkillItem;
class cLuckyItemInfoScene;

// What the result popup shows: money used, refund, successes, failures and the failure reward.
struct _stMultiEnhanceReusltInfo {
    int32_t totalUseMoney;
    int32_t refund;
    int32_t successCount;
    int32_t failCount;
    int32_t rewardKind;
    int32_t rewardValue;
};

class CLuckyItemEnhanceEffectBase : public CCZqPopupEx {
public:
    // Ends the running effect at once; true when something was skipped.
    virtual bool SkipEffect() = 0;
    void startEffect() { m_running = true; }
    bool isEffectRunning() const { return m_running; }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Stops the callbacks, removes the content and closes the popup.
    void EndEnhanceEffect();

protected:
    CLuckyItemEnhanceEffectBase() { setTypePopupEx(type_CCZqPopupEx_Effect_Popup); }
    // The target's widget in "<layer>Luckitem" (tag 0), drawn at a level.
    void drawTarget(int level);
    cLuckyItemInfoScene* targetWidget() const;
    // The sprite's "icon_show_delay" track time in seconds, or the fallback.
    static float iconShowDelay(CCZqSprite* sprite, float fallback);
    int64_t m_skillUID = -1;
    int m_baseLevel = 0;
    bool m_running = false;
};

class CLuckyItemMultiEnhanceEffect : public CLuckyItemEnhanceEffectBase {
public:
    static constexpr int kRevealTag = 0;
    static constexpr int kResultTag = 1;
    static CLuckyItemMultiEnhanceEffect* node();

    virtual long long getSkillUID() const { return m_skillUID; }
    virtual void setSkillUID(long long uid) { m_skillUID = uid; }
    virtual int getSelectCount() const { return m_selectCount; }
    virtual void setSelectCount(int count) { m_selectCount = count; }
    virtual int getCurrentIndex() const { return m_currentIndex; }
    virtual void setCurrentIndex(int index) { m_currentIndex = index; }
    virtual int getSuccessCount() const { return m_successCount; }
    virtual void setSuccessCount(int count) { m_successCount = count; }
    virtual const std::vector<stOwnedSkillUID_Sub>& getResultList() const { return m_results; }
    virtual void setResultList(const std::vector<stOwnedSkillUID_Sub>& list) { m_results = list; }

    // False when the target is not owned or the enchant tab is missing.
    bool InitLuckyItemMultiEnhanceEffect(long long target);
    // Reveals the next material; the end of each reveal calls it again.
    void UpdateEnhanceEffect(engine::Node* node);
    // Marks position index + 1 by its result; the mark's length (0 for a negative index).
    float UpdateSelectItemState(int index);
    void UpdateSelectItem();
    void UpdateEnhanceItemLevel();
    void DeleteEnhanceEffect(engine::Node* node);
    bool SkipEffect() override;

protected:
    CLuckyItemMultiEnhanceEffect() = default;

private:
    int m_selectCount = 0;
    int m_currentIndex = -1;
    int m_successCount = 0;
    std::vector<stOwnedSkillUID_Sub> m_results;
};

class CLuckyItemMultiExpansionEnhanceEffect : public CLuckyItemEnhanceEffectBase {
public:
    static CLuckyItemMultiExpansionEnhanceEffect* node();
    virtual long long getSkillUID() const { return m_skillUID; }
    virtual void setSkillUID(long long uid) { m_skillUID = uid; }
    virtual int getSuccessCount() const { return m_successCount; }
    virtual void setSuccessCount(int count) { m_successCount = count; }

    bool InitLuckyItemMultiExpansionEnhanceEffect(long long target);
    void UpdateEnhanceEffect();
    void UpdateEnhanceLuckyItem();
    bool SkipEffect() override;

protected:
    CLuckyItemMultiExpansionEnhanceEffect() = default;

private:
    int m_successCount = 0;
};

class CLuckyItemMultiEnhanceResulPopup : public CCZqPopupEx {
public:
    static CLuckyItemMultiEnhanceResulPopup* node();
    bool InitLuckyItemMultiEnhanceResulPopup(int kind, long long target, const _stMultiEnhanceReusltInfo& info);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

protected:
    CLuckyItemMultiEnhanceResulPopup() = default;
};

// The max-enchant event's entrance ("FX_enchantStart") or leaving ("FX_enchantEnd") animation.
class cLuckyItemEventMaxEnchantMoveEffect : public CCZqPopupEx {
public:
    bool initSkillData(cSkillItem* item);
    float getLength() const { return m_length; }
    float getScriptDelay(const char* name) const;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    explicit cLuckyItemEventMaxEnchantMoveEffect(bool entrance) : m_entrance(entrance) {}

private:
    bool m_entrance;
    float m_length = 0;
};

class cLuckyItemEventMaxEnchantRightMoveEffect : public cLuckyItemEventMaxEnchantMoveEffect {
public:
    static cLuckyItemEventMaxEnchantRightMoveEffect* node();

protected:
    cLuckyItemEventMaxEnchantRightMoveEffect() : cLuckyItemEventMaxEnchantMoveEffect(true) {}
};

class cLuckyItemEventMaxEnchantLeftMoveEffect : public cLuckyItemEventMaxEnchantMoveEffect {
public:
    static cLuckyItemEventMaxEnchantLeftMoveEffect* node();

protected:
    cLuckyItemEventMaxEnchantLeftMoveEffect() : cLuckyItemEventMaxEnchantMoveEffect(false) {}
};
