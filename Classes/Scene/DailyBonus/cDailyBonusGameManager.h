#pragma once
// The daily bonus game's state as the lobby needs it: whether today's game is over and the next
// one is pending, and when the next game starts (server seconds). No game screen or server
// record fills these here: they are set from outside.
#include <cstdint>

#include "Scene/DailyBonus/DailyBonusGameRecords.h"

class cDailyBonusGameManager {
public:
    static cDailyBonusGameManager* sharedClass();
    static void purgeSharedClass();

    bool getIsWaiting() const { return m_waiting; }
    void setIsWaiting(bool waiting) { m_waiting = waiting; }
    int64_t getNextGameTime() const { return m_nextGameTime; }
    void setNextGameTime(int64_t seconds) { m_nextGameTime = seconds; }

    // Shows the lobby HUD's daily bonus button in the form its state asks for: usable, closed
    // while the game waits or is switched off, locked until the player unlocks it.
    void UpdateDailyBonusGameTime();

private:
    cDailyBonusGameManager() = default;
    bool m_waiting = false;
    int64_t m_nextGameTime = 0;

    // ---- the game's records from the lobby's messages ----
public:
    // Keeps the game record of the answer and clears the busy flag.
    void SetData(const stSC_DAILY_BONUS_GAME_INFO& record);
    const DailyBonusGameInfo& GetData() const { return m_info; }
    bool getIsBusy() const { return m_busy; }
    void setIsBusy(bool busy) { m_busy = busy; }
    void setCardOpenValue(int32_t value) { m_cardOpenValue = value; }
    int32_t getCardOpenValue() const { return m_cardOpenValue; }
    // Stars bought: the flag at byte 4 and the star count.
    void setBuyInfo(uint8_t flag, uint8_t stars) {
        m_buyFlag = flag;
        m_stars = stars;
    }
    uint8_t getBuyFlag() const { return m_buyFlag; }
    uint8_t getStarCount() const { return m_stars; }
    // The game's end: its two times and the clear flag; the game counts as played.
    void SetResult(const stSC_DAILY_BONUS_GAME_RESULT& result);
    bool getIsPlayed() const { return m_played; }
    bool getIsClear() const { return m_clear; }

private:
    DailyBonusGameInfo m_info = cleared();
    static DailyBonusGameInfo cleared() {
        DailyBonusGameInfo info;
        info.Clear();
        return info;
    }
    bool m_busy = false;
    int32_t m_cardOpenValue = 0;
    uint8_t m_buyFlag = 0;
    uint8_t m_stars = 0;
    bool m_played = false;
    bool m_clear = false;

    // ---- the lobby's new mark: a game of this period not played yet ----
public:
    // The server has given a game: either of its two times is set.
    bool hasGame() const { return m_info.StartTime != 0 || m_info.ResetTime != 0; }
    // The result of this period's game was taken (from the info, set by the result).
    bool getIsGetReward() const { return m_info.IsGetReward != 0; }
};
