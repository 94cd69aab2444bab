#include "Util/CNewSignManager.h"

namespace {
CNewSignManager* s_instance = nullptr;
}

CNewSignManager* CNewSignManager::sharedClass() {
    if (!s_instance) s_instance = new CNewSignManager;
    return s_instance;
}

void CNewSignManager::purgeSharedClass() {
    delete s_instance;
    s_instance = nullptr;
}
