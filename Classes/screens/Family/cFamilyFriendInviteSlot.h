#pragma once
// One family member row of the friend list's family tab ("flistSlot" of "spr/lobby_pop.zqspr"):
// the member's picture, online state and name, and the room invite button with its 10 s
// countdown; a refused room invitation plays the busy bubble on it.
#include <cstdint>

#include "model/Family/cFamilyMemberInfo.h"
#include "ui/CCZqUILayerEx.h"

class cFamilyFriendInviteSlot : public CCZqUILayerEx {
public:
    enum { tagInviteBusy = 1 };
    static constexpr float kInviteSeconds = 10.0f;
    static constexpr int kInviteKindFamily = 3;

    // Null without a member; the row keeps a copy of the member and builds its controls (a
    // missing scene leaves the row empty, with a log line).
    static cFamilyFriendInviteSlot* node(const cFamilyMemberInfo* member);
    bool initWithFamilyInviteSlot();

    void setProfileImage();
    void setProfileImageWithURL(const char* url);
    void setProfileImageWithCard();
    void setOnlineState();
    void setInviteState(bool on);
    void updateInvitingString(float dt);
    using CCZqUILayer::onCommand;
    void onCommand(engine::Node* node, void* command);
    // The invited member cannot come: the busy bubble of "spr/room.zqspr" ("flistSlot2_d" for
    // reason 9, else "flistSlot_d") under tag 1, removed when it has closed.
    void ShowInviteBusy(int reason);
    void EndInviteBusy(engine::Node* node);
    // Null-safe show or hide.
    static void setVisible(engine::Node* node, bool visible);
    using CCZqUILayerEx::setVisible;

protected:
    cFamilyFriendInviteSlot() = default;

private:
    // The family manager's entry of this member when there is one (it holds the countdown the
    // global scheduler runs), else the row's copy.
    cFamilyMemberInfo* liveMember();
    cFamilyMemberInfo m_member;
};
