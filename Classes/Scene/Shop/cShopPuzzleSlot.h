#pragma once
// One product of the piece shop list ("piece_normal" of "spr/lobby_shop.zqspr"): its product,
// sale state and wish button. The slot shows no price, limit texts or picture.
//
#include "RenderBridge/CCZqUILayerEx.h"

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
    // The sale state again, the dim cover, then the wish button.
    void SetSlot();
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
