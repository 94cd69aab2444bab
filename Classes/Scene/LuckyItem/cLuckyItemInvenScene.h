#pragma once
// The lucky-item inventory scene: what the popup manager asks of it (its enchant layer, when
// one is open) and the owned lucky items it lists. It draws no screens of its own.
//
#include <cstdint>
#include <vector>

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

    // --- owned lucky items ---
    // After the inventory changed: lists the owned lucky items (their owned ids, in the
    // inventory's order) again. No sell popup, composite, enchant or equip list is drawn from
    // it.
    void UpdateSkillItemList();
    const std::vector<int64_t>& getSkillItemList() const { return m_skillItems; }

protected:
    cLuckyItemInvenScene() : cSceneBase(SCENE_LUCKYITEM) {}
    cLuckyItemEnchantLayer* m_enchantLayer = nullptr;
    std::vector<int64_t> m_skillItems;
};
