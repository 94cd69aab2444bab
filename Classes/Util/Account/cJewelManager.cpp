/*
 * Creates its single instance on first use; Init counts its runs and takes a fresh InitOrder
 * number for the latest one.
 */
#include "Util/Account/cJewelManager.h"

#include "Util/InitOrder.h"

namespace {
cJewelManager* s_instance = nullptr;
}

cJewelManager* cJewelManager::sharedClass() {
    if (!s_instance) s_instance = new cJewelManager;
    return s_instance;
}

void cJewelManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cJewelManager::Init() {
    ++m_initCount;
    m_initStamp = InitOrder::next();
}
