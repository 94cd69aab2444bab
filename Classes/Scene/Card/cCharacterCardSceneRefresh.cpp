/*
 * Gates and refreshes the card screen's equip tab. The methods do their work only while that tab
 * is current; two of them also need getCurrent() to be this very scene.
 */
#include "Scene/Card/cCharacterCardScene.h"
#include "Scene/cSceneManager.h"
#include "Util/Account/cGlobal.h"
#include "Util/cUtil.h"

bool cCharacterCardScene::CheckLimitEquipSkill() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    // True means no limit applies, so the seed condition counts only when the previous scene was
    // the room.
    if (getCurrent() != this || getCurrentTab() != kTabEquip || scenes->getPrevSceneID() != SCENE_ROOM) return true;
    return cUtil::CheckSeedConditionLuckyItem(cGlobal::sharedClass()->getSelectSeedType());
}

void cCharacterCardScene::UpdateEquipCard() {
    if (getCurrent() != this || getCurrentTab() != kTabEquip) return;
    if (cCharacterCardEquipLayer* tab = getCardEquipLayer()) tab->UpdateInventoryCharacter(true, false);
}

void cCharacterCardScene::RestoreCardScene() {
    if (m_currentTab != kTabEquip) return;
    if (cCharacterCardEquipLayer* tab = getCardEquipLayer()) {
        tab->RestoreSelectEquip();
        tab->UpdateInventoryCharacter(true, false);
    }
}
