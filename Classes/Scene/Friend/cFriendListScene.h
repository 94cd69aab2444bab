#pragma once
// A friend list on screen: its friends in display order and the scroll layer whose items,
// tagged 100 + i, are the row layers, each holding its cFriendInfoScene under tag 802. (So
// far the list and its rows as the shared lookups find them; the list screens' own drawing,
// paging and buttons come with those screens.)
#include <vector>

#include "RenderBridge/CCZqNode.h"

class cFriendInfo;
class cFriendInfoScene;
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

protected:
    cFriendListScene() = default;

private:
    void clearFriends();
    CCZqScrollLayer* m_scroll = nullptr;  // a child
    std::vector<cFriendInfo*> m_friends;
};
