#pragma once
// What a package or limited-sale item holds, shown before the purchase (instant popup 152): the
// product popup lists the package's rewards with price and remaining time; the ticket popup
// shows a package ticket's 14 daily rewards, the days rewarded, the buy limit and a check box
// that stops the automatic opening for the rest of the day.
#include <map>

#include "ui/CCZqPopupEx.h"

struct _EVENT_STORE_INFO;
struct _ITEM_INFO;
struct ShopPackageRow;
class CCZqUILayerEx;
class cShopLimitedSell;

class cShopPackageProductPopup : public CCZqPopupEx {
public:
    enum { kNothing = 0, kBuyDirectly = 1, kShow = 3 };
    static constexpr const char* kTicketPopupKey = "PACKAGE_TICKET_POPUP";

    static cShopPackageProductPopup* node();
    // kNothing (a message may have been shown), kBuyDirectly (no package content) or kShow (the
    // popup is built; the caller shows it as instant popup 152).
    int createPopup(int itemId, bool automatic);
    int initPackageProduct(cShopLimitedSell* sell, const _EVENT_STORE_INFO* row);
    int initPackageTicket(const _EVENT_STORE_INFO* row, bool automatic);

    void showItemPackage(CCZqUILayerEx* rowLayer, const ShopPackageRow& row);
    void showCardPackage(CCZqUILayerEx* rowLayer, const ShopPackageRow& row);
    void setCurrencyIcon(const _ITEM_INFO* item, const char* iconName);
    void setCurrencyCost(const _ITEM_INFO* item, const char* numberLabel, const char* cashLabel, const char* freeMark);
    void setRemainTimePackage(int itemId);
    void ShowTooltipPopup(int rowIndex);

    void OnCommand(engine::Node* sender, void* command);
    void OnCommandTicket(engine::Node* sender, void* command);
    void OnCommandCloseToolTip(engine::Node* sender, void* command);

    int getItemId() const { return m_itemId; }
    bool isHiddenShopMode() const { return m_hiddenShopMode; }

    // What an information button of a row opens: the tooltip of the row at an index, or the item
    // list of an item or lucky-item store id.
    struct ButtonPayload {
        enum Kind { kRowTooltip, kItemList } kind = kRowTooltip;
        int value = 0;
    };
    void setButtonPayload(engine::Node* button, ButtonPayload payload) { m_payloads[button] = payload; }

protected:
    cShopPackageProductPopup() = default;

private:
    void buy();
    void openItemList(int id);
    int m_itemId = -1;
    bool m_hiddenShopMode = false;
    bool m_today = false;
    std::map<const engine::Node*, ButtonPayload> m_payloads;
};
