#pragma once
// The lucky-item composite tab: a main and a sub item are composed into a new one (compose
// mode, panel "compose_BG"), or an S+ main re-rolls its sub ability with an S+ sub (recompose
// mode, "compose_BG2"). It lists the items the rules allow, previews the result, shows the price
// and sends the mix request; the answer plays the composite effects and the success popup. A
// recompose event counts recompositions and pays rewards at steps.
#include <cstdint>
#include <vector>

#include "cLuckyItemLayer.h"
#include "model/Account/PlayerRecords.h"

class CCZqUILayer;
class cLuckyItemListLayer;
class cSkillItem;

enum enLuckyItemComposeMode : int { LUCKYITEM_COMPOSE_MODE_COMPOSE = 0, LUCKYITEM_COMPOSE_MODE_RECOMPOSE = 1 };
enum eCOMPOSITE_ITEM_ORDER : int { COMPOSITE_ITEM_MAIN = 0, COMPOSITE_ITEM_SUB = 1 };

class cLuckyItemCompositeLayer : public cLuckyItemLayer {
public:
    static constexpr int kListTag = 2;
    static constexpr int kFirstEffectTag = 3;
    static constexpr int kLastEffectTag = 11;
    static constexpr int kListSlotType = 9;
    static constexpr int kMaxSkillInventory = 10000;
    static constexpr int kEventRecompose = 103;
    static constexpr int kSPlusGrade = 5;
    static constexpr int kSGrade = 4;
    static constexpr int kCurrencyGold = 5;
    static constexpr int kCurrencyCoin = 2;
    static constexpr float kReplyTimeout = 25.0f;
    // Instant popups of the tab.
    static constexpr int kPeriodPopupTag = 382;
    static constexpr int kConfirmBoxTag = 393;
    static constexpr int kErrorPopupTag = 455;
    static constexpr int kDeckUnEquipTag = 789;
    static constexpr int kWarningTag = 261;
    static constexpr int kRewardPopupTag = 457;
    static constexpr int kSuccessPopupTag = 460;
    static constexpr int kSPlusEffectTag = 461;
    static constexpr int kEffectPopupTag = 462;
    static constexpr int kRewardOrder = 49;

    static cLuckyItemCompositeLayer* node();
    bool init() override;

    // ==== state, list and redraws (cLuckyItemCompositeLayer.cpp) ====
    void enableItemListTouch(bool on) override;
    void updateLayer() override { resetLuckyItemCompositeLayer(); }
    cLuckyItemListLayer* getLuckyItemListLayer() const;
    CCZqUILayer* getPanel(int mode) const;
    CCZqUILayer* getCurrentPanel() const { return getPanel(m_mode); }

    virtual OWNED_SKILL_INFO getResultSkillItem() const { return m_result; }
    virtual void setResultSkillItem(OWNED_SKILL_INFO result) { m_result = result; }
    virtual bool getEvolMode() const { return m_evolMode; }
    virtual void setEvolMode(bool on) { m_evolMode = on; }
    virtual bool getIsFixedMixSkillEvent() const { return m_fixedMixEvent; }
    virtual void setIsFixedMixSkillEvent(bool on) { m_fixedMixEvent = on; }
    virtual long long getEventSeq() const { return m_eventSeq; }
    virtual void setEventSeq(long long seq) { m_eventSeq = seq; }

    void resetLuckyItemCompositeLayer();
    void ChangeComposeMode(int mode);
    void SkillItemListUpdate(int sortKind);
    void UpdateLuckyItemOrderUI(int sortKind) { SkillItemListUpdate(sortKind); }
    void setCompositeItem(long long uid);
    void setMainSkillItem(int64_t uid, bool showSPlus);
    void setSubSkillItem(int64_t uid, bool showSelect);
    int getEventMixGroupNumber() const { return m_groupNumber; }
    static bool getIsPossibleComposite(cSkillItem* item);
    bool CheckMoney();
    void UpdateItemUI(int64_t uid);
    void ComposeBtnStateUpdate();
    void updateSubAbilityBtn();
    void SetEvolutionMode(bool on);
    void UpdateEventMixGroupListButton();
    void ClearResultSkillItem();
    // The slot animations of the two slots (tags 3 to 11).
    void initAllEffect();
    void UpdateSelectItem(int order);
    void UpdateCancelItem(int order);
    void EffectFirstItemIdle(bool withEffect);
    void EffectSecondItemIdle();

    // ==== commands, answer and effects (cLuckyItemCompositeFlow.cpp) ====
    // The mix answer (8040): two consumed uids, then the result record; a short body is ignored.
    void OnReceive(char* body, int id, int length);
    void PlayCompositeEffect();
    void ResultCompositeItem();
    void CompositeEffectEnd();
    void CompositeEffectNormalEnd(void* continueFlag);
    void UpdateReCompositeEventCount();
    void CheckReCompositeEventCount(float dt);
    // A refused answer ends the wait for the recompose counter.
    void EndReCompositeWait();
    bool isWaitingForCount() const { return m_waiting; }

    void OnCommandList(engine::Node* node, void* command);
    void OnCommandItemList(engine::Node* node, void* command);
    void OnCommand(engine::Node* node, void* command);
    void OnCommandWarning(engine::Node* node, void* command);
    void OnCommandSuccessPop(engine::Node* node, void* command);
    void OnCommandTreasureDefComfirm(engine::Node* node, void* command);
    void OnCommandCollectionMaterialConfirm(engine::Node* node, void* command);
    void OnCommandConfirm(engine::Node* node, void* command);
    void OnCommandPeriodItem(engine::Node* node, void* command);

protected:
    cLuckyItemCompositeLayer() = default;

private:
    void showErrorPopup(const char* textKey);
    void chooseAfterChecks(int64_t uid);
    void playSlotEffect(int tag, const char* scene, bool withMain, bool withSub);
    void stopWaiting();

    int m_mode = LUCKYITEM_COMPOSE_MODE_COMPOSE;
    int64_t m_mainUID = -1;
    int64_t m_subUID = -1;
    int64_t m_mainAtComposing = -1;
    OWNED_SKILL_INFO m_result{};
    int m_groupNumber = -1;
    int m_expectedCount = 0;
    bool m_evolMode = false;
    bool m_fixedMixEvent = false;
    long long m_eventSeq = -1;
    bool m_waiting = false;
    float m_waited = 0;
    std::vector<int64_t> m_listed;
};
