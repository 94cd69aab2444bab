/*
 * Loads the game data files and keeps the three managers obtained from them.
 */
#include "Util/Account/cInventory.h"

#include "Util/Data/cDataFileManager.h"
#include "Util/InitOrder.h"

void cInventory::ClearItemInfo() {
    if (gDataFileMan) gDataFileMan->clearData();
}

void cInventory::LoadItemInfo() {
    ClearItemInfo();
    // Without the data file manager the three pointers keep their earlier values.
    if (!gDataFileMan) return;
    gDataFileMan->loadDataFiles();
    m_pRondelItemManager = gDataFileMan->getRondelItem();
    m_pSkillManager = gDataFileMan->getSkillItem();
    m_pGlobalDataManager = gDataFileMan->getGlobalData();
}

void cInventory::Init() {
    // Taken before loading, so it precedes stamps drawn during the load.
    m_initStamp = InitOrder::next();
    LoadItemInfo();
}
