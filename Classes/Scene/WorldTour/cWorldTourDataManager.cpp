#include "Scene/WorldTour/cWorldTourDataManager.h"

#include "Util/InitOrder.h"

namespace {
cWorldTourDataManager* s_instance = nullptr;
}

cWorldTourDataManager* cWorldTourDataManager::sharedClass() {
    if (!s_instance) s_instance = new cWorldTourDataManager;
    return s_instance;
}

void cWorldTourDataManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cWorldTourDataManager::Init() {
    ++m_initCount;
    m_initStamp = InitOrder::next();
}
