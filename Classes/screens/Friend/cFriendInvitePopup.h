#pragma once
// The banners of a friend's game invitation (instant popup 266): the invitation itself, whose
// accept moves the player into the inviting room and whose close declines it, and the banner
// that says an invitation came at a moment it could not be shown, with the download offer when
// the inviting room's map is missing.
#include <string>

#include "ui/CCZqPopupEx.h"

class cFriendInfo;
class CUrlImageLayer;

class cFriendInvitePopup : public CCZqPopupEx {
public:
    static cFriendInvitePopup* node();
    bool init() override;
    virtual cFriendInfo* getFriendInfo() const { return m_friendInfo; }
    virtual void setFriendInfo(cFriendInfo* info) { m_friendInfo = info; }
    virtual CUrlImageLayer* getUserPicture() const { return m_userPicture; }
    virtual void setUserPicture(CUrlImageLayer* picture) { m_userPicture = picture; }
    // Fills the banner for an invitation kind; with slideIn it drops in from above.
    bool InitFriendInvite(bool slideIn, int kind);
    int getKind() const { return m_kind; }
    // Joins the inviting room: at once in the same channel, else after a channel change.
    void MoveRoom();
    void CloseFriendInvite();
    void OnCommand(engine::Node* node, void* name);

protected:
    cFriendInvitePopup() = default;
    void closeNow(engine::Node* node);
    bool m_building = false;
    cFriendInfo* m_friendInfo = nullptr;  // not owned: the account model's record
    CUrlImageLayer* m_userPicture = nullptr;
    int m_kind = 0;
};

class cFriendInviteFailedPopup : public CCZqPopupEx {
public:
    static constexpr float kShowSeconds = 3.0f;
    static constexpr float kMissingMapShowSeconds = 10.0f;
    static cFriendInviteFailedPopup* node();
    virtual CUrlImageLayer* getUserPicture() const { return m_userPicture; }
    virtual void setUserPicture(CUrlImageLayer* picture) { m_userPicture = picture; }
    void InitInviteFailed();
    void InitFriendInviteFailed();
    void InitBookMarkFriendInviteFailed();
    void InitBluetoothFriendInviteFailed();
    void InitFamilyFriendInviteFailed();
    // source: 0 messenger friend, 1 bookmark, 2 nearby player.
    void InitNotExistMapResFailed(int source, int mapKind);
    void CloseFriendInviteFailed();
    void OnCommand_NotExistMapRes(engine::Node* node, void* name);
    int getSource() const { return m_source; }
    int getMapKind() const { return m_mapKind; }

protected:
    cFriendInviteFailedPopup() = default;
    void load(const char* scene);
    void showName(const char* control, const std::string& name);
    void closeLater(float seconds);
    void closeNow(engine::Node* node);
    void destroyNow(engine::Node* node);
    CUrlImageLayer* m_userPicture = nullptr;
    int m_source = -1;
    int m_mapKind = -1;
};
