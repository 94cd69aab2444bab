#include "Util/Mission/cBuffSystemManager.h"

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

const ACCOUNT_BUFF_INFO* cBuffSystemManager::GetBuffInfoByEffectType(int effectType) const {
    for (const ACCOUNT_BUFF_INFO& b : m_buffs)
        if (b.effectType == effectType) return &b;
    return nullptr;
}
