#pragma once
// The jackpot league's reward list of one stake.
// (Its popup layout alone; it lists no rewards.)
#include "RenderBridge/CCZqPopupEx.h"

class cJackpotLeagueRewardPopup : public CCZqPopupEx {
public:
    static cJackpotLeagueRewardPopup* node();
    bool init() override;
    bool InitPop(int seed);
    // 4 and 5 stay; any other stake becomes 5.
    void setSeedType(int seed) { m_seedType = seed == 4 || seed == 5 ? seed : 5; }
    int getSeedType() const { return m_seedType; }
    void OnCommand(engine::Node* node, void* name);

protected:
    cJackpotLeagueRewardPopup() = default;
    bool build();
    int m_seedType = 5;
};
