#include "Util/cTutorialManager.h"

#include "Util/InitOrder.h"

cTutorialManager* gTutorialMgr = nullptr;

namespace {
cTutorialManager* s_instance = nullptr;
}

cTutorialManager* cTutorialManager::sharedClass() {
    if (!s_instance) s_instance = new cTutorialManager;
    return s_instance;
}

void cTutorialManager::purgeSharedClass() {
    if (gTutorialMgr == s_instance) gTutorialMgr = nullptr;
    delete s_instance;
    s_instance = nullptr;
}

// The due group step is recomputed here once the tutorial group tables are built.
void cTutorialManager::insertClearTutorial(int id) {
    m_clearList.insert(id);
    m_nCompleteTutorialIdx = id;
}

void cTutorialManager::init() { m_initStamp = InitOrder::next(); }
