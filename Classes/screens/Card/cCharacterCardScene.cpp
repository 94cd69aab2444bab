/*
 * Creates the card scene, builds its tab layers on demand and keeps the jewel "new" marks. A tab
 * getter finds its layer by child tag and otherwise builds and adds it, so null means the build
 * failed and the next call tries again. New enchant, compose and jewel layers take their
 * visibility from m_currentTab, which therefore has to be set before they are asked for. The jewel
 * marks span the menus, CNewSignManager and m_jewelMarksSeen, and UpdateJewelTab changes them
 * together.
 */
#include "cCharacterCardScene.h"

#include <vector>

#include "engine/Scene.h"
#include "ui/CCZqUILayer.h"

#include "screens/Scene/cSceneManager.h"
#include "model/Account/cJewelManager.h"
#include "model/CNewSignManager.h"
#include "model/GlobalTags.h"

cCharacterCardScene* cCharacterCardScene::create() {
    auto* scene = new cCharacterCardScene();
    // A failed init is deleted directly, because the scene has not yet been given to the
    // autorelease pool.
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

cCharacterCardScene* cCharacterCardScene::getCurrent() {
    return dynamic_cast<cCharacterCardScene*>(cSceneManager::sharedClass()->getCurScene());
}

void cCharacterCardScene::UpdateJewelTab(bool shown) {
    // Shown on tab 1 gives false, shown on tab 4 gives true, and hiding gives true on whichever
    // tab is open.
    m_jewelMarksSeen = !(shown && m_currentTab != kTabJewel);
    for (int tag = kMenuTagFirst; tag < kMenuTagFirst + kMenuCount; ++tag)
        if (auto* menu = dynamic_cast<CCZqUILayer*>(getChildByTag(tag)))
            if (engine::Node* mark = menu->getControl("<_scene>jewel")) mark->setVisible(shown);
    CNewSignManager::sharedClass()->setNewJewel(shown);
}

void cCharacterCardScene::UpdateNewJewel() {
    // While the marks are unseen the jewels keep their flags. Opening the jewel tab sets the
    // member, so the clearing happens at the following tab change.
    if (!m_jewelMarksSeen) return;
    clearNewJewels();
    UpdateJewelTab(false);
}

void cCharacterCardScene::clearNewJewels() {
    std::vector<cJewelItem*> owned;
    cJewelManager::sharedClass()->GetHaveItemList(39, owned);
    for (cJewelItem* jewel : owned)
        if (jewel) jewel->setIsNew(false);
}

void cCharacterCardScene::UpdateBindJewel() {
    // The tab is tested first, so an answer that arrives on another tab does not build the jewel
    // layer.
    if (m_currentTab != kTabJewel) return;
    if (cCharacterCardJewelLayer* layer = getCardJewelLayer()) layer->EndBindJewel();
}

bool cCharacterCardScene::SetCardSocketBindJewel(bool success, int socket, int jewelId) {
    cCharacterCardJewelLayer* layer = getCardJewelLayer();
    return layer && layer->showBindEffect(success, socket, jewelId);
}

cCharacterCardJewelLayer* cCharacterCardScene::getCardJewelLayer() {
    auto* layer = dynamic_cast<cCharacterCardJewelLayer*>(getChildByTag(tagCHARACTERCARD_JEWEL_LAYER_cCharacterCardScene));
    if (layer) return layer;
    layer = cCharacterCardJewelLayer::node();
    if (layer) {
        layer->setVisible(m_currentTab == kTabJewel);
        addChild(layer, 0, tagCHARACTERCARD_JEWEL_LAYER_cCharacterCardScene);
        // Runs once per layer, after it has joined the scene; later calls return the existing
        // child above.
        layer->InitJewelView();
    }
    return layer;
}

engine::Scene* cCharacterCardScene::scene() { return wrapInScene(create(), SCENE_INVENTORY); }

cCharacterCardEnchantLayer* cCharacterCardScene::getCardEnchantLayer() {
    auto* layer = dynamic_cast<cCharacterCardEnchantLayer*>(getChildByTag(tagCHARACTERCARD_ENCHANT_LAYER_cCharacterCardScene));
    if (layer) return layer;
    layer = cCharacterCardEnchantLayer::node();
    if (layer) {
        layer->setVisible(m_currentTab == kTabEnchant);
        addChild(layer, 0, tagCHARACTERCARD_ENCHANT_LAYER_cCharacterCardScene);
    }
    return layer;
}

cCharacterCardComposeLayer* cCharacterCardScene::getCardComposeLayer() {
    auto* layer = dynamic_cast<cCharacterCardComposeLayer*>(getChildByTag(tagCHARACTERCARD_COMPOSE_LAYER_cCharacterCardScene));
    if (layer) return layer;
    layer = cCharacterCardComposeLayer::node();
    if (layer) {
        layer->setVisible(m_currentTab == kTabCompose);
        addChild(layer, 0, tagCHARACTERCARD_COMPOSE_LAYER_cCharacterCardScene);
        layer->InitCardEnhanceView();
    }
    return layer;
}

cCharacterCardEquipLayer* cCharacterCardScene::getCardEquipLayer() {
    auto* layer = dynamic_cast<cCharacterCardEquipLayer*>(getChildByTag(tagCHARACTERCARD_EQUIP_LAYER_cCharacterCardScene));
    if (layer) return layer;
    layer = cCharacterCardEquipLayer::node();
    // Visibility is not set here; UpdateState hides and shows this layer.
    if (layer) addChild(layer, 0, tagCHARACTERCARD_EQUIP_LAYER_cCharacterCardScene);
    return layer;
}
