#pragma once
// One entry of the piece shop's side menu ("btn_tab_piece" of "spr/lobby_bg.zqspr"): a
// second-level or third-level layout row with its name and icon. Its taps reach the piece shop
// page, which sets itself as the command target.
#include <cstdint>

#include "ui/CCZqUILayerEx.h"
#include "model/Data/ClientTableRecords.h"

class cShopPuzzleSideMenuSlot : public CCZqUILayerEx {
public:
    static cShopPuzzleSideMenuSlot* node();
    bool initShopPuzzleSideMenuSlot(const stPieceShopLayout2& row);
    bool initShopPuzzleSideMenuSlot(const stPieceShopLayout3& row);
    // The row's name into both labels and its icon into "<layer>item".
    void UpdateSideMenuUI(int level);
    void UpdateSildeMenuOnOff(bool selected);
    // The second-level slide number when above 0, else the third-level one when 1 or more,
    // else -1.
    int GetSildeNumber() const;
    void OnCommand(engine::Node* node, void* command);

protected:
    cShopPuzzleSideMenuSlot() = default;

private:
    bool initSildeMunuUI(int32_t slide);
    stPieceShopLayout2 m_row2{};
    stPieceShopLayout3 m_row3{};
};
