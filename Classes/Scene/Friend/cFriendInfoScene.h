#pragma once
// One row of a friend list: the friend shown, whether one of its send buttons (clover, gold
// clover) shows, and the countdown of an invitation sent to that friend. (So far what the
// shared friend lookups and the social boxes ask of a row; its drawing comes with the friend
// screens.)
#include "RenderBridge/CCZqNode.h"

class cFriendInfo;

class cFriendInfoScene : public CCZqLayer {
public:
    // The row's tag inside its row layer.
    enum { tagFriendInfoList = 802 };

    static cFriendInfoScene* node();
    ~cFriendInfoScene() override;

    // Retains the record (null clears it).
    void setFriendInfo(cFriendInfo* info);
    cFriendInfo* getFriendInfo() const { return m_friendInfo; }

    void setCloverBtnVisible(bool visible) { m_cloverBtnVisible = visible; }
    bool isCloverBtnVisible() const { return m_cloverBtnVisible; }

    // Starts counting the friend's inviting time down, once per frame, to 0.
    void StartInvitingTime();
    void StopInvitingTime();
    bool isInvitingTimeRunning() const { return m_invitingTimer; }
    void updateInvitingTime(float dt);

protected:
    cFriendInfoScene() = default;

private:
    cFriendInfo* m_friendInfo = nullptr;  // retained
    bool m_cloverBtnVisible = false;
    bool m_invitingTimer = false;
};
