#pragma once
// The taxi map's board: an ordinary board whose pieces are taxi pieces, with the taxi map's own
// notices. It has no other board operations of the taxi map's own.
#include "InGame/Board/CObjectBoard.h"

class TaxiMapBoard : public CObjectBoard {
public:
    static constexpr int kTagNoLapCountPopup = 81;
    static constexpr int kPopupZ = 0x4000;
    static constexpr int kFrontPickLayer = 0x80000;

    // node() then initBoard(kind); null when either fails.
    static TaxiMapBoard* createBoard(int kind);
    // The running board when it is the taxi map's, else null.
    static TaxiMapBoard* current();

    CObjectPlayer* createObjectPlayer(const _ITEM_INFO* item, int colour, int slot) override;
    // The pick of a player without a lap count is refused: the pick layer closes, the notice opens
    // on the match scene and the camera eases back.
    void ShowNoLapCountUserEffect();

protected:
    TaxiMapBoard() = default;
};
