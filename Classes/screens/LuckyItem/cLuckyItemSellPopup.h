#pragma once
// The lucky-item sale popup (instant popup 458): it covers the tab with its own list of owned
// lucky items, the player ticks items by hand or lets the automatic-selection popup tick them by
// grade and marks, sees the total resale price, confirms in the selection result popup and
// sends one sale request with every ticked item. It stays open after a sale.
#include <cstdint>
#include <map>
#include <vector>

#include "screens/Common/cResellPopupBase.h"
#include "model/Account/OwnedItems.h"

class cLuckyItemListLayer;
class cSkillItem;

// Answers the warning box a manual pick raises: "yes" ticks the item through the open popup.
class LuckyItemSellWarningPopupHandler : public cResellWarningHandler {
public:
    using cResellWarningHandler::cResellWarningHandler;
    void OnCommand(engine::Node* sender, void* command) override;
};

class cLuckyItemSellPopup : public cResellPopupBase {
public:
    static constexpr int kTag = 458;
    static constexpr int kConfirmTag = 454;
    static constexpr int kInvenExtendTag = 262;
    static constexpr int kSortPopupTag = 452;
    // AutoSelect's all-select type: 0 the check type alone, 1 select all, 2 clear all.
    enum { AutoSelect_Type = 0, AutoSelect_All = 1, AutoSelect_None = 2 };

    static cLuckyItemSellPopup* node();

    void Reset();
    void UpdateLuckyItemList();
    cLuckyItemListLayer* getSellListLayer() const;
    void SelectItem(cSkillItem* item, long long uid, bool silent);
    void SelectResellSkillItem(long long uid, bool silent);
    bool _IsEquipLuckyItem(int64_t uid) const;
    bool _IsSelectedLuckyItem(int64_t uid) const;
    bool IsResellSelectedItem(int64_t uid) const;
    int64_t GetReSellingMoney() const;
    void UpdateResellPrice();
    void UpdateSelectedLuckyItemList();
    // The selected items of a result type of the automatic-selection popups.
    int GetSelectItemCount(int type) const;
    void GetSelectedItemCountPerClass(int& cb, int& a, int& aPlus, int& s, int& sPlus) const;
    void releaseSelectTypeLuckyItem(int type);
    void AutoSelect(int check, int allSelectType);
    void ShowAutoSelecter();
    void ShowResellToolTip();
    void _SendPacket_CSResell();
    // The answer to a sale that this popup sent: the selection is emptied and the money shown.
    void CompleteResell(long long money);

    void OnCommand(engine::Node* node, void* data);
    void OnCommandAutoSelect(engine::Node* node, void* data);
    void OnCommandAutoSelectResult(engine::Node* node, void* data);
    void clickBackKeyCallBack();
    void onExit() override;

    const std::map<int64_t, CoverOptionMap>& getCoverMap() const { return m_covers; }

    static void ShowEquipItemNotice();
    static void ShowTreasureNotice();
    static void ShowMaxSellSkillItemNotice();
    static void ShowMaxAutoSellSkillItemNotice();
    static void ShowSuccessCardSelllNotice(long long money);
    static void ShowDefaultItemPopup();

protected:
    cLuckyItemSellPopup() = default;
    bool build();
    void setRowTick(int64_t uid, bool on);
    void refreshAutoSelectPopup();
    void showConfirm(const char* key, int64_t uid, const char* yesKey, const char* noKey);
    bool hasCover(int64_t uid, int position) const;

    std::map<int64_t, CoverOptionMap> m_covers;
};
