#pragma once
// A slime-map square: what the board reads of it, its slime level (level 2 shows the large
// dice number on the reachable totals). It draws nothing of the slime map's own.
#include "InGame/CObjectBlock.h"

class CSlimeBlock : public CObjectBlock {
public:
    static constexpr int kBigNumberLevel = 2;
    static CSlimeBlock* createBlock(int mapKind, int index);
    int getSlimeLevel() const { return m_slimeLevel; }
    void setSlimeLevel(int level) { m_slimeLevel = level; }

protected:
    CSlimeBlock() = default;
    int m_slimeLevel = 0;
};
