#pragma once
// The jackpot league's matching popup, shown while the server fills the automatic-match room:
// the league's title, emblem, stake marks and lose marks, the entry fee and the payout of the
// next match, a 60 s countdown with a blinking guide, an Exit button from the 10th second on,
// and leaving the room after 61 s or when the season ends.
#include "RenderBridge/CCZqPopupEx.h"

class CCZqUILayer;

class cJackpotLeagueMatchingPopup : public CCZqPopupEx {
public:
    static constexpr int kLayoutTag = 100;
    static constexpr int kZOrder = 1027;
    static constexpr int kMaxTicks = 60;
    static constexpr int kExitTick = 10;

    static cJackpotLeagueMatchingPopup* node();
    // False when the layout cannot be built (the room then opens nothing). The game type is kept
    // and not used otherwise.
    bool InitPop(int gameType);
    void UpdateJackpotInfo();
    // The room's four seats stay as the layout draws them.
    void UpdateUserSlot();
    // Closes the popup and leaves the room.
    void CloseMatchingPopup();
    void scheduleTimeUpdate(float dt);
    void scheduleSeasonEndCheck(float dt);
    void OnCommand(engine::Node* node, void* name);
    void onEnter() override;
    void onExit() override;
    int getGameType() const { return m_gameType; }
    int getTicks() const { return m_ticks; }

protected:
    cJackpotLeagueMatchingPopup() = default;

private:
    // A control of the popup or, when it has none of the name, of the matching layout.
    engine::Node* control(const char* name) const;
    void updateTime();
    CCZqUILayer* matchingLayout() const;

    int m_ticks = 0;
    int m_seconds = 0;
    int m_gameType = 0;
};
