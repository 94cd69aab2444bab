// A season's figures summed from the player's league runs, for the profile's champion tab.
#include "model/League/cLeagueManager.h"

cLeagueManager::SeasonRecord cLeagueManager::getSeasonRecord(int type, int seasonId) const {
    SeasonRecord record;
    const std::map<int, ChampionLeagueInfoWrapper*>* runs = getLeagueInfoList(type);
    if (!runs || seasonId == 0) return record;
    for (const auto& entry : *runs) {
        if (!entry.second) continue;
        const ChampionLeague run = entry.second->getLeagueInfo();
        if (run._seasonId != seasonId) continue;
        record.winCount += run._totalWinCount;
        record.playCount += run._totalGameCount;
        record.entryCount += run._participateCount;
        // The map runs in league id order, so a tie keeps the lower league.
        if (record.bestLeagueId < 0 || run._maxConsecutiveWin > record.bestWinCount) {
            record.bestLeagueId = run._leagueId;
            record.bestWinCount = run._maxConsecutiveWin;
            record.bestEntryCount = run._participateCount;
        }
    }
    return record;
}
