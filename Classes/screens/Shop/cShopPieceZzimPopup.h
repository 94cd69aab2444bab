#pragma once
// The wish confirmation of a piece-shop product (instant popup 336): the product, a gauge of the
// pieces held against its price, and OK sends the wish request. Any command closes it.
#include "ui/CCZqPopupEx.h"

class cShopPieceZzimPopup : public CCZqPopupEx {
public:
    static cShopPieceZzimPopup* node();
    // False when the layout does not build.
    bool initShopPieceZzimPopup(int index);
    void SetItem();
    void UpdateGauge();
    int getPieceStoreIndex() const { return m_index; }
    void OnCommand(engine::Node* node, void* command);

protected:
    cShopPieceZzimPopup() = default;

private:
    int m_index = 0;
};
