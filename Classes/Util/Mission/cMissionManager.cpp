#include "Util/Mission/cMissionManager.h"

#include "Util/InitOrder.h"

namespace {
cMissionManager* s_instance = nullptr;
}

cMissionManager* cMissionManager::sharedClass() {
    if (!s_instance) s_instance = new cMissionManager;
    return s_instance;
}

void cMissionManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}

void cMissionManager::Init(int mode) {
    m_initMode = mode;
    ++m_initCount;
    m_initStamp = InitOrder::next();
}
