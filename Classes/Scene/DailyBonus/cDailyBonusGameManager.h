#pragma once
// The daily bonus game's state as the lobby needs it: whether today's game is over and the next
// one is pending, and when the next game starts (server seconds). The game screens and the
// server record that fills these come with the daily bonus game's own work.
#include <cstdint>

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
};
