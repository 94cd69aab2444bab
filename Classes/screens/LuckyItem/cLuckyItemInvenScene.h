#pragma once
// The lucky-item inventory scene (scene 15): the equip, enchant and composite tabs with their
// tab bar, the mileage panel, the sort popup and the small notices, and the receiver of the
// lucky-item answers, which keep the account model right whichever scene is shown and redraw
// the tabs only while this scene is the current one.
#include <cstdint>
#include <vector>

#include "screens/Scene/cSceneBase.h"
#include "model/Account/PlayerRecords.h"

class cLuckyItemEnchantLayer;
class cLuckyItemEquipLayer;
class cLuckyItemCompositeLayer;
class CCZqUILayerEx;

enum enLuckyItemTabState : int {
    LUCKYITEM_TAB_EQUIP = 0,
    LUCKYITEM_TAB_ENCHANT = 1,
    LUCKYITEM_TAB_COMPOSE = 2,
};

class cLuckyItemInvenScene : public cSceneBase {
public:
    static constexpr int kAllGrades = 6;
    static constexpr int kDefaultSort = 2;
    static constexpr const char* kSortKey = "LuckyitemSceneSort";
    static constexpr const char* kUiFile = "spr/lobby_Luckyitem_UI.zqspr";
    // Instant popups of the scene.
    static constexpr int kGachaPopupTag = 253;
    static constexpr int kMailInfoPopupTag = 255;
    static constexpr int kEquipInfoPopupTag = 256;
    static constexpr int kEquipSelectPopupTag = 257;
    static constexpr int kCompositePopupTag = 259;
    static constexpr int kSortPopupTag = 452;
    static constexpr int kSellPopupTag = 458;
    static constexpr int kSPlusEffectTag = 461;
    static constexpr int kCompositeEffectTag = 462;
    static constexpr int kEnchantConfirmTag = 463;
    static constexpr int kMultiEnchantResultTag = 507;
    static constexpr int kMaxInventoryNoticeTag = 509;
    static constexpr int kEnchantPopupTag = 510;
    static constexpr int kNoItemPopupTag = 511;
    static constexpr int kSingleGachaResultTag = 512;
    static constexpr int kMultiGachaResultTag = 513;
    static constexpr int kAutoSelectPopupTag = 602;
    // The slot balloon: a child of the scene at z 2 under this tag, gone after five seconds.
    static constexpr int kSlotBalloonTag = 9151;
    static constexpr float kSlotBalloonLife = 5.0f;

    static cLuckyItemInvenScene* create();
    static engine::Scene* scene();
    ~cLuckyItemInvenScene() override;
    // The scene when it is the current one, or null.
    static cLuckyItemInvenScene* getCurrent();
    // The scene the scene manager built, or null.
    static cLuckyItemInvenScene* getBuilt();

    // Children 448 to 451, or null.
    cLuckyItemEquipLayer* getLuckyItemEquipLayer() const;
    cLuckyItemEnchantLayer* getLuckyItemEnchantLayer() const;
    cLuckyItemCompositeLayer* getLuckyItemCompositeLayer() const;
    CCZqUILayerEx* getLuckyitemMileageLayer() const;

    int getCurrentTab() const { return m_currentTab; }
    int getGradeFilter() const { return m_gradeFilter; }
    int getSortType() const { return m_sortType; }

    // ==== tabs and lists (cLuckyItemInvenScene.cpp) ====
    void SelectTab(int tab);
    void UpdateTab() { SelectTab(m_currentTab); }
    // Only the tab bar picture of the tab (445 + tab) is shown.
    void UpdateMenuTab(int tab);
    void UpdateSkillItemList();
    void SortLuckyItemList() { UpdateSkillItemList(); }
    void UpdateLuckyMileageGauge(bool play);
    void CheckLuckyMileageBonus();
    void enableItemListTouch(bool on);
    void ShowSelectPopup(int64_t ownedUID, bool autoEquip);
    void ShowInfoPopup(int type, int64_t ownedUID);
    static void showSkillItemInfoFromMail(int64_t ownedUID);
    void showReceiveSkillItemFromMail(const OWNED_SKILL_INFO& info);
    void ShowGachaResult(int storeId, const OWNED_SKILL_INFO& info);
    void ShowGachaResult(int storeId, const std::vector<OWNED_SKILL_INFO>& list, bool flag);
    void ChangeLuckyitemCompositeMode(int64_t ownedUID);

    // ==== life, commands and notices (cLuckyItemInvenSceneFlow.cpp) ====
    bool OnInit() override;
    void OnStartScene() override;
    void OnEndScene() override;
    void OnReconnectBeforeProcess() override;
    void OnReconnectAfterProcess() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    // The back key (code 6).
    void OnKeyBack();
    void OnCommand(engine::Node* node, void* command);
    void OnCommandLuckyItem(engine::Node* node, void* command);
    void ShowSortPopup(bool allGrades);
    void OnCommandSortPopup(engine::Node* node, void* command);
    void showNoneLuckyItemPopup();
    void ShowMaxSkillInventoryConfirmPopup(int oldMax, int newMax);
    void ShowToolTip();
    void ShowResellToolTip();
    void ShowEquipItemNotice();
    void CheckEquipSlotToolTip(int slot);
    void CloseOtherPopup();
    static void closeGiftBox();
    bool CheckTutorialPlay();
    void SkipLuckyItemTutorial();
    // The expired selected item burns in the equip list, then the lists are drawn again.
    void PeriodItemDeleteEffect();
    void OnCommandEventRewardPop(engine::Node* node, void* command);

    // ==== the answers (cLuckyItemInvenSceneReceive.cpp) ====
    void OnReceive(int id, char* body, int length) override;
    // The answers as the route table hands them on, each body holding at least its fixed part.
    void onResult(char* body, int length);
    void onBuySkillBox(char* body, int length);
    void onSellSkillItem(char* body, int length);
    void onEquipSkillSlot(char* body, int length);
    void onInventorySize(char* body, int length);
    void onComposite(char* body, int length);
    void onMileageBonus(char* body, int length);
    void onMileageList(char* body, int length);
    void onActionSkillItem(char* body, int length);
    void onMultiEnchant(char* body, int length);
    void onRewardNotice(char* body, int length);

protected:
    cLuckyItemInvenScene() : cSceneBase(SCENE_LUCKYITEM) {}

private:
    bool isCurrent() const;
    void removeSlotBalloon();
    void refreshAfterGain();

    int m_gradeFilter = kAllGrades;
    int m_sortType = kDefaultSort;
    int m_currentTab = LUCKYITEM_TAB_EQUIP;
};
