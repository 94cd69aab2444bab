#pragma once
// The family screens' popups that open the player detail popup for a received detail record
// (kind 4, instant popup 223): the friend invitation list: what the detail answer and the clover
// answer ask of it.
#include <cstdint>

#include "ui/CCZqMutableArray.h"
#include "ui/CCZqPopupEx.h"
#include "ui/CCZqScrollLayer.h"

struct _FRIEND_DETAIL_INFO;
class cFriendInfo;

namespace familydetail {
// Opens the detail popup of a family member for the record; false when it cannot be built.
bool showMemberDetail(_FRIEND_DETAIL_INFO* detail);
}  // namespace familydetail

// The side panel of friends to invite into the own family ("family_friend_invite" of
// "spr/Family_main.zqspr", cFamilyFriendInvitePopup.cpp): the friends in this week's ranking
// order, built 15 rows at a time as the list is scrolled to its end.
class cFamilyFriendInvitePopup : public CCZqPopupEx, public CCZqScrollLayerDelegate {
public:
    static constexpr int kTag = 783;
    static constexpr int kPageRows = 15;

    static cFamilyFriendInvitePopup* node();
    bool initFriendInvitePopup();
    void UpdateFriendList(int first, int last);
    void scrollLayerScrolling(bool isTop, bool isBottom) override;
    CCZqScrollLayer* getScrollLayer() const { return getControlAsCCZqScrollLayer("<scroll>list"); }
    int getBuiltCount() const { return m_builtCount; }
    // Opens the detail popup when a listed friend has the detail's user id.
    void showFriendDetail(_FRIEND_DETAIL_INFO* detail);

protected:
    cFamilyFriendInvitePopup() = default;

private:
    CCZqMutableArray<cFriendInfo*> m_friends;
    int m_friendCount = 0;
    int m_builtCount = 0;
};
