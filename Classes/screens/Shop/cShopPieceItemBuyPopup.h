#pragma once
// The buy popup of a puzzle-shop product (instant popup 333): its items with their names and
// guide buttons, the price, the limit and time texts and the buy button. One press sends one
// purchase; the button stays disabled until the purchase ends, the server refuses it or the
// reply time-out passes. Whether the player holds enough puzzle pieces is the server's to decide.
#include <string>

#include "ui/CCZqPopupEx.h"

class CCZqUILayerEx;
class cNewPieceEventStoreInfo;
struct STORE_ITEM_INFO;

class cShopPieceItemBuyPopup : public CCZqPopupEx {
public:
    static constexpr int kContentTag = 0;
    // The purchase's store kind for puzzle-shop products.
    static constexpr int GST_PIECE_STORE = 2;

    // The frame "pop_bg"; null when it does not build.
    static cShopPieceItemBuyPopup* node();
    // Fills the content for the product; false without the item manager, the offer or the layout.
    bool initPieceItemBuyPopup(int index);
    int getPieceStoreIndex() const { return m_index; }
    CCZqUILayerEx* getContent() const;

    // The bought-count and sale-end texts by limit kind, then the reset time.
    void setRemainTimePackage();
    void SetRegenerateTime(CCZqUILayerEx* layer, const cNewPieceEventStoreInfo* offer);
    void updatePieceItemRemainTime(float dt);
    void showCardItem(CCZqUILayerEx* layer, const STORE_ITEM_INFO* entry);
    void showNormalItem(CCZqUILayerEx* layer, const STORE_ITEM_INFO* entry);
    // The tooltip of the n-th shown entry, placed at its "<layer>piece_info_pop" (child 153).
    void showTooltipPopup(int n);
    void OnCommand(engine::Node* node, void* command);
    // The name of an entry: an item's name, else a lucky item's icon name or dictionary name.
    static std::string entryName(const STORE_ITEM_INFO& entry);

    // The buy button is held from the press until one of these.
    void releasePurchaseButton(float dt = 0.0f);
    // The open buy popup (333) lets its button go after a refused purchase.
    static void PurchaseRefused();

protected:
    cShopPieceItemBuyPopup() = default;

private:
    void buy();
    void fillEntry(CCZqUILayerEx* item, const STORE_ITEM_INFO& entry, int position);
    int m_index = 0;
    bool m_awaiting = false;
};
