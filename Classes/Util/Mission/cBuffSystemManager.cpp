/*
 * Keeps the list of account buffs the player owns and answers lookups by effect type.
 * setOwnedBuffs replaces the list, CheckBuffState drops ended entries, and the lookups read what
 * is left without checking times themselves. Pointers to list entries hold only until either call
 * changes the list.
 */
#include "Util/Mission/cBuffSystemManager.h"

#include <algorithm>

#include "Util/Account/cGlobal.h"
#include "Util/Data/ItemRecords.h"
#include "Util/Data/RondelItemManager.h"
#include "Util/InitOrder.h"

namespace {
cBuffSystemManager* s_instance = nullptr;
}

cBuffSystemManager* cBuffSystemManager::sharedClass() {
    if (!s_instance) s_instance = new cBuffSystemManager;
    return s_instance;
}

void cBuffSystemManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cBuffSystemManager::Init() { m_initStamp = InitOrder::next(); }

void cBuffSystemManager::LoadBuffInfo() { m_loadStamp = InitOrder::next(); }

void cBuffSystemManager::CheckBuffState() {
    ++m_checkBuffStateCount;
    if (!gGlobal) return;
    const int64_t now = gGlobal->getServerTime();
    // An end time of 0 means no end, and reaching the end time counts as ended: at server time
    // 1000, ends of 0 and 1001 stay while 1000 goes.
    m_buffs.erase(std::remove_if(m_buffs.begin(), m_buffs.end(),
                                 [now](const ACCOUNT_BUFF_INFO& b) { return b.endTime > 0 && b.endTime <= now; }),
                  m_buffs.end());
}

const ACCOUNT_BUFF_INFO* cBuffSystemManager::GetBuffInfoByEffectType(int effectType) const {
    for (const ACCOUNT_BUFF_INFO& b : m_buffs)
        if (b.effectType == effectType) return &b;
    return nullptr;
}

const _BUFF_SYSTEM_DATA_INFO* cBuffSystemManager::GetBuffDataOwnedInfoByEffectType(int effectType) const {
    RondelItemManager* items = gGlobal ? gGlobal->getRondelItemManager() : nullptr;
    if (!items) return nullptr;
    const _BUFF_SYSTEM_DATA_INFO* best = nullptr;
    for (const ACCOUNT_BUFF_INFO& b : m_buffs) {
        if (b.effectType != effectType) continue;
        const _BUFF_SYSTEM_DATA_INFO* row = items->GetBuffSystemData(b.buffId);
        // Buffs without a table row are passed over. With levels 2, 5 and 5 the strict comparison
        // gives the second row.
        if (row && (!best || row->BuffLevel > best->BuffLevel)) best = row;
    }
    return best;
}
