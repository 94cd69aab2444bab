#pragma once
// A friend list on screen: the friends of one list kind collected and ordered, one hidden
// placeholder per friend (item tag 100 + i) in the given scroll layer, the real row
// (cFriendInfoScene, child tag 802; a family slot, 804) built when its item first shows, the
// card-toss event bar (tag 91) and the invite bar, and the pull at the top that refreshes the
// friends' watchable games.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/CCZqNode.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqUILayerEx.h"

class cFriendInfo;
class cFriendInfoScene;
class cFamilyFriendInviteSlot;
class cFamilyMemberInfo;

// The bar at the end of the lobby friend lists that invites messenger friends, or an empty
// filler bar.
class cFriendInfoInviteScene : public CCZqUILayerEx {
public:
    static cFriendInfoInviteScene* node();
    bool InitFriendInfoInvite(bool invite);
    bool InitFriendInfoInviteForRewardUI();
    static void addFriendListBar(CCZqScrollLayer* scroll, bool invite, int friendCount);
    void OnCommand(engine::Node* node, void* name);

protected:
    cFriendInfoInviteScene() = default;

private:
    bool load(const char* scene);
};

class cFriendListScene : public CCZqLayer, public CCZqScrollLayerDelegate {
public:
    enum { kFirstRowTag = 100, kEventBarTag = 91 };
    // The family kind's slot tag inside its placeholder.
    enum { tagFamilySlot = 804 };
    // List kinds of the lobby's ranking panel.
    enum { kKindWeekly = 1, kKindPopular = 2, kKindWatch = 3, kKindLastWeek = 6 };
    // List kinds of the room's invite popup: messenger friends, bookmarked friends, family members.
    enum { kKindMessenger = 4, kKindGift = 5, kKindNotPlaying = 7, kKindAppInvite = 8, kKindBookmark = 9, kKindFamily = 10 };
    // How far (points) the content must be pulled below the top for a refresh.
    static constexpr float kPullRefreshPoints = 70.0f;

    static cFriendListScene* node();
    ~cFriendListScene() override;

    virtual CCZqScrollLayer* getFriendScrollLayer() const { return m_scroll; }
    virtual void setFriendScrollLayer(CCZqScrollLayer* scroll);
    void scrollLayerScrolling(bool isTop, bool isBottom) override;
    void scrollOnChangeVisible(engine::Node* item, bool visible) override;

    // Fills the scroll layer (not owned) for the list kind; false for a null layer.
    bool InitFriendList(int kind, CCZqScrollLayer* scroll);
    int getListKind() const { return m_kind; }
    // The list's entries in display order (each retained while listed).
    const std::vector<cFriendInfo*>& getFriendList() const { return m_friends; }
    int getFriendListCount() const { return static_cast<int>(m_friends.size()); }
    // The family kind's members in display order.
    const std::vector<const cFamilyMemberInfo*>& getFamilyMembers() const { return m_members; }

    // The built row of entry index (null until its item has shown).
    cFriendInfoScene* getRow(int index) const;
    engine::Node* FindFriendInfoScene(const std::string& key) const;
    void GetVisibleFriendInfoScenes(std::vector<cFriendInfoScene*>& out) const;
    void UpdateGameInviteState();
    // Scrolls the item to the top of the view (null: nothing).
    void SetScrollTop(engine::Node* item);
    static bool checkFriendInMyRoom(const char* key);
    static bool checkFriendInMyRoom(long long userUID);
    cFamilyFriendInviteSlot* getFamilySlot(int64_t userUID) const;

    void makeListScrollTolvoFriend(int kind, CCZqScrollLayer* scroll);
    void makeListScrollBookMarkFriend(int kind, CCZqScrollLayer* scroll);
    void makeListScrollFamilyFriend(int kind, CCZqScrollLayer* scroll);
    void tolvoFriendListUp(int kind);
    void inviteFriendListUp();
    void bookMarkFriendListUp();
    void familyFriendListUp(int kind, CCZqScrollLayer* scroll);
    void setAbleObserveFriendUpList();
    static bool sortObserveMember(cFriendInfo* a, cFriendInfo* b);
    // Holds next in held (retained), releasing the one held before and its delegate link to owner.
    static void holdScrollLayer(CCZqScrollLayer*& held, CCZqScrollLayer* next, CCZqScrollLayerDelegate* owner);

protected:
    cFriendListScene() = default;

private:
    void clearFriends();
    void push(cFriendInfo* f);
    // Builds one row of the kind for the first friend and returns its size ((0, 0) on failure).
    engine::Size measureRow(int kind) const;
    void addPlaceholders(const engine::Size& size, bool eventBar);
    void loadPicture(cFriendInfoScene* row, cFriendInfo* f);

    CCZqScrollLayer* m_scroll = nullptr;  // retained: the owner's control
    int m_kind = 0;
    std::vector<cFriendInfo*> m_friends;
    // Names met by the not-playing collector, so namesakes get their own keys.
    std::vector<const cFamilyMemberInfo*> m_members;  // the family manager's records
};
