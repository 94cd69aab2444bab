#pragma once
// The lucky-item equip tab: the equipped card's panel with the four slot bars, the list of
// owned lucky items, slot-select mode, and the equip and unequip requests. The server decides
// every change; the scene hands the answers back to the tab's update operations.
#include <cstdint>
#include <vector>

#include "cLuckyItemLayer.h"

class CCZqUILayer;
class CCZqUILayerEx;
class cLuckyItemInfoScene;
class cLuckyItemListLayer;
namespace engine {
class Node;
}

class cLuckyItemEquipLayer : public cLuckyItemLayer {
public:
    static constexpr int kMainTag = 0;
    static constexpr int kListTag = 1;
    static constexpr int kBarTag = 2;
    static constexpr int kWidgetTag = 3;
    static constexpr int kBarEffectTag = 4;
    static constexpr int kPrivateEffectTag = 5;
    static constexpr int kSlots = 4;
    static constexpr int kMaxSkillInventory = 10000;
    static constexpr int kListSlotType = 7;
    static constexpr int kUnEquipConfirmTag = 469;
    static constexpr int kPrivateNoticeTag = 470;
    static constexpr int kInvenExtendTag = 262;
    static constexpr int kPrivateSetPopupTag = 263;

    static cLuckyItemEquipLayer* node();
    bool init() override;

    void enableItemListTouch(bool on) override;
    void updateLayer() override;
    CCZqUILayer* getLuckyItemEquipMainLayer() const;
    cLuckyItemListLayer* getLuckyItemEquipListLayer() const;

    // ==== panel and slot bars (cLuckyItemEquipLayer.cpp) ====
    void UpdateEquipSkillItem();
    void UpdateEquipCardInfo();
    // The slot bar of slot 0-3 (the tag-2 child of "<layer>Epuipitem%d"), or null.
    CCZqUILayer* getSlotBar(int slot) const;
    void SetEquipSkillItemSelect(bool on);
    bool getEquipSkillItemSelect() const { return m_select; }
    int64_t getSelectedUID() const { return m_selectedUID; }
    void setSelectedUID(int64_t uid) { m_selectedUID = uid; }
    void PlayPrivateSetLuckyItemEffect(int slot);

    // ==== the list (cLuckyItemEquipList.cpp) ====
    void UpdateSkillItemList();
    // The owned items the list was last built from, in its order (filtered rows and stacked
    // members included).
    const std::vector<int64_t>& getListedItems() const { return m_listed; }
    void UpdateSkillItemState();
    void ClearSkillItemList();
    cLuckyItemInfoScene* GetScrollItemInfoByUID(long long uid) const;

    // ==== commands and requests (cLuckyItemEquipCommands.cpp) ====
    void EquipLuckyItem(int slot, long long uid);
    void UnEquipLuckyItem(long long uid);
    void ShowInfoPopup(int type, long long uid);
    // Type 0 or 1: the equip-info popup (256); type 2: the get popup of the item (255), only in
    // the lobby, the card and the cube scenes unless anyScene.
    static void OpenInfoPopup(int type, int64_t uid, bool anyScene);
    void ShowPrivateSetLuckyItemPopup(int kind, int grade, int slot);
    void OnCommandList(engine::Node* node, void* command);
    void OnCommandListLuckyItem(engine::Node* node, void* command);
    void OnCommandMainLuckyItem(engine::Node* node, void* command);
    void OnCommandUnEquip(engine::Node* node, void* command);

protected:
    cLuckyItemEquipLayer() = default;

private:
    // The equipped card: its item id, grade and whether it is a private group character, with
    // its private-set slot count (0 outside such a character).
    struct Card {
        int itemId = 0;
        int grade = 0;
        bool privateGroup = false;
        int privateSlots = 0;
        bool found = false;
    };
    static Card equippedCard();
    // The owned uid in a slot (0 when none).
    static int64_t slotUID(int slot);
    static bool ownsAnyLuckyItem();
    void markSelected(int64_t uid, bool on);
    void showNoSlotItemBox();

    int64_t m_selectedUID = -1;
    bool m_select = false;
    int m_widgetNumber = 0;
    std::vector<int64_t> m_listed;
};
