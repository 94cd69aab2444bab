#pragma once
// The family (guild) data manager. So far what the patch scene, the client state's timers and
// the family requests ask of it: init resets the manager from the (patched) data tables (the
// order of that call can be read back), the member list, and the sent family invitations.
#include <cstdint>
#include <map>

class cFamilyMemberInfo;
namespace engine {
class Node;
}

class cFamilyManager {
public:
    using MemberMap = std::map<int64_t, cFamilyMemberInfo*>;

    static cFamilyManager* sharedClass();
    static void purgeSharedClass();

    void init();
    int getInitCount() const { return m_initCount; }
    // The InitOrder number of the last init, 0 before the first.
    int getInitStamp() const { return m_initStamp; }
    // Whether the player belongs to a family (so far set by the family messages' owner).
    bool isFamilyMember() const { return m_bFamilyMember; }
    void setFamilyMember(bool v) { m_bFamilyMember = v; }
    // The family chat button of a scene layer (child tag 5); so far the layers that asked for
    // one are counted, the button comes with the family screens.
    void addFamilyChatBtn(engine::Node* layer) {
        (void)layer;
        ++m_chatButtonAdds;
    }
    void removeFamilyChatBtn(engine::Node* layer) {
        (void)layer;
        ++m_chatButtonRemoves;
    }
    int getChatButtonAddCount() const { return m_chatButtonAdds; }
    int getChatButtonRemoveCount() const { return m_chatButtonRemoves; }
    // The master's warning push time goes to the server at exit (so far counted).
    void sendClientPushMasterVenWarningTime() { ++m_warningPushSends; }
    int getWarningPushSendCount() const { return m_warningPushSends; }
    // The family chat counts as seen up to now (server time).
    void updateFamilyChatViewTime();
    int64_t getFamilyChatViewTime() const { return m_chatViewTime; }

    // Member id -> member (one reference held by the map), walked in key order.
    MemberMap* getMemberList() { return &m_members; }
    // Keeps the member (retained) under its user id, replacing an earlier one.
    void addMember(cFamilyMemberInfo* member);
    // The member with that user id, or null (cFamilyManagerMembers.cpp).
    cFamilyMemberInfo* getMemberData(int64_t uid) const;
    void clearMemberList();
    // A sent family invitation, stamped with the server time (the screens limit repeats).
    void AddFamilySendInviteUser(long long uid);
    const std::map<int64_t, int64_t>& getFamilySendInviteUsers() const { return m_sentInvites; }
    // Shows or hides the lobby's family-invitation bubble (so far counted).
    void RefreshFamilyInviteBubble() { ++m_inviteBubbleRefreshes; }
    int getInviteBubbleRefreshCount() const { return m_inviteBubbleRefreshes; }

private:
    int m_inviteBubbleRefreshes = 0;
    cFamilyManager() = default;
    ~cFamilyManager();
    int m_initCount = 0;
    int m_initStamp = 0;
    bool m_bFamilyMember = false;
    int m_chatButtonAdds = 0;
    int m_chatButtonRemoves = 0;
    int m_warningPushSends = 0;
    int64_t m_chatViewTime = 0;
    MemberMap m_members;
    std::map<int64_t, int64_t> m_sentInvites;
};
