/*
 * Keeps one instance, created on first request, and stamps every Init with the next InitOrder
 * number while counting the runs.
 */
#include "Util/Account/cItemBuffManager.h"

#include "Util/InitOrder.h"

namespace {
cItemBuffManager* s_instance = nullptr;
}

cItemBuffManager* cItemBuffManager::sharedClass() {
    if (!s_instance) s_instance = new cItemBuffManager;
    return s_instance;
}

void cItemBuffManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cItemBuffManager::Init() {
    ++m_initCount;
    m_initStamp = InitOrder::next();
}
