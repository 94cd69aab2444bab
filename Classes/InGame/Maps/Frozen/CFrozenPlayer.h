#pragma once
// A piece of the frozen map. It keeps the slip range the server gives it for a slide over the
// frozen road (the squares from the start to the end of the ice it breaks).
#include "InGame/CObjectPlayer.h"

class CFrozenPlayer : public CObjectPlayer {
public:
    static CFrozenPlayer* node();
    static CObjectPlayer* createPlayer(const _ITEM_INFO* item, int colour, int slot);
    ~CFrozenPlayer() override;

    void SetFrozenBlockRange(int start, int end) {
        m_frozenStart = start;
        m_frozenEnd = end;
    }
    int getFrozenStart() const { return m_frozenStart; }
    int getFrozenEnd() const { return m_frozenEnd; }

protected:
    CFrozenPlayer() = default;

private:
    int m_frozenStart = -1;
    int m_frozenEnd = -1;
};
