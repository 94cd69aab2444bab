#pragma once
// The jackpot season's ranking rows: the rank display rule the ranking views share and one row of
// the jackpot league scene's ranking list.
#include <string>

#include "RenderBridge/CCZqUILayerEx.h"
#include "Scene/League/cLeagueManager.h"

class CCZqUILayer;

namespace jackpotrank {
constexpr const char* kFile = "spr/jackpotleague.zqspr";
// How a rank shows: ranks 1-3 as the sprite scene "rank_<n>", 4-1000 as the number, above 1000 as
// rank x 100 / ranked players "%d%%" (a total below 1 counts as 1); nothing for rank 0 or below.
struct Shown {
    std::string scene;
    std::string number;
};
Shown rankText(int rank, int total);
// The rank into the layout's sprite and number controls (each hidden when unused).
void showRank(CCZqUILayer* layout, const char* spriteName, const char* numberName, int rank, int total);
// The text of the key made of the row's challengeTitle formatted with the currency type; the title
// must hold exactly one integer conversion and the key is cut to the title's size. Empty otherwise.
std::string leagueName(const CHAMPION_INFO& row, int currencyType);
// The season's remaining time: negative "v65_gs0036"; a day or more "v65_gs0027_2"; an hour or
// more "v65_gs0027_1"; else "v65_gs0027".
std::string seasonLeftText(int seconds);
}  // namespace jackpotrank

class cJackpotLeagueRankListSlot : public CCZqUILayerEx {
public:
    static cJackpotLeagueRankListSlot* node();
    // The row of a ranked player ("listbar_my", "listbar_my_non" or "listbar").
    bool initJackpotLeagueRankListSlot(const stSC_JACKPOT_LEAGUE_RANK_INFO& record, int rankTotal);
    // The row of an empty ranking ("listbar_non").
    bool initJackpotLeagueEmptyRankListSlot();
    void OnCommand(engine::Node* node, void* name);
    const stSC_JACKPOT_LEAGUE_RANK_INFO& getRecord() const { return m_record; }

protected:
    cJackpotLeagueRankListSlot() = default;
    stSC_JACKPOT_LEAGUE_RANK_INFO m_record{};
};
