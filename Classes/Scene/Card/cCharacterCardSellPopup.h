#pragma once
// The card resell popup (instant popup 410), as the automatic selection drives it: applying a
// check type's automatic selection, selecting all or none, and its selected counts and resale
// money per class. It draws no resell list.
#include <cstdint>
#include <utility>
#include <set>
#include <vector>

#include "RenderBridge/CCZqPopupEx.h"

class cCharacterCardSellPopup : public CCZqPopupEx {
public:
    static constexpr int kTypeCount = 8;
    // AutoSelect's all-select type: 0 the check type alone, 1 select all, 2 clear all.
    enum { AutoSelect_Type = 0, AutoSelect_All = 1, AutoSelect_None = 2 };

    static cCharacterCardSellPopup* node();

    void AutoSelect(int type, int allSelectType);
    // The cards selected of a class or check type (0 outside 0 to 7).
    int getSelectTypeCardCount(int type) const;
    void setSelectTypeCardCount(int type, int count);
    int64_t GetResaleMoney() const { return m_resaleMoney; }
    void setResaleMoney(int64_t money) { m_resaleMoney = money; }
    // Every AutoSelect asked since the popup was made, in order (type, all-select type).
    const std::vector<std::pair<int, int>>& getAutoSelectRequests() const { return m_requests; }
    // Whether the owned card is among the cards picked for sale.
    bool IsSelectedCard(int64_t uid) const { return m_selected.count(uid) != 0; }
    void SetSelectedCard(int64_t uid, bool selected) {
        if (selected) {
            m_selected.insert(uid);
        } else {
            m_selected.erase(uid);
        }
    }

protected:
    cCharacterCardSellPopup() = default;
    int m_counts[kTypeCount] = {};
    int64_t m_resaleMoney = 0;
    std::vector<std::pair<int, int>> m_requests;
    std::set<int64_t> m_selected;
};
