#pragma once
// The bookmarked-friend manager (instant popup 517) the lobby opens through the scene manager.
// It holds what the scene manager asks of it: its type, its layout and the refresh of its
// bookmark list from the account model.
#include <vector>

#include "RenderBridge/CCZqPopupEx.h"

class cFriendInfo;

class CFriendManagerPopup : public CCZqPopupEx {
public:
    static CFriendManagerPopup* node();
    bool init() override;
    virtual int getType() const { return m_type; }
    virtual void setType(int type);
    // Reads the bookmarked players again from the account model.
    void refreshBookMarkList();
    int getRefreshCount() const { return m_refreshCount; }
    // The invite count changed: the invite panel (type 1) shows it again. (No panel is drawn;
    // its refreshes are counted.)
    void refreshInviteFriendCount() {
        if (m_type == 1) ++m_inviteCountRefreshes;
    }
    int getInviteCountRefreshes() const { return m_inviteCountRefreshes; }
    std::size_t getBookMarkCount() const { return m_bookMarks; }

protected:
    CFriendManagerPopup() = default;
    bool m_building = false;
    int m_type = 0;
    int m_refreshCount = 0;
    int m_inviteCountRefreshes = 0;
    std::size_t m_bookMarks = 0;
};
