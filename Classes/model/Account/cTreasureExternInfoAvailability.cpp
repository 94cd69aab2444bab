// What the treasure entry of the channel selection shows: an attack still open today, a
// finished defence whose reward waits.
#include <cstring>

#include "cGlobal.h"
#include "cInventory.h"
#include "cTreasureExternInfo.h"

namespace {

// The registered set's owned ids, read from its packed bytes: the three cards' and the dice's
// OwnedItemUID (each item is 16 bytes, the id at 8) and the lucky item's ownedSkillUID at 64.
int64_t at(const TreasureDefInfo& set, size_t offset) {
    int64_t v = 0;
    std::memcpy(&v, set.bytes + offset, sizeof v);
    return v;
}
}  // namespace

bool cTreasureExternInfo::IsAttackAvailable() const {
    const int32_t today = m_loginInfo.treasureAttUser.pvpDayCount;
    return today < cGlobal::sharedClass()->GetOptionData(0, Type_Max_Today_Pvp);
}

bool cTreasureExternInfo::IsDefending() const {
    if (m_loginInfo.treasureDefUser.defRewardFlag != 1) return false;
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!inventory) return false;
    const TreasureDefInfo set = m_loginInfo.treasureDefUser.pvpSelectTreasureDefInfo;
    for (size_t offset : {8u, 24u, 40u, 56u})
        if (!inventory->GetItem(at(set, offset))) return false;
    const int64_t lucky = at(set, 64);
    return lucky <= 0 || inventory->GetSkillItem(lucky) != nullptr;
}

bool cTreasureExternInfo::IsDefendRewardAvailable() const {
    const int64_t end = m_loginInfo.treasureDefUser.defRewardTime;
    return IsDefending() && end < cGlobal::sharedClass()->getServerTime();
}

bool cTreasureExternInfo::GetIsTreasureRegistedItem(long long uid) const {
    if (uid <= 0) return false;  // an empty slot of the set holds 0: no item is registered there
    const TreasureDefInfo set = m_loginInfo.treasureDefUser.pvpSelectTreasureDefInfo;
    for (size_t offset : {8u, 24u, 40u, 56u, 64u})
        if (at(set, offset) == uid) return true;
    return false;
}
