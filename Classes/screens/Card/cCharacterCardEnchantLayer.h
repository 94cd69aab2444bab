#pragma once
// The enchant tab of the character-card scene (child 398 of the scene): the guide panel, the
// target panel with the card being enchanted, the material panel with its strip of chosen cards,
// and the card list. Materials follow a fixed order of rules, each refusal with its notice; a
// target at its maximum level of grade A+ or above switches to socket extension, where same-grade
// cards open further sockets instead of adding experience.
//
// Files: panels, the list and the target in cCharacterCardEnchantLayer.cpp; the material rules,
// strip, stacks and rule tests in cCharacterCardEnchantMaterials.cpp; the material panel, the
// automatic selection, the requests and the socket preview in cCharacterCardEnchantRequests.cpp.
#include <cstdint>
#include <map>
#include <vector>

#include "ui/CCZqNode.h"

class CCZqUILayer;
class CCZqUILayerEx;
class CCZqScrollLayerEx;
class cCardInfoScene;
class cCharacterCardListLayer;
class cRondelItem;
struct _ITEM_INFO;

class cCharacterCardEnchantLayer : public CCZqLayer {
public:
    static constexpr const char* kFile = "spr/lobby_card_enchant.zqspr";
    static constexpr const char* kListFile = "spr/lobby_card_character.zqspr";
    // Children of the tab.
    static constexpr int kGuidePanelTag = 0;
    static constexpr int kTargetPanelTag = 1;
    static constexpr int kMaterialPanelTag = 2;
    static constexpr int kListTag = 3;
    static constexpr int kTargetFaceTag = 4;  // in the target panel's "<layer>card"
    static constexpr int kScratchTag = 5;
    // Instant popups the tab opens or looks up.
    static constexpr int kPeriodPopupTag = 382;
    static constexpr int kSocketQuestionTag = 393;
    static constexpr int kRestoreQuestionTag = 443;
    static constexpr int kEffectPopupTag = 527;
    static constexpr int kSortPopupTag = 534;
    static constexpr int kAutoSelectTag = 602;
    static constexpr int kAutoResultTag = 603;
    static constexpr int kDeckNoticeTag = 789;
    static constexpr int kMaxSockets = 3;
    static constexpr int kMinStripRows = 4;
    static constexpr int kTypeCount = 8;

    // Autoreleased; null on failure.
    static cCharacterCardEnchantLayer* node();
    bool init() override;
    virtual cRondelItem* getSelectItem() const { return m_selectItem; }
    virtual void setSelectItem(cRondelItem* card) { m_selectItem = card; }

    // ---- state read by the scene, the lists, the sorts and the popups ----
    bool getTargetFlag() const { return m_targetFlag; }
    int64_t getTargetCardUID() const { return m_targetCardUID; }
    void setTargetCardUID(int64_t uid) { m_targetCardUID = uid; }
    void setExtendMode(bool on) { m_extendMode = on; }
    int getSocketTarget() const { return m_socketTarget; }
    bool getSocketNoticeFlag() const { return m_socketNotice; }
    void setSocketNoticeFlag(bool on) { m_socketNotice = on; }
    int64_t getCost() const { return m_cost; }
    bool getMaxExampleFlag() const { return m_maxExample; }
    // The chosen materials (owned uids, in the order chosen) and the target's character type.
    std::vector<int64_t>& getSelectedMaterials() { return m_materials; }
    int getCharacterType() const;

    // ---- the card list (Algorithms 1) ----
    void UpdateInventoryEnchant();
    void UpdateInventoryCardList();
    void UpdateInventoryMaterialCardList();
    void Script_UpdateInventoryCardList();
    void ClearInventoryEnchant();
    void ResetShopButton();

    // ---- the target ----
    void checkSelectItem(int64_t uid);
    void ShowSelectEquip(cRondelItem* target);
    void UpdateSelectCard(cRondelItem* target);
    void RestoreSelectEquip();
    void SetMaxCardAbilityExample(bool reset);

    // ---- materials (cCharacterCardEnchantMaterials.cpp) ----
    void SelectItem(cRondelItem* card, bool manual);
    void AddEnchantCardMaterial(cRondelItem* card);
    void AddSelectCard(cRondelItem* card);
    void RemoveSelectCard(int64_t uid);
    void RemoveSelectEnchantCardList();
    void CheckInventoryCardList(cRondelItem* card);
    void ClearCheckInventoryCardList();
    void UpdateCheckInventoryCardList(cCardInfoScene* face);
    void AddCheckUI(cCardInfoScene* face);
    void AddTargetUI(cCardInfoScene* face);
    void updateMaterialNoticeUIInCard(cCardInfoScene* face);
    void updateMaterialNoticeUIInCardList();
    void AddStackCard();
    void ClearStackCard();
    void RemoveStackCard(int64_t uid);
    void CheckDummyEnchantMaterialItem();
    void UpdateSelectCardListScroll(bool toEnd);
    CCZqScrollLayerEx* GetEnchantMaterialListScrollLayer() const;

