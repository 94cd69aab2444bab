#pragma once
// One family member row of the room's invite list: the member it shows and the busy bubble a
// refused room invitation plays on it. The row draws no picture, states or invite button.
//
#include "Family/cFamilyMemberInfo.h"
#include "RenderBridge/CCZqUILayerEx.h"


class cFamilyFriendInviteSlot : public CCZqUILayerEx {
public:
    enum { tagInviteBusy = 1 };

    // Null without a member; the row keeps a copy of the member.
    static cFamilyFriendInviteSlot* node(const cFamilyMemberInfo* member);

    const cFamilyMemberInfo* getMember() const { return &m_member; }
    // The invited member cannot come: the busy bubble of "spr/room.zqspr" ("flistSlot2_d" for
    // reason 9, else "flistSlot_d") under tag 1, removed when it has closed.
    void ShowInviteBusy(int reason);
    void EndInviteBusy(engine::Node* node);

protected:
    cFamilyFriendInviteSlot() = default;

private:
    cFamilyMemberInfo m_member;
};
