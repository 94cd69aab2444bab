#pragma once
// The lucky-item enchant tab: one owned lucky item (the target) is raised by consuming up to five
// others (the materials; two for a target at level 5 and up). It lists the owned items, applies
// the selection rules and their confirmations, shows each material's rate and the gold price,
// picks materials automatically, sends the multi-enhance request, plays the effects of the
// answer and applies it. A max-enchant event marks matching targets with an entrance animation
// and a balloon of its rewards.
#include <cstdint>
#include <vector>

#include "LuckyItemRecords.h"
#include "cLuckyItemLayer.h"
#include "screens/Common/cMessageBox.h"

class CCZqUILayer;
class CCZqScrollLayerEx;
class cInventory;
class cLuckyItemListLayer;
class cSkillItem;
struct _EVENT_INFO_CL;

enum enLuckyItemEnchantMode : int {
    LUCKYITEM_ENCHANT_MODE_DEFAULT = 0,
    LUCKYITEM_ENCHANT_MODE_NORMAL = 1,
    LUCKYITEM_ENCHANT_MODE_SPECIAL = 2,
};

enum : int {
    ENCHANT_FAIL_REWARD_TYPE_SPOINT = 0,
    ENCHANT_FAIL_REWARD_TYPE_GOLD = 1,
    ENCHANT_FAIL_REWARD_TYPE_COIN = 2,
    ENCHANT_FAIL_REWARD_TYPE_PIECE = 3,
};

class cLuckyItemEnchantLayer : public cLuckyItemLayer {
public:
    static constexpr int MAX_SKILL_ENCHANT_MATERIAL = 5;
    static constexpr int kSpecialMaterials = 2;
    static constexpr int kListTag = 3;
    static constexpr int kSlotWidgetTag = 1;
    static constexpr int kMaxSkillInventory = 10000;
    static constexpr int kListSlotType = 8;
    static constexpr int kEventEnchantLuckyItems = 85;
    static constexpr int kBuffEnchantPriceDecrease = 15;
    static constexpr int kCurrencyGold = 5;
    // Instant popups and order popups of the tab.
    static constexpr int kPeriodRewardPopupTag = 381;
    static constexpr int kDeckUnEquipTag = 789;
    static constexpr int kAutoSelectTag = 602;
    static constexpr int kAutoSelectResultTag = 603;
    static constexpr int kNormalMaxEnhanceTag = 506;
    static constexpr int kResultOrder = 50;

    static cLuckyItemEnchantLayer* create();
    static cLuckyItemEnchantLayer* node() { return create(); }
    bool init() override;

    // ==== panels, slots and the list (cLuckyItemEnchantLayer.cpp) ====
    void enableItemListTouch(bool on) override;
    void updateLayer() override { resetLuckyItemEnchantLayer(); }
    cLuckyItemListLayer* getLuckyItemListLayer() const;
    // The panel of a mode (tag 0, 1 or 2), or null.
    CCZqUILayer* getPanel(int mode) const;
    CCZqUILayer* getCurrentPanel() const { return getPanel(m_mode); }
    void resetLuckyItemEnchantLayer();
    void ChangeEnchantMode(int mode);
    int getEnchantMode() const { return m_mode; }
    void SetLuckyItemOrder(int sortKind);
    void UpdateSkillItems(int sortKind);
    void UpdateMaterialItems();
    // While a tutorial runs: the tutorial's dummy items (6 rows, 8 in the special mode).
    void UpdateSkillItems_TutorialPlay(cInventory* inventory, CCZqScrollLayerEx* scroll);
    void UpdateSkillItemsState();
    void UpdateItem(int slot, int64_t uid);
    void UpdateSelectUI();

    // ==== selection (cLuckyItemEnchantSelect.cpp) ====
    void UpdateItemSelected(int64_t uid, bool add);
    void checkSelectItem(int64_t uid);
    bool IsSelectedItem(int64_t uid) const;
    bool IsEnableAddSelectItem() const;
    void ShowNotice(int kind);
    static bool showNoticeCantPeriodItemEnchant(int type, int skillId);
    void ShowPopup(int kind, int unused, const char* textKey);
    void AddStackLuckyItem();
    void RemoveStackCard(int64_t uid);
    void AutoSelectItem(bool clearFirst);
    void AutoExpectSelectItem();
    bool FilterAutoSelectlItem(std::vector<int64_t>& list, int64_t target) const;
    void GetSelectedItemCountPerClass(int& cb, int& a, int& aPlus, int& s, int& sPlus) const;
    int GetSelectItemCount(int type) const;
    void releaseSelectTypeItem(int type);
    int64_t getTargetUID() const { return m_targetUID; }
    bool getTargetChosen() const { return m_targetChosen; }
    const std::vector<int64_t>& getMaterials() const { return m_materials; }
    void setPendingMaterial(int64_t uid) { m_pendingUID = uid; }
    int getConfirmKind() const { return m_confirmKind; }
    // The materials waiting for the request; a reconnect that skips an effect forgets them.
    std::vector<int64_t>* getPendingEnchantMaterials() { return &m_materials; }

