#pragma once
// The slime map's board: what the base match messages reach of it, its item state and the
// use-item effects it keeps; it draws nothing of the slime map's own.
#include <set>

#include "InGame/Board/CObjectBoard.h"

class CSlimeBoard : public CObjectBoard {
public:
    static CSlimeBoard* createBoard(int kind);
    int getItemState() const { return m_itemState; }
    void setItemState(int state) { m_itemState = state; }
    // A use-item effect of the kind shown (pending) on the board.
    void addUseItemEffect(int kind) { m_useItemEffects.insert(kind); }
    bool hasUseItemEffect(int kind) const { return m_useItemEffects.count(kind) != 0; }
    void deleteUseItemEffect(int kind);
    // The slime map's squares carry their slime level.
    CObjectBlock* createObjectBlock(int mapKind, int index) override;

protected:
    CSlimeBoard() = default;
    int m_itemState = 0;
    std::set<int> m_useItemEffects;
};
