#pragma once
// The jackpot season's ranking rows: the rank display rule the ranking views share and one row of
// the jackpot league scene's ranking list.
#include <cstdint>
#include <string>

#include "ui/CCZqUILayerEx.h"
#include "model/League/cLeagueManager.h"

class CCZqUILayer;

namespace jackpotrank {
constexpr const char* kFile = "spr/jackpotleague.zqspr";
constexpr int kTooltipTag = 323;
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

// A reward entry of the jackpot views: kind 0 item, 1 skill-store entry, 2 currency (the currency
// type then sits in the second byte of the kind value), and the id or amount.
struct RewardEntry {
    int kind;
    int64_t value;
};
inline int currencyKind(int type) { return 2 | (type << 8); }
// Fills "<layer>item_reward0<n>" (1-based) of the items layout with the entry's "item_reward" cell
// ("_y" suffix for the player's own row, "_s" else): icon, "<text>num" (the amount or the item's
// duration when at least 2, otherwise emptied and hidden) and the button's two values. The cell,
// or null when the entry cannot be shown (an item not in the table, a missing layer).
CCZqUILayer* fillRewardCell(CCZqUILayer* items, int number, const RewardEntry& entry, bool mine);
// The entry's button values as fillRewardCell stored them; false for another node.
bool rewardEntryOf(engine::Node* button, RewardEntry& out);
// The name tooltip of the entry (tag 323) above the button, added to the owner: kept 10 points
// inside the screen, its arrow at least its half width + 6 from both edges.
void showRewardTooltip(engine::Node* owner, engine::Node* button, const RewardEntry& entry);
// The tooltip's left edge for a button centred at x, and the arrow's centre within it.
struct TooltipPlace {
    float x;
    float arrowX;
};
TooltipPlace placeTooltip(float buttonX, float width, float arrowWidth, float screenWidth);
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
