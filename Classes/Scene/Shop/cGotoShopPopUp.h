#pragma once
// The popup that says a currency is short and offers the item shop (instant popup 365): its
// layout, the kind's icon and text, and the close button. It does not open the shop itself.
//
#include "RenderBridge/CCZqPopupEx.h"

class cGotoShopPopUp : public CCZqPopupEx {
public:
    static cGotoShopPopUp* node();
    bool init() override;
    virtual int getCurrencyType() const { return m_currencyType; }
    virtual void setCurrencyType(int kind) { m_currencyType = kind; }
    void InitGotoShopPopUp(int kind);
    void OnCommand(engine::Node* node, void* command);

protected:
    cGotoShopPopUp() = default;
    bool m_building = false;
    int m_currencyType = 0;
};
