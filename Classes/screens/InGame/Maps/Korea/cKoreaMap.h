#pragma once
// The Korea map process (map kind 2): its music and voices and the football betting game.
#include "screens/InGame/MapProcess/cMapBase.h"

class cKoreaMap : public cMapBase {
public:
    static cKoreaMap* node();
    static cMapBase* createMapProcess() { return node(); }
    void initSoundFileName() override;
    void OnReceive(int id, char* body, int length) override;
    cMiniGame* createBettingMiniGame() override;

protected:
    cKoreaMap() = default;
};
