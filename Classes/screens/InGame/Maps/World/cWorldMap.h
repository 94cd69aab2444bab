#pragma once
// The world map process (map kinds 0 and 3): its music and voices and the coin betting game.
#include "screens/InGame/MapProcess/cMapBase.h"

class cWorldMap : public cMapBase {
public:
    static cWorldMap* node();
    static cMapBase* createMapProcess() { return node(); }
    void initSoundFileName() override;
    void OnReceive(int id, char* body, int length) override;
    cMiniGame* createBettingMiniGame() override;

protected:
    cWorldMap() = default;
};
