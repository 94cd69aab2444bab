#pragma once
// The lobby's event board (instant popup 516), one popup of three kinds: 0 the weekly friend
// ranking event (the own rank, the reward tiers, the time left in the week), 1 the all-user
// ranking reward (the rank, the reward, the claim button, the tier list), 2 the friend
// invitation event (the friends invited and the milestones reached). Child tag 100 is the
// sending indicator of an invitation, child tag 1 the item tooltip.
#include <string>

#include "ui/CCZqPopupEx.h"

class CCZqUILayerEx;

class cLobbyEvent : public CCZqPopupEx {
public:
    enum { kModeRanking = 0, kModeAllRank = 1, kModeInvite = 2, kSendingIndicatorTag = 100, kToolTipTag = 1 };

    static cLobbyEvent* node();
    // Plain layer initialisation: InitLobbyEvent builds the popup.
    bool init() override;
    virtual int getType() const { return m_type; }
    virtual void setType(int type) { m_type = type; }
    virtual CCZqUILayerEx* getpContent() const { return m_pContent; }
    virtual void setpContent(CCZqUILayerEx* content) { m_pContent = content; }

    bool InitLobbyEvent(int kind);
    void UpdateLobbyEvent();
    void UpdateInviteCount();
    void UpdateWeekClearTimeCounter();
    void ShowToolTip(int index);
    void EndToolTip();
    void UpdateFriendAppInvite(const std::string& friendKey);
    void OnCommand(engine::Node* node, void* data);

    // "s1680" with the days, hours and minutes in seconds left (empty once nothing is left).
    static std::string WeekTimeText(int64_t secondsLeft);
    // The scene of "<scene>select2_%d" shown for a count: 6 from 100 down to 1 from 10; 0 none.
    static int SelectMark(int count);

protected:
    cLobbyEvent() = default;

private:
    void updateRanking();
    void updateAllRank();
    int m_type = 0;
    CCZqUILayerEx* m_pContent = nullptr;  // a child of the popup's scroll (not owned)
};
