#pragma once
// The popup that says a currency is short and offers the item shop (instant popup 365): its
// layout, the kind's icon and text, the close button, and OK, which opens the shop on the tab
// that sells the currency (in a room where the player is ready, it takes the ready back instead).
#include <utility>

#include "ui/CCZqPopupEx.h"

class cGotoShopPopUp : public CCZqPopupEx {
public:
    static cGotoShopPopUp* node();
    bool init() override;
    virtual int getCurrencyType() const { return m_currencyType; }
    virtual void setCurrencyType(int kind) { m_currencyType = kind; }
    void InitGotoShopPopUp(int kind);
    void OnCommand(engine::Node* node, void* command);
    // Opens the shop for the currency kind (kinds 1-5 the goods tab, others the card-pack tab).
    static void onOK(int kind);
    // The main and sub tab that sell a currency kind.
    static std::pair<int, int> shopTabsOf(int kind);

protected:
    cGotoShopPopUp() = default;
    bool m_building = false;
    int m_currencyType = 0;
};
