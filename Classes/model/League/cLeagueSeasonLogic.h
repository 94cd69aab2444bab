/*
 * Declares the two implementations through which cLeagueManager reaches whatever depends on the
 * league kind. The create methods supply wrappers of the matching form, and setSeasonTable later
 * fills such a wrapper, so wrappers and logic of different kinds must not be mixed. Neither class
 * adds state of its own: kind, manager pointer and popup map sit in the base.
 */
#pragma once
// The season logic of the two league kinds: the champion league's tables, seed 6 and its
// challenge and one-time result popups; the jackpot league's tables, the seed of the player's
// league record and its ranking, win and challenge result popups. The popups are the screens'
// (cPopupScreens::ShowLeagueResultPopup).
#include "cLeagueManager.h"

class ChampionSeasonLogicImplementor : public SeasonLogicImplementorInterface {
public:
    ChampionSeasonLogicImplementor(int type, cLeagueManager* manager);
    // Like the other create methods, returns a new object that the caller owns.
    ChampionLeagueInfoWrapper* createLeagueInfo() override { return new ChampionLeagueInfoWrapper; }
    ChampionSeasonInfoWrapper* createSeasonInfo() override { return new ChampionSeasonInfoWrapper; }
    SeasonTableWrapperInterface* createSeasonTable() override { return new ChampionSeasonTableWrapper; }
    void setSeasonTable(int64_t now, SeasonTableWrapperInterface& table) override;
    // Must stay equal to ChampionLeagueInfoWrapper::getSeedType, which returns the same constant
    // for a single record.
    int getSeedType() override { return 6; }
    bool getSeasonTable(int seasonId, CHAMPION_SEASON& out) override;
    bool setSeasonInfoList(int seasonId, std::map<int, const CHAMPION_INFO*>& leagues) override;
    const CHAMPION_SETTING* getSeasonSettingInfo(int gameModeId) override;
    const std::vector<CHAMPION_MAP_OPEN_TIME>* getSeasonMapOpenTime(int openTimeKey) override;
    bool isSeasonMapOpen(int leagueId, int mapKind, long now) override;
    int getChallengeMaxWinCondition(int leagueId) override;
    const std::vector<CHAMPION_REWARD>* getRewardTableList(int rewardGroup) override;
};

class JackpotSeasonLogicImplementor : public SeasonLogicImplementorInterface {
public:
    JackpotSeasonLogicImplementor(int type, cLeagueManager* manager);
    // The longer jackpot form is needed here because its record carries the seed that getSeedType
    // reads back.
    ChampionLeagueInfoWrapper* createLeagueInfo() override { return new JackpotLeagueInfoWrapper; }
    ChampionSeasonInfoWrapper* createSeasonInfo() override { return new JackpotSeasonInfoWrapper; }
    SeasonTableWrapperInterface* createSeasonTable() override { return new JackpotSeasonTableWrapper; }
    void setSeasonTable(int64_t now, SeasonTableWrapperInterface& table) override;
    // Not a constant as in the champion league: the answer can change whenever the manager's
    // season or league records do.
    int getSeedType() override;
    bool getSeasonTable(int seasonId, CHAMPION_SEASON& out) override;
    bool setSeasonInfoList(int seasonId, std::map<int, const CHAMPION_INFO*>& leagues) override;
    const CHAMPION_SETTING* getSeasonSettingInfo(int gameModeId) override;
    const std::vector<CHAMPION_MAP_OPEN_TIME>* getSeasonMapOpenTime(int openTimeKey) override;
    bool isSeasonMapOpen(int leagueId, int mapKind, long now) override;
    int getChallengeMaxWinCondition(int leagueId) override;
    const std::vector<CHAMPION_REWARD>* getRewardTableList(int rewardGroup) override;
};
