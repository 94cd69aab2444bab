#pragma once
// One product of the piece shop list ("piece_normal" of "spr/lobby_shop.zqspr"): picture, name,
// description, price in pieces, limit and time labels, the sold-out dim, the wish button and the
// buy button. A slot whose offer left the piece shop ignores commands and refreshes.
#include "ui/CCZqUILayerEx.h"

class cNewPieceEventStoreInfo;

class cShopPuzzleSlot : public CCZqUILayerEx {
public:
    static cShopPuzzleSlot* node();
    // False for a null offer or a layout that does not build.
    bool initShopPuzzleSlot(const cNewPieceEventStoreInfo* offer);
    // The offer of the slot's index, or null when it is gone.
    const cNewPieceEventStoreInfo* getPieceStore() const;
    int getPieceStoreIndex() const { return m_index; }
    // 0 buyable, 1 bought out, 2 period over, 4 periodic offer over.
    int getSaleState() const { return m_saleState; }

    // The whole slot from its offer: sale state, limits, dim, texts, picture, price, guide
    // buttons and the wish button.
    void SetSlot();
    // The limit and time labels; a periodic offer whose next buy time passed counts 0 bought
    // and its record carries the next reset time.
    void SetItemLimitValue();
    // The wished product shows the pressed wish button (and its effect when affordable); others
    // show the wish button while they can still be bought.
    void UpdateZzimState();
    void OnCommand(engine::Node* node, void* command);

protected:
    cShopPuzzleSlot() = default;

private:
    int m_index = 0;
    int m_saleState = 0;
};
