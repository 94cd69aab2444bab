#pragma once
// A friend list on screen: its friends in display order and the scroll layer whose items,
// tagged 100 + i, are the row layers, each holding its cFriendInfoScene under tag 802. (So
// far the list and its rows as the shared lookups find them; the list screens' own drawing,
// paging and buttons come with those screens.)
#include <cstdint>
#include <vector>

#include "RenderBridge/CCZqNode.h"

class cFriendInfo;
class cFriendInfoScene;
class cFamilyFriendInviteSlot;
class CCZqScrollLayer;

class cFriendListScene : public CCZqLayer {
public:
    enum { kFirstRowTag = 100 };

    static cFriendListScene* node();
    ~cFriendListScene() override;

    CCZqScrollLayer* getFriendScrollLayer() const { return m_scroll; }
    // The list's entries (each retained while listed).
    const std::vector<cFriendInfo*>& getFriendList() const { return m_friends; }
    int getFriendListCount() const { return static_cast<int>(m_friends.size()); }

    // Builds the scroll layer (when there is none) and one row per friend, in order.
    void setFriendList(const std::vector<cFriendInfo*>& friends);
    cFriendInfoScene* getRow(int index) const;

    // ---- the lobby's row lists ----
    // List kinds of the lobby's ranking panel.
    enum { kKindWeekly = 1, kKindPopular = 2, kKindWatch = 3, kKindLastWeek = 6 };
    // List kinds of the room's invite popup: messenger friends, bookmarked friends, family members.
    enum { kKindMessenger = 4, kKindBookmark = 9, kKindFamily = 10 };
    // Fills the given scroll layer (a control of the panel, not owned) with the rows of a kind:
    // the weekly score ranking, the popularity ranking, the friends whose game can be watched or
    // last week's score ranking.
    bool InitFriendList(int kind, CCZqScrollLayer* scroll);
    int getListKind() const { return m_kind; }
    // The rows on screen (every built row whose holder lies in the scroll view).
    void GetVisibleFriendInfoScenes(std::vector<cFriendInfoScene*>& out) const;
    void SetScrollTop(engine::Node* holder) { m_scrollTop = holder; }
    engine::Node* getScrollTop() const { return m_scrollTop; }
    // Each row refreshes its invitation state.
    void UpdateGameInviteState();
    // The family kind's rows: one member row (tag 804 in its row layer) per member but the
    // player, in member order.
    enum { tagFamilySlot = 804 };
    cFamilyFriendInviteSlot* getFamilySlot(int64_t userUID) const;

protected:
    cFriendListScene() = default;

private:
    void clearFriends();
    void addFamilySlots();
    CCZqScrollLayer* m_scroll = nullptr;  // a child, or the panel's control given to InitFriendList
    bool m_ownsScroll = true;
    int m_kind = 0;
    engine::Node* m_scrollTop = nullptr;  // an item of the scroll layer
    std::vector<cFriendInfo*> m_friends;
    int m_familySlotCount = 0;
};
