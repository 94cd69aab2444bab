#pragma once
// The daily bonus game's state shared by the lobby button, the game popups and the lobby's
// message handlers: the period's record with its eight cards, the pairs found, the pending
// automatic info request, and the lobby button's countdown to the next game.
#include <cstdint>

#include "DailyBonusGameRecords.h"

class cDailyBonusGameManager {
public:
    static constexpr int kCards = 8;
    // Automatic info requests are at least this many server seconds apart.
    static constexpr int64_t kInfoRequestGap = 11;

    static cDailyBonusGameManager* sharedClass();
    static void purgeSharedClass();
    static void purgeSharedClassNull() { purgeSharedClass(); }

    // Clears every member to 0, the cards included.
    void Init();

    // Shows the lobby button in its form and the countdown to the next game; asks for the next
    // game's info once its time has passed. Answers the button's open flag, or 0.
    int UpdateDailyBonusGameTime();

    // The lobby's waiting notice: today's game is over and the next one is pending.
    bool getIsWaiting() const { return m_waiting; }
    void setIsWaiting(bool waiting) { m_waiting = waiting; }
    int64_t getNextGameTime() const { return m_nextGameTime; }
    void setNextGameTime(int64_t seconds) { m_nextGameTime = seconds; }

    // ---- the records of the lobby's messages ----
    // Copies the game of an info answer and clears the pending info request.
    void SetData(const stSC_DAILY_BONUS_GAME_INFO& record);
    void SetData(const stSC_DAILY_BONUS_GAME_INFO* record) {
        if (record) SetData(*record);
    }
    const DailyBonusGameInfo& GetData() const { return m_info; }
    // The automatic info request on its way.
    bool getIsBusy() const { return m_busy; }
    void setIsBusy(bool busy) { m_busy = busy; }
    int64_t getLastInfoRequestTime() const { return m_lastInfoRequest; }
    // The bought chance's answer: the purchases so far and the chances left.
    void setBuyInfo(uint8_t buyCount, uint8_t remainCount) {
        m_info.BuyCount = buyCount;
        m_info.RemainCount = remainCount;
    }
    // The game's end: its two times and the pairs found; the result counts as taken.
    void SetResult(const stSC_DAILY_BONUS_GAME_RESULT& result);
    bool getIsClear() const { return m_rewardCount > 0; }

    int getGroupID() const { return m_info.GroupID; }
    bool getIsEvent() const { return m_info.IsEvent != 0; }
    int64_t getStartTime() const { return m_info.StartTime; }
    int getOpenCount() const { return m_info.OpenCount; }
    int getRemainCount() const { return m_info.RemainCount; }
    void setRemainCount(int count) { m_info.RemainCount = static_cast<uint8_t>(count); }
    int getBuyCount() const { return m_info.BuyCount; }
    int getRewardCount() const { return m_rewardCount; }

    // ---- the cards ----
    // Card i (0 to 7), or null.
    const BonusGameCard* GetBonusGameCard(int i) const;
    // Replaces card i; ignored for an index outside 0 to 7 or null.
    void SetBonusGameCard(int i, const BonusGameCard* card);
    bool GetCardState(int i) const;
    void SetCardState(int i, bool open);
    bool IsAllCardComplete() const;
    // The pairs found: the distinct prizes among the complete cards.
    int GetCardCompleteNumber() const;

    // ---- the lobby's new mark: a game of this period not played yet ----
    bool hasGame() const { return m_info.StartTime != 0 || m_info.ResetTime != 0; }
    bool getIsGetReward() const { return m_info.IsGetReward != 0; }

private:
    cDailyBonusGameManager() { Init(); }

    DailyBonusGameInfo m_info{};
    int m_rewardCount = 0;
    int64_t m_lastInfoRequest = 0;
    bool m_busy = false;
    bool m_waiting = false;
    int64_t m_nextGameTime = 0;
};
