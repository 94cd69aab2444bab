#include "Scene/Family/cFamilyManager.h"

#include "Util/InitOrder.h"

namespace {
cFamilyManager* s_instance = nullptr;
}

cFamilyManager* cFamilyManager::sharedClass() {
    if (!s_instance) s_instance = new cFamilyManager;
    return s_instance;
}

void cFamilyManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cFamilyManager::init() {
    ++m_initCount;
    m_initStamp = InitOrder::next();
}