    // ==== price, request and result (cLuckyItemEnchantFlow.cpp) ====
    // The gold the chosen materials cost; -1 when a step lies beyond the price table.
    int64_t GetEnhancePrice() const;
    void SetLuckyItemEnhancePrice();
    void RunLuckyItemEnhance();
    void EffectLuckyItemMultiEnhance();
    void FinishEnhanceResult(bool fromSceneEnd = false);
    void DelSkillItem();
    std::vector<stOwnedSkillUID_Sub>& getMultiEnhanceResults() { return m_results; }
    // The failure reward as the answer carries it: the kind in the low half, the amount in the
    // high half.
    void setFailReward(int64_t reward) {
        m_failRewardKind = static_cast<int32_t>(reward & 0xffffffff);
        m_failRewardValue = static_cast<int32_t>(reward >> 32);
    }
    int64_t getFailReward() const {
        return (static_cast<int64_t>(m_failRewardValue) << 32) | static_cast<uint32_t>(m_failRewardKind);
    }
    bool getEffectRunning() const { return m_running; }
    void setEffectRunning(bool on) { m_running = on; }
    int64_t getLastEnhancedTarget() const { return m_lastTarget; }

    // ==== the max-enchant event (cLuckyItemEnchantFlow.cpp) ====
    const _EVENT_INFO_CL* GetMaxEnchantEventInfo(cSkillItem* item) const;
    bool CheckMaxEnchantEventOption(cSkillItem* item) const;
    void UpdateMaxEnchantEvent(cSkillItem* item);
    void ShowMaxEnchantEventBallon();
    void RemoveMaxEnchantEventBallon();
    void RemoveMaxEnchantEventAllBallon();
    void DefaultAllEnchantEventEffect();
    void MaxEnchantEventEffectRightMoveStart(cSkillItem* item);
    void MaxEnchantEventEffectRightMoveEnd();
    // End the entrance / leaving animation at once; true when one was running.
    bool MaxEnchantEventEffectRightMoveSkip();
    void MaxEnchantEventEffectLeftMoveStart(cSkillItem* item);
    void MaxEnchantEventEffectLeftMoveEnd();
    bool MaxEnchantEventEffectLeftMoveSkip();

    // ==== commands (cLuckyItemEnchantSelect.cpp and cLuckyItemEnchantFlow.cpp) ====
    void OnCommandList(engine::Node* node, void* command);
    void OnCommandLuckyItem(engine::Node* node, void* command);
    void OnCommandSelectedLuckyItem(engine::Node* node, void* command);
    void OnCommand(engine::Node* node, void* command);
    void OnCommandConfirm(engine::Node* node, void* command);
    void OnCommandConfirmEx(engine::Node* node, void* command);
    void OnCommandNormalMaxEnhance(engine::Node* node, void* command);
    void OncommandAutoSelect(engine::Node* node, void* command);
    void OnCommandPeriodItemRewardPopup(engine::Node* node, void* command);

protected:
    cLuckyItemEnchantLayer() = default;

private:
    int maxMaterials() const { return m_mode == LUCKYITEM_ENCHANT_MODE_SPECIAL ? kSpecialMaterials : MAX_SKILL_ENCHANT_MATERIAL; }
    void closeConfirmBox();
    void startEnhanceEffect();
    void showResultPopup();
    int64_t stepPrice(int grade, int step) const;
    int64_t lessBuff(int64_t total) const;

    int m_mode = LUCKYITEM_ENCHANT_MODE_DEFAULT;
    bool m_targetChosen = false;
    int64_t m_targetUID = -1;
    int64_t m_pendingUID = -1;
    int64_t m_lastTarget = -1;
    int64_t m_listTargetUID = 0;
    std::vector<int64_t> m_materials;
    std::vector<int64_t> m_expected;
    int m_confirmKind = 0;
    bool m_running = false;
    std::vector<stOwnedSkillUID_Sub> m_results;
    int32_t m_failRewardKind = 0;
    int32_t m_failRewardValue = 0;
    bool m_rightEffect = false;
    bool m_leftEffect = false;
    std::vector<int64_t> m_listed;
};

// Adds the touched item as a material once the player accepts the warning box it is bound to.
class LuckyItemEnchantWarningPopupHandler : public MessageBoxCallbackObject {
public:
    explicit LuckyItemEnchantWarningPopupHandler(int64_t uid) : m_uid(uid) {}
    void OnCommand(engine::Node* sender, void* command) override;

private:
    int64_t m_uid;
};
