#pragma once
// What the league matching popups share while the server fills the automatic-match room: the
// matching layout (child 100) over the loading background, a 60 s countdown with a guide fading in
// every third second, an Exit button from the 10th second on, and leaving the room after 61 s,
// on Exit or when the league kind's season ends. Its timers run only while it is on screen.
#include "ui/CCZqPopupEx.h"

class CCZqUILayer;

class cLeagueMatchingPopup : public CCZqPopupEx {
public:
    static constexpr int kLayoutTag = 100;
    static constexpr int kZOrder = 1027;
    static constexpr int kMaxTicks = 60;
    static constexpr int kExitTick = 10;

    // Closes the popup and, with the player's lobby record, leaves the room.
    void CloseMatchingPopup();
    // The room's four seats stay as the layout draws them.
    void UpdateUserSlot();
    void scheduleTimeUpdate(float dt);
    void scheduleSeasonEndCheck(float dt);
    void OnCommand(engine::Node* node, void* name);
    void onEnter() override;
    void onExit() override;
    int getTicks() const { return m_ticks; }

protected:
    cLeagueMatchingPopup(const char* loadingFile, int leagueType) : m_loadingFile(loadingFile), m_leagueType(leagueType) {}
    // Builds the background and the matching layout with its Exit hidden; false when either is
    // missing.
    bool buildMatching();
    // A control of the popup or, when it has none of the name, of the matching layout.
    engine::Node* control(const char* name) const;
    CCZqUILayer* matchingLayout() const;
    void updateTime();
    // The loading file's "effect" in "<layer>effect", moved by half the guide's free width.
    void placeGuideEffect();

    const char* m_loadingFile;
    int m_leagueType;
    int m_ticks = 0;
    int m_seconds = 0;
};
