// A member list of the own family: members and users waiting to join, by their record's status.
#include <cstddef>

#include "Family/cFamilyMemberInfo.h"
#include "Scene/Family/cFamilyManager.h"
#include "engine/Log.h"

namespace {
constexpr size_t kMemberStatusOffset = 20;

int memberStatus(const stFAMILY_MEMBER_INFO& record) {
    return reinterpret_cast<const uint8_t*>(&record)[kMemberStatusOffset];
}
}  // namespace

void cFamilyManager::addMemberList(const stFAMILY_MEMBER_INFO* members, int count) {
    if (!members || count <= 0) return;
    for (int i = 0; i < count; ++i) {
        const stFAMILY_MEMBER_INFO& record = members[i];
        const int status = memberStatus(record);
        if (status == kMemberStatus) {
            auto* member = new cFamilyMemberInfo(record);
            addMember(member);
            member->release();
        } else if (status == kJoinRequestStatus) {
            setJoinWait(record.userId, JoinWait{getFamID(), kJoinRequestStatus});
        }
    }
}
