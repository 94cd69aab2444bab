#pragma once
// The hidden shop: a short-lived shop the server opens now and then, with a countdown to its
// end. This holds the popup's layout, its countdown and its close; it shows no offers (shop
// slots of the hidden shop's packages).
#include <vector>

#include "RenderBridge/CCZqPopupEx.h"

class cHiddenShopPopup : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/hidden_shop.zqspr";
    // Autoreleased; null when the layout cannot be built.
    static cHiddenShopPopup* node();
    // "<_text>time": minutes and seconds left until the shop's end ("v68_1250"); the popup
    // closes once the end has passed.
    void UpdateRemainTime();
    void CloseHiddenShopPopup();
    // A package of the shop was bought: its row reads its buy count again. (No rows are drawn;
    // the items asked for are kept, in order.)
    void updatePackageItem(int itemId) { m_updatedPackages.push_back(itemId); }
    const std::vector<int>& getUpdatedPackages() const { return m_updatedPackages; }
    void OnCommand(engine::Node* node, void* name);
    bool getClosing() const { return m_closing; }

protected:
    cHiddenShopPopup() = default;

private:
    bool m_closing = false;
    std::vector<int> m_updatedPackages;
};
