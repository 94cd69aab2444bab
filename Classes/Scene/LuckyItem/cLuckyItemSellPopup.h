#pragma once
// The lucky-item sell popup (instant popup 458), as the automatic selection drives it: applying
// a check type's automatic selection, selecting all or none, and its selected counts and resale
// money per class. It draws no sell list.
#include <cstdint>
#include <utility>
#include <vector>

#include "RenderBridge/CCZqPopupEx.h"

class cLuckyItemSellPopup : public CCZqPopupEx {
public:
    static constexpr int kTypeCount = 8;
    // AutoSelect's all-select type: 0 the check type alone, 1 select all, 2 clear all.
    enum { AutoSelect_Type = 0, AutoSelect_All = 1, AutoSelect_None = 2 };

    static cLuckyItemSellPopup* node();

    void AutoSelect(int type, int allSelectType);
    // The items selected of a class or check type (0 outside 0 to 7).
    int GetSelectItemCount(int type) const;
    void setSelectItemCount(int type, int count);
    int64_t GetResaleMoney() const { return m_resaleMoney; }
    void setResaleMoney(int64_t money) { m_resaleMoney = money; }
    // Every AutoSelect asked since the popup was made, in order (type, all-select type).
    const std::vector<std::pair<int, int>>& getAutoSelectRequests() const { return m_requests; }
    // The owned lucky items it lists, in the inventory's order, read again.
    void UpdateLuckyItemList();
    const std::vector<int64_t>& getListedItems() const { return m_listed; }
    // A sale went through: the money it brought; the selection is cleared.
    void CompleteResell(int64_t money);
    int64_t getLastResellMoney() const { return m_lastResell; }
    // After a reconnect: nothing selected, the list read again.
    void Reset();

protected:
    cLuckyItemSellPopup() = default;
    int m_counts[kTypeCount] = {};
    int64_t m_resaleMoney = 0;
    std::vector<std::pair<int, int>> m_requests;
    std::vector<int64_t> m_listed;
    int64_t m_lastResell = 0;
};
