/*
 * Keeps Facebook invite records by their snsUID and updates the reward flag of one, with recordKey
 * building the key both for storing and for the returned value.
 */
#include <cstring>

#include "model/Social/cSNSManager.h"

namespace {
// The key field is fixed-width server data: read it bounded.
std::string recordKey(const _SCsFaceBookInviteInfo& record) {
    return std::string(record.snsUID, strnlen(record.snsUID, sizeof(record.snsUID)));
}
}  // namespace

void cSNSManager::addSendInvitersList(const _SCsFaceBookInviteInfo& record) {
    m_inviteRecords.emplace(recordKey(record), record);
}

_SCsFaceBookInviteInfo* cSNSManager::getInviteInfo(const std::string& snsUID) {
    auto it = m_inviteRecords.find(snsUID);
    return it == m_inviteRecords.end() ? nullptr : &it->second;
}

// A non-empty snsUID decides alone; inviteID counts only when it is empty, and the first match
// wins. An empty result means no record was changed.
std::string cSNSManager::updateInviteFriend(const std::string& snsUID, int64_t inviteID, int rewardFlag) {
    _SCsFaceBookInviteInfo* found = nullptr;
    if (!snsUID.empty()) {
        found = getInviteInfo(snsUID);
    } else {
        for (auto& entry : m_inviteRecords) {
            if (entry.second.n64InviteID == inviteID) {
                found = &entry.second;
                break;
            }
        }
    }
    if (!found) return "";
    found->nRewardFlag = rewardFlag;
    return recordKey(*found);
}
