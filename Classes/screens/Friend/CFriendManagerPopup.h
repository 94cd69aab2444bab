#pragma once
// The friend manager (instant popup 517): four tabs (WhatsApp invite, messenger invite with
// its invite-count steps, the player's own bookmarks, the players who bookmarked him), the
// help pages of the bookmark tabs, and the refreshes the scene manager and the lobby ask for.
#include <vector>

#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayerEx.h"

class cFriendInfo;
class cFriendListScene;

enum FRIEND_MANAGER_UI_TYPE {
    FRIEND_MANAGER_UI_WHATSAPP = 0,
    FRIEND_MANAGER_UI_INVITE = 1,
    FRIEND_MANAGER_UI_MY_BOOKMARK = 2,
    FRIEND_MANAGER_UI_BOOKMARKED_ME = 3,
};

namespace bookmarks {
constexpr const char* kFile = "spr/lobby_bookmark.zqspr";
// Own bookmarks (kinds 4, 3, 2, each group by registration time) or those of kind 1.
void collect(bool mine, std::vector<cFriendInfo*>* out);
// The bookmarks that count toward LIMIT_MY_REGISTERED_COUNT: kinds 4 and 3.
int limitedCount();
}  // namespace bookmarks

class CFriendManagerUI : public CCZqUILayerEx {
public:
    virtual void updateUI() = 0;
    static void getBookmarkFriendList(bool mine, std::vector<cFriendInfo*>* out) { bookmarks::collect(mine, out); }

protected:
    bool load(const char* scene);
};

class CFriendManagerInviteWhatsappUI : public CFriendManagerUI {
public:
    static CFriendManagerInviteWhatsappUI* node();
    bool build();
    void updateUI() override {}
    void OnCommand(engine::Node* node, void* name);
};

class CFriendManagerInviteFriendUI : public CFriendManagerUI {
public:
    static CFriendManagerInviteFriendUI* node();
    bool build();
    void updateUI() override;
    void updateInviteCount();
    void showTooltip(int index);
    cFriendListScene* getFriendListScene() const;
    void OnCommand(engine::Node* node, void* name);
};

class CFriendManagerIReggisterUI : public CFriendManagerUI {
public:
    static CFriendManagerIReggisterUI* node();
    bool build();
    void updateUI() override;
    void setScrollTop(engine::Node* row);
};

class CFriendManagerRegistrationMeUI : public CFriendManagerUI {
public:
    static CFriendManagerRegistrationMeUI* node();
    bool build();
    void updateUI() override;
};

class CFriendManagerPopup : public CCZqPopupEx {
public:
    enum { kPanelTag = 1, kHelpTag = 0, kMaxHelpPages = 100, kConfirmTag = 380 };
    static CFriendManagerPopup* node();
    bool init() override;
    int getType() const { return m_type; }
    void updateType(int type);
    void updateMainUI();
    void updateTabButton();
    void updateTooltip(int page);
    void refreshBookmarkUI();
    void refreshInviteFriendCount();
    cFriendListScene* getInviteFriendList() const;
    CFriendManagerUI* getPanel() const;
    void OnCommand(engine::Node* node, void* name);

protected:
    CFriendManagerPopup() = default;
    bool m_building = false;
    int m_type = FRIEND_MANAGER_UI_MY_BOOKMARK;
    int m_helpPages = 0;
    int m_helpPage = 0;
};
