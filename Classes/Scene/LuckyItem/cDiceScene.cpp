#include "Scene/LuckyItem/cDiceScene.h"

#include "engine/Scene.h"

#include "Util/Account/cGlobal.h"
#include "Util/Account/cPlayer.h"
#include "Util/cUtil.h"

engine::Scene* cDiceScene::scene() { return createScene<cDiceScene>(SCENE_INVENTORYDICE); }

cDiceScene* cDiceScene::node() {
    auto* layer = new cDiceScene;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void cDiceScene::UpdateEquipDice(bool /*updateList*/, bool /*keepSelect*/) {
    m_selectDiceIndex = -1;
    UpdateDiceInfo();
}

void cDiceScene::UpdateDiceInfo() {
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    m_equipDiceItemInfoUID = cUtil::getEquipDiceItemInfoUID(player);
    m_equipDiceEnchantNum = cUtil::getEquipDiceEnchantNum(player);
}
