#pragma once
// Buying again the owned buffs that are ending or have ended ("pop_buy_02" of
// "spr/buff_item_UI.zqspr"): the buyable list (states 8 first, then 2, 5 and 7), ticking, the
// totals per currency, the purse check and the extension request (6123). Ended buffs the player
// leaves are reported as expired: at once when nothing was sent, else once the extension is
// confirmed.
#include <map>
#include <utility>
#include <vector>

#include "ui/CCZqPopupEx.h"
#include "model/Mission/BuffRecords.h"

class cBuffBuyItemSlot;
class CCZqUILayerEx;

enum E_BUFF_BUY_POPUP_BUTTON_STATE {
    BUFF_BUY_BUTTON_OK = 0,
    BUFF_BUY_BUTTON_CANCEL = 1,
    BUFF_BUY_BUTTON_BUY = 2,
    BUFF_BUY_BUTTON_BUY_ALL = 3,
};

class cBuffBuyPopup : public CCZqPopupEx {
public:
    static constexpr int kContentTag = 1;

    static cBuffBuyPopup* node();
    bool init() override;
    // False without the item tables, the layout or its list.
    bool InitBuffInfo();
    void ShowNotiHighLevelCountOne();
    void updateButton(E_BUFF_BUY_POPUP_BUTTON_STATE state);
    void updateCurrencyValue(int currencyType, int amount);
    bool isAllCheck() const;
    // Some listed buff is in state 2, 5 or 8.
    bool isPossibleBuyBuff() const;
    void AddSelectBuffList(int buffId, int currencyType, int price);
    // Totals per currency type of the ticked buffs.
    void SetMapBuffCurrencyInfo(std::map<int, int>* totals) const;
    void SelectUpdate(int index, bool all);
    void SelectAll() { SelectUpdate(-1, true); }
    bool ShowCheckBuffPopup();
    void ShowBuyPopup();
    bool CheckCurrencyValue();
    void SendBuyBuff();
    void OnCommand(engine::Node* node, void* command);
    void OnCommandCheckPopup(engine::Node* node, void* command);
    void OnCommandCurrencyPopup(engine::Node* node, void* command);
    void OnCommandCurrencyLackingPopup(engine::Node* node, void* command);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    CCZqUILayerEx* getContent() const;
    // The line of the list at that index, or null.
    cBuffBuyItemSlot* getSlot(int index) const;

protected:
    cBuffBuyPopup() = default;

private:
    void showDescription(int buffId, int state);

    std::vector<BUFF_SYSTEM_INFO> m_buyList;
    std::map<int, std::pair<int, int>> m_selectBuffMap;
    int m_lackingCurrencyKind = 0;
    bool m_building = false;
};
