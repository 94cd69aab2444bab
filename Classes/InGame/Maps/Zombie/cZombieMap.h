#pragma once
// The zombie map process (map kind 7) as far as its betting game goes: 4712 starts the elevator
// game on the match scene, every 4713 reaches the game's result entry, and the player's
// bonus-game alarm goes when a guess ends the game.
#include "InGame/MapProcess/cMapBase.h"

class cZombieMap : public cMapBase {
public:
    static cZombieMap* node();
    static cMapBase* createMapProcess() { return node(); }
    ~cZombieMap() override;

    void OnReceive(int id, char* body, int length) override;
    cMiniGame* createBettingMiniGame() override;

protected:
    cZombieMap() = default;
};
