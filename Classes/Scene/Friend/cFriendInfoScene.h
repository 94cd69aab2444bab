#pragma once
// One row of a friend list: the friend shown, whether one of its send buttons (clover, gold
// clover) shows, and the countdown of an invitation sent to that friend: what the shared
// friend lookups and the social boxes ask of a row. The row draws nothing of its own.
//
#include <string>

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

    // ---- the lobby's rows (the states are kept; the rows are not drawn) ----
    // Takes the friend and the list kind; with showRank the row shows its rank number.
    bool InitFriendInfo(int kind, cFriendInfo* info, bool showRank);
    int getListKind() const { return m_kind; }
    const std::string& getUserPicture() const { return m_picture; }
    void setUserPicture(const std::string& url) { m_picture = url; }
    // The waiting time after a clover was sent.
    void StartLimitTime() { ++m_limitTimeStarts; }
    int getLimitTimeStarts() const { return m_limitTimeStarts; }
    // The friend has no equipped card: the row shows that no game can be looked up.
    void ShowNoPlay() { m_noPlay = true; }
    bool isNoPlayShown() const { return m_noPlay; }
    // The clover button follows the friend's refusal of social points.
    void UpdateSPSend();
    int getSPSendUpdates() const { return m_spSendUpdates; }
    void disableSPSendBtn() { m_spSendDisabled = true; m_cloverBtnVisible = false; }
    bool isSPSendDisabled() const { return m_spSendDisabled; }
    void UpdateCheerUpBtn() { ++m_cheerUpUpdates; }
    int getCheerUpUpdates() const { return m_cheerUpUpdates; }
    // The row's clover button and picture, which the clover flight joins (null until the row
    // has its layout).
    engine::Node* getSendOffNode() const { return m_sendOff; }
    engine::Node* getPhotoNode() const { return m_photo; }
    void setFlightNodes(engine::Node* sendOff, engine::Node* photo) {
        m_sendOff = sendOff;
        m_photo = photo;
    }
    // The cheer-up went out: the row's like button is disabled.
    void setCheerUpSent(bool sent) { m_cheerUpSent = sent; }
    bool isCheerUpSent() const { return m_cheerUpSent; }
    // The invited friend cannot come: a busy mark ("flistSlot2_d" for reason 9, else
    // "flistSlot_d") opens over the row, stays a second and closes again.
    void ShowInviteBusy(int state);
    void EndInviteBusy(engine::Node* node);
    int getInviteBusyState() const { return m_inviteBusyState; }
    // The busy mark's child tag on the row.
    enum { tagInviteBusy = 1 };
    void UpdateAppInvite() { ++m_appInviteUpdates; }
    int getAppInviteUpdates() const { return m_appInviteUpdates; }
    void StartAppInvitingTime() { ++m_appInvitingStarts; }
    int getAppInvitingStarts() const { return m_appInvitingStarts; }
    void ShowInviteRewardEffect(int result, int count, engine::Node* panel) {
        (void)panel;
        m_inviteRewardResult = result;
        m_inviteRewardCount = count;
    }
    int getInviteRewardResult() const { return m_inviteRewardResult; }

protected:
    cFriendInfoScene() = default;

private:
    cFriendInfo* m_friendInfo = nullptr;  // retained
    bool m_cloverBtnVisible = false;
    bool m_invitingTimer = false;
    int m_kind = 0;
    bool m_cheerUpSent = false;
    engine::Node* m_sendOff = nullptr;  // descendants of the row
    engine::Node* m_photo = nullptr;
    std::string m_picture;
    int m_limitTimeStarts = 0;
    bool m_noPlay = false;
    int m_spSendUpdates = 0;
    bool m_spSendDisabled = false;
    int m_cheerUpUpdates = 0;
    int m_inviteBusyState = -1;
    int m_appInviteUpdates = 0;
    int m_appInvitingStarts = 0;
    int m_inviteRewardResult = 0;
    int m_inviteRewardCount = 0;
};
