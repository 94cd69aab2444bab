/*
 * Serves one shared instance built on demand; purging deletes it, so the next access starts with a
 * new object and zeroed counters.
 */
#include "Util/Account/cLuckyItemManager.h"

#include "Util/InitOrder.h"

namespace {
cLuckyItemManager* s_instance = nullptr;
}

cLuckyItemManager* cLuckyItemManager::sharedClass() {
    if (!s_instance) s_instance = new cLuckyItemManager;
    return s_instance;
}

void cLuckyItemManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cLuckyItemManager::Init() {
    ++m_initCount;
    m_initStamp = InitOrder::next();
}
