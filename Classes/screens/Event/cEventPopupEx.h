#pragma once
// The lobby's event notice from "spr/lobby_notice.zqspr": kind 0 the dice event, kind 1 the
// diamond discount offer (no layout of its own), kind 2 the losing-streak notice, either a gold
// reward with a match against computer players or a recommended item that leads to the dice,
// lucky-item or item-shop screens.
#include "ui/CCZqPopupEx.h"

class cEventPopupEx : public CCZqPopupEx {
public:
    enum eventType { EVENT_DICE = 0, EVENT_DIAMOND = 1, EVENT_LOSING_STREAK = 2 };

    static cEventPopupEx* node();
    // Stores the kind and builds its content; false for a kind that is not one of the three.
    bool showPopup(int eventType);
    virtual int getPopupType() const { return m_eventType; }
    virtual void setPopupType(eventType type) { m_eventType = type; }
    virtual int getRandType() const { return m_randType; }
    virtual void setRandType(int type) { m_randType = type; }

    void SetGoldReward();
    void showNewLosingStreakRewardPopup();
    void showLosingStreakRewardPopup();
    void MatchAILosingStreak();
    void moveSceneByLosingStreakType();
    static void roomMove();
    void OnCommand(engine::Node* node, void* command);
    void onExit() override;

protected:
    cEventPopupEx() = default;
    // Builds the popup from a multi-scene of "spr/lobby_notice.zqspr" (once).
    bool build(const char* scene);
    bool m_built = false;
    int m_eventType = -1;
    int m_randType = 0;
};