    // ---- rule tests ----
    bool IsMaxEnchantSelected(cRondelItem* card, bool rateA);
    // The target's level with the chosen materials' experience at a rate of 1/10000 units.
    int ExpectedLevel(int rate);
    bool isEnchantDoubleRate(cRondelItem* card);
    bool checkNeedExclusiveMaterial() const;
    bool checkExclusiveMaterial(cRondelItem* card) const;
    bool isCannotEnchantCard() const;

    // ---- counts for the automatic selection popups ----
    void GetSelectedItemCountPerClass(int& cbCount, int& aCount, int& aPlusCount, int& sCount, int& sPlusCount) const;
    int getSelectTypeCardCount(int type) const;
    void releaseSelectTypeCard(int type);

    // ---- material panel, automatic selection, requests (cCharacterCardEnchantRequests.cpp) ----
    void UpdateSelectEnchantInfo();
    void UpdateEnchantCost(bool show);
    void UpdateEnchantLevel(bool show);
    void AutoSelectItem(bool clearFirst);
    void AutoExpectSelectItem();
    int GetSocketExtendCountInExtendMode() const;
    void UpdateSocketExpectUI();
    void setVisibleSocketExpectUI(bool visible);
    void RemoveSocketExpectUI();
    void SendSocketExtend();
    void SendEnchant();

    // ---- notices ----
    static void ShowMaxEnchantLevelNotice();
    void ShowEquipCardNotice();
    void ShowMaxEnchantSelectedNotice();
    void ShowMaxCardCountNotice();
    void ShowMixFreeSelectedNotice();
    void ShowLockCardNotice();
    void ShowSocketNeedCardNotice();
    static void ShowSocketMaxNotice();
    void ShowSocketMaterialNotice();
    void ShowNoneSelectCardNotice();
    void ShowNeedExclusiveMaterialNotice();
    void ShowMaxMaterialNotice();
    // Also shown by the deck's card popups before they leave for this tab.
    static void showNoticeCantPeriodItemEnchant(int type, const _ITEM_INFO* item);

    // ---- children ----
    CCZqUILayerEx* getEnchantDefaultLayer() const;
    CCZqUILayerEx* getEnchantTargetLayer() const;
    CCZqUILayerEx* getEnchantMaterialListLayer() const;
    cCharacterCardListLayer* getEnchantListLayer() const;
    cCardInfoScene* getEnchantTargetCardInfoScene() const;
    // The list face showing the owned card, or null.
    cCardInfoScene* findListFace(int64_t uid) const;

    // ---- command handlers ----
    void OnCommand(engine::Node* node, void* command);
    void OnSelectEnchantCommand(engine::Node* node, void* command);
    void OnSelectOutCommand(engine::Node* node, void* command);
    void OnAutoSelectEnchantCommand(engine::Node* node, void* command);
    void OnCommandEnchant(engine::Node* node, void* command);
    void OnCommandSocketExtend(engine::Node* node, void* command);
    void callbackRestoreSelect(engine::Node* node, void* command);
    void OnCommandPeriodItem(engine::Node* node, void* command);

protected:
    cCharacterCardEnchantLayer() = default;

private:
    cRondelItem* targetCard() const;
    // The target is at its maximum experience.
    bool targetAtMax() const;
    bool isMaterial(int64_t uid) const;
    void dropTarget();
    // The card list rebuilt from the kept cards (Algorithms 1, steps 2 to 4).
    int fillList(int filter, int sortType, bool exclusiveOnly);
    // The candidates of the automatic selection, ascending grade; periodOfCompose picks the
    // compose period rule and the wider event test.
    std::vector<cRondelItem*> autoCandidates(bool forSelect);

    bool m_targetFlag = false;
    int64_t m_targetCardUID = 0;
    std::vector<int64_t> m_materials;
    std::vector<int64_t> m_expected;
    int64_t m_cost = 0;
    bool m_extendMode = false;
    int m_socketTarget = 0;
    std::map<int64_t, int> m_rowIds;
    cRondelItem* m_selectItem = nullptr;  // not owned
    bool m_maxExample = false;
    bool m_socketNotice = false;
};
