// The player's rights in the family and the family invitations being answered.
#include "Family/cFamilyMemberInfo.h"
#include "Scene/Family/cFamilyManager.h"

namespace {
constexpr int kMemberStatus = 6;
constexpr int kInvitePermit = 1;
}  // namespace

// Grade 0 has every right without a look at the bits. Grades 1 to 3 test one bit: with bits 6,
// permit 1 gives 6 & 2 and passes, permit 0 gives 6 & 1 and fails. The grade check also keeps the
// m_permits index in range.
bool cFamilyManager::checkPermit(int permit) const {
    if (m_familyStatus != kMemberStatus || m_grade < 0 || m_grade > 3) return false;
    if (m_grade == 0) return true;
    const int bits = m_permits[m_grade];
    if (bits < 0 || permit < 0 || permit > 30) return false;
    return (bits & (1 << permit)) != 0;
}

bool cFamilyManager::isSendableInviteFamily(int64_t uid) const {
    if (!checkPermit(kInvitePermit)) return false;
    return m_sentInvites.count(uid) == 0;
}

// An inviter who is not in the member list leaves the former m_inviteFrom in place.
bool cFamilyManager::setInviteInfo(int64_t inviterUid) {
    if (!getMemberData(inviterUid)) return false;
    m_inviteFrom = inviterUid;
    return true;
}

void cFamilyManager::clearFamilySendSPList() {
    for (auto& entry : m_familySent)
        if (entry.second) entry.second->release();
    m_familySent.clear();
}
