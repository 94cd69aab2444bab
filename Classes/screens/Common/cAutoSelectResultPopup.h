#pragma once
// What the automatic selection chose, before the player confirms: one row per result type
// with a positive count (lucky items never list types 1 and 3), the price of the selection
// and the total count. Releasing a row lets the owner drop it; the list is then refreshed and
// the popup closes itself when nothing is left.
#include <cstdint>

#include "ui/CCZqPopupEx.h"

class cAutoSelectResultPopup : public CCZqPopupEx {
public:
    enum enPopupType {
        PopupType_None = 0,
        PopupType_Charactercard_Enchant = 1,
        PopupType_Charactercard_Sell = 2,
        PopupType_Luckyitem_Enchant = 3,
        PopupType_Luckyitem_Sell = 4,
    };
    enum enResultType { ResultType_Min = 0, ResultType_Max = 6 };
    static constexpr const char* kFile = "spr/lobby_auto_pop.zqspr";
    static constexpr float kScrollTime = 0.075f;

    static cAutoSelectResultPopup* node();

    template <class T, class U>
    void initPopup(enPopupType kind, T* target, void (U::*fn)(engine::Node*, void*)) {
        initPopup(kind, target ? CommandCallback(target, fn) : CommandCallback());
    }
    void initPopup(enPopupType kind, const CommandCallback& command);
    void updateListInfo();
    void setListInfo(CCZqUILayer* row, int type, int count);
    int getResultCountByType(int type) const;

    enPopupType getPopupType() const { return m_popupType; }
    // Whether a result type may have a row in this kind.
    bool isListed(int type) const;
    // The selection's price: enchant cost or resale money, by kind.
    int64_t getPrice() const;
    static const char* RowTextKey(int type);

protected:
    cAutoSelectResultPopup() = default;
    void addRow(int type, int count);
    void onRowCommand(engine::Node* node, void* command);
    void updateSummary();

    enPopupType m_popupType = PopupType_None;
    CommandCallback m_rowCommand;
};
