// The sale mark of a square offered to cover a toll.
#include "InGame/Board/CObjectBoard.h"
#include "InGame/CObjectBlock.h"
#include "InGame/Framework/CInGameData.h"

namespace {
constexpr int kStateOfferedForSale = 19;
}

void CObjectBlock::clickSellBlock() {
    // A click counts only while the square is on offer; in another state the mark stays as it was.
    if (getState() != kStateOfferedForSale) return;
    m_selected = !m_selected;
    // The mark flips first, so the total includes this click: with 300 and 500 marked, clicking
    // the 500 square again reports 300.
    if (g_pObjBoard) g_pObjBoard->BOARD_MUST_SELL_FOR_TOLL_CLICK(0, this, markedSaleTotal());
}

int64_t CObjectBlock::markedSaleTotal() {
    CInGameData* data = CInGameData::instanceIfAny();
    if (!data) return 0;
    int64_t total = 0;
    for (CObjectBlock* square : data->getObjectBlocks())
        if (square && square->getState() == kStateOfferedForSale && square->m_selected)
            total += square->getBlockRealSellPrice();
    return total;
}
