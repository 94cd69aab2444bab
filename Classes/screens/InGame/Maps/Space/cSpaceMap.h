#pragma once
// The space map process (map kind 1): its music and voices and the alien betting game.
#include "screens/InGame/MapProcess/cMapBase.h"

class cSpaceMap : public cMapBase {
public:
    static cSpaceMap* node();
    static cMapBase* createMapProcess() { return node(); }
    void initSoundFileName() override;
    void OnReceive(int id, char* body, int length) override;
    cMiniGame* createBettingMiniGame() override;

protected:
    cSpaceMap() = default;
};
