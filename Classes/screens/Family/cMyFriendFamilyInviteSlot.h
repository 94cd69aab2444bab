#pragma once
// One friend row of the family invite panel ("family_friend_invite_list" of
// "spr/Family_main.zqspr"): the friend's family emblem, last week's ranking emblem, this
// week's rank badge, picture, name and score; "invite" offers the own family to the friend and
// the row asks for the friend's details.
#include "ui/CCZqUILayerEx.h"

class cFriendInfo;

class cMyFriendFamilyInviteSlot : public CCZqUILayerEx {
public:
    static cMyFriendFamilyInviteSlot* node();
    // False when the row's scene is missing.
    bool initMyFriendFamilyInviteSlot(cFriendInfo* info, int friendCount, bool clickable);
    void initRankingInfo();
    cFriendInfo* getFriendInfo() const { return m_friend; }
    void OnCommand(engine::Node* node, void* command);
    ~cMyFriendFamilyInviteSlot() override;

protected:
    cMyFriendFamilyInviteSlot() = default;

private:
    cFriendInfo* m_friend = nullptr;  // retained
    int m_friendCount = -1;
};
