#pragma once
// A piece of the zombie map: a base piece that is either a human or a zombie.
#include "InGame/CObjectPlayer.h"

class CZombiePlayer : public CObjectPlayer {
public:
    static CZombiePlayer* node();
    static CObjectPlayer* createPlayer(const _ITEM_INFO* item, int colour, int slot);
    ~CZombiePlayer() override;

    bool isZombie() const { return m_zombie; }
    void setZombie(bool zombie) { m_zombie = zombie; }

protected:
    CZombiePlayer() = default;

private:
    bool m_zombie = false;
};
