#pragma once
// The champion league's repeat-win reward list.
// (Its popup layout alone; it lists no rewards.)
#include "RenderBridge/CCZqPopupEx.h"

class cChampionLeagueRewardPopup : public CCZqPopupEx {
public:
    static cChampionLeagueRewardPopup* node();
    bool init() override;
    bool InitPop();
    void OnCommand(engine::Node* node, void* name);

protected:
    cChampionLeagueRewardPopup() = default;
    bool build();

};
