#pragma once
// The champion league's repeat-win reward list: the league's title, the win and lose rules, one
// row per reward of the league's repeat-win table (passed rows greyed, the current row marked
// and scrolled to) and the season's remaining time, closing when the season runs out.
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayer.h"
#include "model/Data/LeagueTableRecords.h"

class cChampionLeagueRewardPopup : public CCZqPopupEx {
public:
    static constexpr int kItemNameTooltipTag = 316;
    static constexpr float kTimeTick = 0.9f;

    static cChampionLeagueRewardPopup* node();
    // False without the league's row, its reward table or the layout.
    bool InitPop();
    bool UpdateRewardList();
    void UpdateSeasonLimitTime(float dt);
    void OnCommand(engine::Node* node, void* name);

protected:
    cChampionLeagueRewardPopup() = default;

private:
    void onKeyBack();
};

// One row of the reward list: the emblem of its first win count and its items.
class cChampionLeagueRewardInfoLayer : public CCZqUILayer {
public:
    static cChampionLeagueRewardInfoLayer* node();
    bool InitRewardInfo(cChampionLeagueRewardPopup* owner, const CHAMPION_REWARD* row, int leagueID);
    void UpdateRewardInfo(const CHAMPION_REWARD* row, int leagueID);
    void BGAnimation(bool on);
    void OnCommand(engine::Node* node, void* name);

protected:
    cChampionLeagueRewardInfoLayer() = default;

private:
    // The item (kind 0) or lucky item (kind 1) name tool-tip above the pressed button.
    void showNameTooltip(engine::Node* button, int kind, int value);

    cChampionLeagueRewardPopup* m_owner = nullptr;  // not owned
    CHAMPION_REWARD m_row{};
};

// The name tool-tip's place: centred above the button at x, flush with the right edge when it
// would come within 10 points of it, at 10 when it would start left of 10; the arrow shift.
struct LeagueTooltipPlace {
    float x;
    float arrowShift;
};
LeagueTooltipPlace placeLeagueTooltip(float buttonX, float width, float screenWidth);
