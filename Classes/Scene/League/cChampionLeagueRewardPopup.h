#pragma once
// The champion league's repeat-win reward list.
// (So far its popup layout; the rest comes with the league screens' own work.)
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
