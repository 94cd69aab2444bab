#pragma once
// The theme-park map process (map kind 4): its music and voices, the dart betting game, and its
// own messages: the night opening, the parade car and the gates.
#include "screens/InGame/MapProcess/cMapBase.h"

class cThemeParkMap : public cMapBase {
public:
    static constexpr int TEL_MAP_THEMEPARK_GATE_SELECT = 1023;
    static cThemeParkMap* node();
    static cMapBase* createMapProcess() { return node(); }
    void initSoundFileName() override;
    void OnReceive(int id, char* body, int length) override;
    void OnMessage(defaulTel* tel) override;
    cMiniGame* createBettingMiniGame() override;
    // The gate the controlled player chose (message 5000).
    virtual void NET_THEMEPARK_GATE_SELECT(int delayMs, CStateMachine* sender, int gate);

protected:
    cThemeParkMap() = default;
    void receiveParkMessage(const char* body, int id, int length);
    void restoreParkState();
};
