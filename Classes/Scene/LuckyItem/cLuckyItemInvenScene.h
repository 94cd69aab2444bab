#pragma once
// The lucky-item inventory scene. So far what the popup manager asks of it: its enchant layer,
// when one is open. Its screens come with the lucky items' own work.
#include "Scene/cSceneBase.h"

class cLuckyItemEnchantLayer;

class cLuckyItemInvenScene : public cSceneBase {
public:
    static cLuckyItemInvenScene* create();
    static engine::Scene* scene();
    ~cLuckyItemInvenScene() override;

    cLuckyItemEnchantLayer* getLuckyItemEnchantLayer() const { return m_enchantLayer; }
    // Keeps (retains) the enchant layer now open, or none.
    void setLuckyItemEnchantLayer(cLuckyItemEnchantLayer* layer);

protected:
    cLuckyItemInvenScene() : cSceneBase(SCENE_LUCKYITEM) {}
    cLuckyItemEnchantLayer* m_enchantLayer = nullptr;
};
