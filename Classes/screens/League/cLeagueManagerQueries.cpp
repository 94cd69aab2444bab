// The league queries that read the match scene's map rotation or the icon tables: the map kind
// of a league, whether it is open now, its emblem and the kind's seed.
#include "model/League/cLeagueManager.h"
#include "model/League/cLeagueSeasonLogic.h"
#include "screens/Matching/cMatchScene.h"
#include "model/Account/CEnableMapInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Data/cDataFileManager.h"

// Answers league questions by combining the league tables with the day's map rotation or the icon
// tables. The open check first resolves the map kind, then lets the season type's logic judge
// league, kind and current time together. An unknown season type counts as closed.
bool cLeagueManager::isEnableLeague(int type) const {
    SeasonLogicImplementorInterface* logic = createSeasonImplementor(type);
    if (!logic) return false;
    const int league = getLeagueID(type);
    const int kind = getCurrentLeagueMapKind(type, league);
    cGlobal* global = gGlobal ? gGlobal : cGlobal::sharedClass();
    return logic->isSeasonMapOpen(league, kind, static_cast<long>(global->getNowTime_t()));
}

// The day's rotation takes priority over the league row: the lowest kind flagged 1 wins, so flags
// on 3 and 7 give 3. Without logic, rotation or flag, the row's map is used, or 0 without a row.
int cLeagueManager::getCurrentLeagueMapKind(int type, int leagueId) const {
    const CHAMPION_INFO* row = currentPeriodRow(type, leagueId);
    const int selected = row ? row->selectMap : 0;
    SeasonLogicImplementorInterface* logic = createSeasonImplementor(type);
    if (!logic) return selected;
    const MAP_ROTATION_IN_DAY* today = cMatchScene::GetMapRotationInDayByDayAndSeedType(0, logic->getSeedType());
    if (!today) return selected;
    for (int kind = 0; kind < 18; ++kind)
        if (today->mapKind[kind] == 1) return kind;
    return selected;
}

const LEAGUE_ICON* cLeagueManager::getLeagueIcon(int type, int leagueId, int winCount) const {
    const CHAMPION_INFO* row = getLeagueTable(type, leagueId);
    if (!row || !gDataFileMan) return nullptr;
    const std::vector<CHAMPION_REWARD>* rewards = getRewardTableList(type, row->repeatWinreward);
    if (!rewards) return nullptr;
    for (const CHAMPION_REWARD& reward : *rewards) {
        // Both bounds are inclusive, so a tier of 3 to 5 wins accepts 3 and 5.
        if (winCount < reward.winConditionMin || winCount > reward.winConditionMax) continue;
        const std::vector<LEAGUE_ICON>* icons = gDataFileMan->FindLeagueIcon(reward.displayIcon);
        // A tier without icons does not end the search; a later matching tier may still supply
        // one.
        if (!icons) continue;
        // The result points into the loaded tables, so callers must not free it.
        for (const LEAGUE_ICON& icon : *icons)
            if (icon.minWin <= winCount && winCount <= icon.maxWin) return &icon;
    }
    return nullptr;
}
