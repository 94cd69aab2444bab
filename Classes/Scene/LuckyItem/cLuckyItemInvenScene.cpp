/*
 * Builds the inventory scene, keeps a counted reference to the open enchant layer and lists the
 * ids of the owned items. The list is a snapshot, so UpdateSkillItemList must run again after the
 * inventory changes.
 */
#include "Scene/LuckyItem/cLuckyItemInvenScene.h"

#include "engine/Scene.h"

#include "Scene/LuckyItem/cLuckyItemEnchantLayer.h"
#include "Util/Account/cGlobal.h"
#include "Util/Account/cInventory.h"

cLuckyItemInvenScene* cLuckyItemInvenScene::create() {
    auto* scene = new cLuckyItemInvenScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

cLuckyItemInvenScene::~cLuckyItemInvenScene() {
    if (m_enchantLayer) m_enchantLayer->release();
}

void cLuckyItemInvenScene::setLuckyItemEnchantLayer(cLuckyItemEnchantLayer* layer) {
    // Retaining first matters when the same layer is set again: releasing first could destroy it
    // before it is stored.
    if (layer) layer->retain();
    if (m_enchantLayer) m_enchantLayer->release();
    m_enchantLayer = layer;
}

engine::Scene* cLuckyItemInvenScene::scene() { return wrapInScene(create(), SCENE_LUCKYITEM); }

void cLuckyItemInvenScene::UpdateSkillItemList() {
    // Cleared before the inventory check, so a missing inventory leaves an empty list.
    m_skillItems.clear();
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!inventory) return;
    for (const auto& [uid, item] : inventory->getSkillItemList())
        if (item) m_skillItems.push_back(uid);
}
