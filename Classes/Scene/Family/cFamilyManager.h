#pragma once
// The family (guild) data manager. So far what the patch scene, the client state's timers and
// the family requests ask of it: init resets the manager from the (patched) data tables (the
// order of that call can be read back), the member list, and the sent family invitations.
#include <cstdint>
#include <map>

class cFamilyMemberInfo;

class cFamilyManager {
public:
    using MemberMap = std::map<int64_t, cFamilyMemberInfo*>;

    static cFamilyManager* sharedClass();
    static void purgeSharedClass();

    void init();
    int getInitCount() const { return m_initCount; }
    // The InitOrder number of the last init, 0 before the first.
    int getInitStamp() const { return m_initStamp; }

    // Member id -> member (one reference held by the map), walked in key order.
    MemberMap* getMemberList() { return &m_members; }
    // Keeps the member (retained) under its user id, replacing an earlier one.
    void addMember(cFamilyMemberInfo* member);
    void clearMemberList();
    // A sent family invitation, stamped with the server time (the screens limit repeats).
    void AddFamilySendInviteUser(long long uid);
    const std::map<int64_t, int64_t>& getFamilySendInviteUsers() const { return m_sentInvites; }

private:
    cFamilyManager() = default;
    ~cFamilyManager();
    int m_initCount = 0;
    int m_initStamp = 0;
    MemberMap m_members;
    std::map<int64_t, int64_t> m_sentInvites;
};
