#pragma once
// One online member in the family chat's online list: grade and nickname; pressing it puts a
// greeting to that member into the chat input and closes the list.
#include "model/Family/cFamilyMemberInfo.h"
#include "ui/CCZqUILayerEx.h"

class cConnectUserSlot : public CCZqUILayerEx {
public:
    static constexpr int kTagUI = 1;

    static cConnectUserSlot* node();
    bool InitSlot(const stFAMILY_MEMBER_INFO* member);
    void OnCommand(engine::Node* node, void* name);
    const stFAMILY_MEMBER_INFO& getMember() const { return m_member; }
    // The slot's layout, or null before InitSlot.
    CCZqUILayer* getSlotUI() const;

protected:
    cConnectUserSlot() = default;

private:
    stFAMILY_MEMBER_INFO m_member{};
};
