#include "Scene/Family/cFamilyManager.h"

cFamilyMemberInfo* cFamilyManager::getMemberData(int64_t uid) const {
    auto it = m_members.find(uid);
    return it == m_members.end() ? nullptr : it->second;
}
