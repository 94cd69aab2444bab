#pragma once
// The small tooltip of one reward: its name, picture and description. Any command closes it.
#include "ui/CCZqPopupEx.h"

class cShopPackageTooltipPopup : public CCZqPopupEx {
public:
    static cShopPackageTooltipPopup* node();
    // The row at an index of an item's package popup (counted as the popup lists them); false
    // without the row, the item or the layout.
    bool initPopup(int itemId, int rowIndex);
    // The reward entry i of a piece-store row; false without the row, the entry or the layout.
    bool initPieceItemPopup(int pieceStoreId, int rewardIndex);
    void OnCommand(engine::Node* node, void* command);

protected:
    cShopPackageTooltipPopup() = default;
};
