#pragma once
// The furniture purchase popup of "spr/Family_main.zqspr" (instant popup 767): the furniture
// itself from the furniture popup ("pop_buy") or from the item shop ("pop_pay_shop"), or an
// extension of its buff period ("pop_pay_s"); paid from the family's rings with the ring permit,
// one buy request per press.
#include "ui/CCZqPopupEx.h"

class cBuyFurniturePopup : public CCZqPopupEx {
public:
    enum eBuyPopupTYpe { BUY_FURNITURE = 0, BUY_EXTENSION = 1, BUY_SHOP = 2 };
    static constexpr int kTag = 767;

    // Null when it cannot be built.
    static cBuyFurniturePopup* show(int furnitureId, int kind);
    static cBuyFurniturePopup* node();
    bool initBuyFurniturePopup(int furnitureId, int kind);
    void updateBuyPopUpInfo();
    int getFurnitureId() const { return m_furnitureId; }
    int getKind() const { return m_kind; }
    // The item this purchase buys (the furniture or its extension), 0 when none.
    int getSellingItemId() const;

    using CCZqPopupEx::OnCommand;
    void OnCommand(engine::Node* node, void* command);

protected:
    cBuyFurniturePopup() = default;

private:
    void buy();
    int m_furnitureId = 0;
    int m_kind = BUY_FURNITURE;
    bool m_bought = false;
};
