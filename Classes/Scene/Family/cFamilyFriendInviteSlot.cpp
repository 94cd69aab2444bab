/*
 * Makes an invite row around its own copy of a member and plays the busy bubble on it, which
 * EndInviteBusy takes away again once invitebusy calls back.
 */
#include "Scene/Family/cFamilyFriendInviteSlot.h"

#include "Family/cFamilyMemberInfo.h"
#include "Scene/Friend/InviteBusyMark.h"

cFamilyFriendInviteSlot* cFamilyFriendInviteSlot::node(const cFamilyMemberInfo* member) {
    if (!member) return nullptr;
    auto* slot = new cFamilyFriendInviteSlot();
    if (!slot->init()) {
        delete slot;
        return nullptr;
    }
    slot->autorelease();
    // Copied by value, so the row stays valid when the caller's member goes away.
    slot->m_member = *member;
    return slot;
}


void cFamilyFriendInviteSlot::ShowInviteBusy(int reason) {
    invitebusy::show(this, "spr/room.zqspr", reason,
                     engine::Callback<engine::Node*>(this, &cFamilyFriendInviteSlot::EndInviteBusy));
}

void cFamilyFriendInviteSlot::EndInviteBusy(engine::Node*) { removeChildByTag(tagInviteBusy, true); }
